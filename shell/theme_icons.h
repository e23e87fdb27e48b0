#pragma once

// The program's icon as PNG files of the freedesktop.org icon theme, built
// into the program: file managers that take an icon by its name (Nemo), or
// that misread the Windows icon file's PNG entries (GTK in Thunar), find
// them by name once they lie in the user's hicolor theme.

#include <span>
#include <string_view>

namespace ok::shell {

inline constexpr const char* THEME_ICON_NAME = "ombrelkastavel";

struct ThemeIcon {
    int size;  // in pixels, square
    std::string_view png;
};

std::span<const ThemeIcon> theme_icons();

}  // namespace ok::shell
