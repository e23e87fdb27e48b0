#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ok {

// Paths cross our interfaces as UTF-8 text. These two conversions keep it
// UTF-8 on every platform (on Windows a plain std::string would be taken in
// the local 8-bit code page).
std::filesystem::path path_from_utf8(std::string_view utf8);
// The same as the system's own text for a path, without making a path
// (which splits its text into parts at once).
std::filesystem::path::string_type native_from_utf8(std::string_view utf8);
std::string utf8_from_path(const std::filesystem::path& path);

}  // namespace ok
