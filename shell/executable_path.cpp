/*
 * Builds a sibling program's path by dropping the file name from the running executable's path and
 * appending the wanted name.
 */
#include "executable_path.h"

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace ok::shell {
namespace {

std::filesystem::path running_executable() {
#ifdef _WIN32
    std::wstring buffer(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // Cuts the unused zeros, which would otherwise stay in the path.
    buffer.resize(length);
    return std::filesystem::path(buffer);
#else
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // The name "unknown" is only a filler: the caller's parent_path drops it, leaving the current
    // folder.
    return error ? std::filesystem::current_path() / "unknown" : self;
#endif
}

}  // namespace

std::string program_beside_running_executable(const std::string& name) {
#ifdef _WIN32
    const std::string file = name + ".exe";
#else
    const std::string& file = name;
#endif
    // Passing the name as char8_t makes the path read it as UTF-8, not in Windows's code page.
    const std::filesystem::path program =
        running_executable().parent_path() /
        std::filesystem::path(std::u8string(file.begin(), file.end()));
    const std::u8string text = program.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace ok::shell
