#include "writing/file_metadata.h"

#include <chrono>
#include <cstdint>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include "common/windows_ticks.h"

namespace ok {

#ifdef _WIN32
namespace {

// Sets the time on an open handle; false when it cannot be told in a FILETIME.
bool set_file_time(HANDLE handle, std::int64_t seconds, std::uint32_t nanoseconds) {
    if (seconds < -SECONDS_FROM_1601_TO_1970 ||
        seconds > INT64_MAX / 10000000 - SECONDS_FROM_1601_TO_1970)
        return false;
    const auto ticks = static_cast<std::uint64_t>((seconds + SECONDS_FROM_1601_TO_1970) *
                                                      static_cast<std::int64_t>(TICKS_PER_SECOND) +
                                                  nanoseconds / 100);
    FILETIME when;
    when.dwLowDateTime = static_cast<DWORD>(ticks);
    when.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return SetFileTime(handle, nullptr, nullptr, &when) != 0;
}

}  // namespace
#endif

void restore_modified_time(int descriptor, std::int64_t seconds, std::uint32_t nanoseconds) {
    if (descriptor < 0) return;
#ifdef _WIN32
    set_file_time(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)), seconds, nanoseconds);
#else
    const struct timespec times[2] = {
        {0, UTIME_OMIT}, {static_cast<time_t>(seconds), static_cast<long>(nanoseconds)}};
    ::futimens(descriptor, times);
#endif
}

void restore_modified_time(const std::filesystem::path& path, std::int64_t seconds,
                           std::uint32_t nanoseconds) {
#ifdef _WIN32
    // The C runtime behind std::filesystem opens the file without backup
    // semantics, which Windows needs to open a folder: set the time directly.
    HANDLE handle = CreateFileW(
        path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    set_file_time(handle, seconds, nanoseconds);
    CloseHandle(handle);
#else
    const auto since_epoch = std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds);
    const auto when = std::chrono::file_clock::from_sys(
        std::chrono::sys_time<std::chrono::nanoseconds>(since_epoch));
    std::error_code ignored;
    std::filesystem::last_write_time(
        path, std::chrono::time_point_cast<std::filesystem::file_time_type::duration>(when),
        ignored);
#endif
}

unsigned extracted_file_permissions(unsigned stored) {
    const unsigned bits = stored & 0777u;
    return (bits == 0 ? 0666u : bits) | 0600u;
}

}  // namespace ok
