/*
 * Adds and strips the Windows prefixes for extended-length paths; on other systems both functions
 * hand the path back unchanged. When the system cannot resolve a folder, it is returned as given.
 */
#include "writing/long_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace ok {

#ifdef _WIN32

namespace {

constexpr std::wstring_view EXTENDED = L"\\\\?\\";
constexpr std::wstring_view EXTENDED_UNC = L"\\\\?\\UNC\\";

}  // namespace

fs::path long_path_form(const fs::path& folder) {
    const std::wstring& given = folder.native();
    if (given.empty() || given.starts_with(EXTENDED)) return folder;
    // The system's own reading: absolute, "." and ".." resolved, "/" as "\",
    // shares kept as shares.
    std::wstring full(GetFullPathNameW(given.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length =
        GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // On success the length leaves out the final NUL, so it is below the size; one not below it
    // means the buffer was too small.
    if (length == 0 || length >= full.size()) return folder;
    full.resize(length);
    if (full.starts_with(L"\\\\")) return fs::path(std::wstring(EXTENDED_UNC) + full.substr(2));
    return fs::path(std::wstring(EXTENDED) + full);
}

fs::path shown_path_form(const fs::path& path) {
    const std::wstring& text = path.native();
    // Tested first, as it begins with the shorter prefix too, which alone would leave
    // "UNC\server\share".
    if (text.starts_with(EXTENDED_UNC)) return fs::path(L"\\\\" + text.substr(EXTENDED_UNC.size()));
    if (text.starts_with(EXTENDED)) return fs::path(text.substr(EXTENDED.size()));
    return path;
}

#else

fs::path long_path_form(const fs::path& folder) { return folder; }
fs::path shown_path_form(const fs::path& path) { return path; }

#endif

}  // namespace ok
