/*
 * Both directions go through char8_t strings, which std::filesystem reads and writes as UTF-8 on
 * every platform.
 */
#include "common/utf8_path.h"

namespace ok {

std::filesystem::path path_from_utf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::filesystem::path::string_type native_from_utf8(std::string_view utf8) {
#ifdef _WIN32
    return path_from_utf8(utf8).native();
#else
    return std::string(utf8);  // (the system's paths are UTF-8 here)
#endif
}

std::string utf8_from_path(const std::filesystem::path& path) {
    // u8string() yields char8_t, a distinct type in C++20, so the bytes are copied across.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace ok
