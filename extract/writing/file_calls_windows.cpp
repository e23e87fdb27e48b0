/*
 * Does the writing side's file, link, name and process calls on Windows, through the C runtime's
 * descriptors where it can and the Win32 API elsewhere. What needs a Win32 handle borrows the one
 * beneath the descriptor. Unnamed files and copies inside the kernel are answered as not
 * available, which leaves the caller to do without. Folder paths get their long form once, and
 * paths built below them keep it until they are shown to the user.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <winioctl.h>

#include <cerrno>
#include <cstdint>
#include <cwctype>
#include <system_error>

#include "common/utf8_path.h"
#include "common/windows_ticks.h"
#include "writing/file_calls.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

constexpr std::wstring_view EXTENDED = L"\\\\?\\";
constexpr std::wstring_view EXTENDED_UNC = L"\\\\?\\UNC\\";

// The handle still belongs to the descriptor: close_file ends both, so it must not go to
// CloseHandle.
HANDLE handle_of(int descriptor) { return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)); }

// Sets the time on an open handle; false when it cannot be told in a FILETIME.
bool set_file_time(HANDLE handle, std::int64_t seconds, std::uint32_t nanoseconds) {
    // Checked before any arithmetic: below the first bound the time lies before 1601, where a
    // FILETIME starts, and above the second the product with TICKS_PER_SECOND would overflow.
    if (seconds < -SECONDS_FROM_1601_TO_1970 ||
        seconds >
            INT64_MAX / static_cast<std::int64_t>(TICKS_PER_SECOND) - SECONDS_FROM_1601_TO_1970)
        return false;
    // A tick is 100 nanoseconds and the rest is dropped: 250 nanoseconds add 2 ticks.
    const auto ticks = static_cast<std::uint64_t>((seconds + SECONDS_FROM_1601_TO_1970) *
                                                      static_cast<std::int64_t>(TICKS_PER_SECOND) +
                                                  nanoseconds / 100);
    FILETIME when;
    when.dwLowDateTime = static_cast<DWORD>(ticks);
    when.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    // The null pointers leave the creation and access times unchanged.
    return SetFileTime(handle, nullptr, nullptr, &when) != 0;
}

}  // namespace

int open_new_file(const fs::path& path, unsigned permissions) {
    // Only the owner's write bit counts here: 0644 gives an ordinary file, 0444 a read-only one.
    const int mode = (permissions & 0200u) ? (_S_IREAD | _S_IWRITE) : _S_IREAD;
    // Without _O_BINARY the runtime would write each "\n" as "\r\n" and spoil the contents.
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, mode);
}

int open_unnamed_file(const fs::path&, unsigned) {
    errno = EOPNOTSUPP;
    return -1;
}

int name_unnamed_file(int, const fs::path&) { return EOPNOTSUPP; }

int close_file(int descriptor) { return _close(descriptor); }

long long write_some(int descriptor, const void* bytes, std::size_t size) {
    // _write takes an unsigned count and returns an int, so one call is held to 1 GiB. The caller
    // must go on from the returned count, as after any short write.
    const unsigned piece = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return _write(descriptor, bytes, piece);
}

long long read_some_at(int descriptor, std::uint64_t offset, void* bytes, std::size_t size) {
    // This moves the file's position, unlike pread: a write after it needs seek_to first, or it
    // lands behind the bytes just read.
    if (offset > INT64_MAX || _lseeki64(descriptor, static_cast<__int64>(offset), SEEK_SET) < 0)
        return -1;
    const unsigned piece = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return _read(descriptor, bytes, piece);
}

bool seek_to(int descriptor, std::uint64_t offset) {
    return offset <= INT64_MAX &&
           _lseeki64(descriptor, static_cast<__int64>(offset), SEEK_SET) >= 0;
}

bool allow_holes(int descriptor) {
    DWORD returned = 0;
    // With no input buffer this control code sets the sparse mark.
    return DeviceIoControl(handle_of(descriptor), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0,
                           &returned, nullptr) != 0;
}

bool set_file_size(int descriptor, std::uint64_t size) {
    return size <= INT64_MAX && _chsize_s(descriptor, static_cast<__int64>(size)) == 0;
}

std::uint64_t copy_range(int, std::uint64_t, int, std::uint64_t) { return 0; }

std::optional<std::uint64_t> free_space(const fs::path& folder) {
    ULARGE_INTEGER available{};
    // This figure is what the calling user may still take, so a quota lowers it.
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}

void restore_modified_time(int descriptor, std::int64_t seconds, std::uint32_t nanoseconds) {
    // _get_osfhandle treats a bad descriptor as an invalid parameter, which by default can end the
    // program.
    if (descriptor < 0) return;
    set_file_time(handle_of(descriptor), seconds, nanoseconds);
}

// Asks only for the right to change attributes and shares everything, so that others holding the
// file open are less likely to block it. FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, not
// what it points to.
void restore_modified_time(const fs::path& path, std::int64_t seconds, std::uint32_t nanoseconds) {
    // The C runtime behind std::filesystem opens the file without backup
    // semantics, which Windows needs to open a folder: set the time directly.
    HANDLE handle = CreateFileW(
        path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    set_file_time(handle, seconds, nanoseconds);
    CloseHandle(handle);
}

bool is_link(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing path would
    // pass for a link.
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::optional<std::string> link_text_at(const fs::path& root, const std::string& key) {
    fs::path place = root / path_from_utf8(key);
    // The key comes with "/", which the system does not turn into "\" in a path with the `\\?\`
    // prefix.
    place.make_preferred();
    if (!is_link(place)) return std::nullopt;
    std::error_code error;
    const fs::path target = fs::read_symlink(place, error);
    return error ? std::string() : utf8_from_path(target);
}

bool system_makes_links() { return false; }

bool new_files_open_through_links() { return true; }

fs::path long_path_form(const fs::path& folder) {
    const std::wstring& given = folder.native();
    if (given.empty() || given.starts_with(EXTENDED)) return folder;
    // The system's own reading: absolute, "." and ".." resolved, "/" as "\",
    // shares kept as shares.
    std::wstring full(GetFullPathNameW(given.c_str(), 0, nullptr, nullptr), L'\0');
    // The first call counted the terminating null, this one does not: for `C:\a` the buffer has 5
    // units and `length` is 4. A length that does not fit means the answer grew between the calls,
    // and the folder is then returned as given.
    const DWORD length =
        GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) return folder;
    full.resize(length);
    // The two leading backslashes give way to the prefix: `\\server\share` becomes
    // `\\?\UNC\server\share`, while `C:\a` becomes `\\?\C:\a`.
    if (full.starts_with(L"\\\\")) return fs::path(std::wstring(EXTENDED_UNC) + full.substr(2));
    return fs::path(std::wstring(EXTENDED) + full);
}

fs::path shown_path_form(const fs::path& path) {
    const std::wstring& text = path.native();
    // Must come before the shorter prefix, which a share's path starts with too:
    // `\\?\UNC\server\share` would otherwise be shown as `UNC\server\share`.
    if (text.starts_with(EXTENDED_UNC)) return fs::path(L"\\\\" + text.substr(EXTENDED_UNC.size()));
    if (text.starts_with(EXTENDED)) return fs::path(text.substr(EXTENDED.size()));
    return path;
}

bool is_path_separator(char c) { return c == '/' || c == '\\'; }

bool is_absolute_link_text(std::string_view text) {
    // A colon in second place is enough, so `C:x` counts as absolute as well, though Windows reads
    // it from the current folder of that drive.
    return !text.empty() &&
           (text[0] == '/' || text[0] == '\\' || (text.size() >= 2 && text[1] == ':'));
}

bool same_file_name(const fs::path& a, const fs::path& b) {
    const std::wstring& left = a.native();
    const std::wstring& right = b.native();
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (std::towlower(left[i]) != std::towlower(right[i])) return false;
    return true;
}

// Summed over a name, the bytes give its length in UTF-16: "é" (C3 A9) makes 1 + 0, and a
// character of four bytes 2 + 0 + 0 + 0.
std::size_t name_units_of(unsigned char byte) {
    // (a UTF-16 unit per character, two for one past U+FFFF)
    return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
}

std::size_t most_path_units() { return 32767; }

unsigned long current_process_id() { return GetCurrentProcessId(); }

bool process_running(unsigned long id) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    // An invalid parameter is how the system says that no process has this number. Another
    // failure, such as denied access, leaves it open, so the process counts as running.
    if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    // A process that has ended can still be opened while someone holds a handle to it, so the exit
    // code decides.
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

}  // namespace ok
