#pragma once

// The named colours every window uses.
namespace ok {

inline constexpr const char* CLR_BG = "#f0f2f6";
inline constexpr const char* CLR_SURFACE = "#ffffff";
inline constexpr const char* CLR_BORDER = "#d1d9e6";
inline constexpr const char* CLR_HEADER = "#003d82";
inline constexpr const char* CLR_ACCENT = "#0064c8";
inline constexpr const char* CLR_ACCENT_H = "#004fa0";
inline constexpr const char* CLR_TEXT = "#1a2332";
inline constexpr const char* CLR_SUB = "#546e7a";
inline constexpr const char* CLR_SUCCESS = "#2e7d32";
inline constexpr const char* CLR_ERROR = "#c62828";
inline constexpr const char* CLR_INPUT_BG = "#f8fafc";
inline constexpr const char* CLR_BTN_SEC = "#e3eaf4";
inline constexpr const char* CLR_BTN_SEC_H = "#cdd8eb";
// The ring around the control that has the keyboard's focus.
inline constexpr const char* CLR_FOCUS = "#1a2332";
// Text on the header band and on accent-coloured buttons and selections.
inline constexpr const char* CLR_ON_ACCENT = "#ffffff";
// The header band's program name (its first word) and version.
inline constexpr const char* CLR_HEADER_NAME = "#70c8ff";
inline constexpr const char* CLR_HEADER_VERSION = "#7fb3d3";
inline constexpr const char* CLR_FOOTER = "#e8edf4";

// The badge naming an archive's kind: its text and background.
struct BadgeTint {
    const char* extension;
    const char* text;
    const char* background;
};
inline constexpr BadgeTint BADGE_TINTS[] = {
    {".szip", "#0064c8", "#ddeeff"},
    {".zip", "#0277bd", "#ddf0ff"},
    {".7z", "#00838f", "#d0f5f8"},
    {".rar", "#ad1457", "#fce4ec"},
};

}  // namespace ok
