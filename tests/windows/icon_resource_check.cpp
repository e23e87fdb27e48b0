// Checks a Windows executable's resources as the shell reads them: its
// first icon (index 0, which "exe,0" names), its version information, and
// its manifest, which declares it long-path aware.
//   icon_resource_check PROGRAM.exe

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // Widens byte by byte with no code page conversion, so the path has to be plain ASCII.
    const std::wstring path(argv[1], argv[1] + std::char_traits<char>::length(argv[1]));
    int passes = 0;
    int failures = 0;
    const auto check = [&](bool ok, const char* what) {
        std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
        ok ? ++passes : ++failures;
    };

    HICON large = nullptr;
    HICON small = nullptr;
    // Index -1 with no arrays extracts nothing and returns the number of icons in the file.
    const UINT icons = ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0);
    const UINT extracted = ExtractIconExW(path.c_str(), 0, &large, &small, 1);
    check(icons >= 1, "the executable holds an icon");
    check(extracted >= 1 && large != nullptr && small != nullptr, "an icon is found at index 0");
    // Extracted icons belong to the caller, and either handle may still be null.
    if (large != nullptr) DestroyIcon(large);
    if (small != nullptr) DestroyIcon(small);

    DWORD ignored = 0;
    // The size is 0 when the file has no version information; the empty buffer then stops the
    // chain below before any read.
    std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    wchar_t* version = nullptr;
    UINT length = 0;
    // On success `version` points into `info`, so the buffer must live until the comparison. The
    // text is looked up under the 040904b0 string table only; one filed under another language
    // counts as missing.
    const bool has_info =
        !info.empty() &&
        GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()) &&
        VerQueryValueW(info.data(), L"\\StringFileInfo\\040904b0\\ProductVersion",
                       reinterpret_cast<void**>(&version), &length);
    check(has_info && std::wstring(version) == L"1.0.0", "the version information says 1.0.0");

    // Mapped as data: none of the program's code runs and its imports are not loaded.
    HMODULE image = LoadLibraryExW(path.c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    HRSRC found = image != nullptr ? FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))
                                   : nullptr;
    HGLOBAL loaded = found != nullptr ? LoadResource(image, found) : nullptr;
    const char* bytes =
        loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    // Resource bytes carry no terminating null, so the length comes from SizeofResource. If any
    // step before failed, the manifest is empty and the check fails instead of crashing.
    const std::string manifest =
        bytes != nullptr ? std::string(bytes, SizeofResource(image, found)) : "";
    check(manifest.find("<ws2:longPathAware>true</ws2:longPathAware>") != std::string::npos,
          "the manifest declares the program long-path aware");
    if (image != nullptr) FreeLibrary(image);

    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
