/*
 * Does the writing side's file, link, name and process calls on Linux with one or a few system
 * calls each, keeping no state between calls. Results go back as return values, with the cause
 * left in errno where the caller needs it. A file without a name is opened in its folder, written
 * through its descriptor and named from that same descriptor, so it must stay open until it has
 * its name.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <system_error>

#include "writing/file_calls.h"

namespace fs = std::filesystem;

namespace ok {

int open_new_file(const fs::path& path, unsigned permissions) {
    // O_NOFOLLOW: a dangling link in its place counts as something there,
    // never as a way elsewhere.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(permissions));
}

int open_unnamed_file(const fs::path& folder, unsigned permissions) {
#ifdef O_TMPFILE
    // O_EXCL is left out on purpose: together with O_TMPFILE it would forbid linking the file into
    // a folder later, which name_unnamed_file has to do.
    return ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(permissions));
#else
    (void)folder;
    (void)permissions;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

int name_unnamed_file(int descriptor, const fs::path& named) {
    // The entry in /proc stands for the open file itself, so AT_SYMLINK_FOLLOW is needed to link
    // the file and not the entry. linkat never replaces what already has the name.
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW);
    // The second way needs no /proc, but the kernel may ask for a privilege, so it comes after the
    // first.
    if (linked != 0) linked = ::linkat(descriptor, "", AT_FDCWD, named.c_str(), AT_EMPTY_PATH);
    return linked == 0 ? 0 : errno;
}

int close_file(int descriptor) { return ::close(descriptor); }

long long write_some(int descriptor, const void* bytes, std::size_t size) {
    return static_cast<long long>(::write(descriptor, bytes, size));
}

long long read_some_at(int descriptor, std::uint64_t offset, void* bytes, std::size_t size) {
    // No file reaches past INT64_MAX, so such an offset reads as the end of the file; cast to
    // off_t it would turn negative.
    if (offset > INT64_MAX) return 0;
    return static_cast<long long>(::pread(descriptor, bytes, size, static_cast<off_t>(offset)));
}

bool seek_to(int descriptor, std::uint64_t offset) {
    return offset <= INT64_MAX && ::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

bool allow_holes(int) { return true; }

bool set_file_size(int descriptor, std::uint64_t size) {
    return size <= INT64_MAX && ::ftruncate(descriptor, static_cast<off_t>(size)) == 0;
}

std::uint64_t copy_range(int source, std::uint64_t offset, int destination, std::uint64_t size) {
    auto from = static_cast<off_t>(offset);
    std::uint64_t copied = 0;
    while (copied < size) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(size - copied, 1u << 30));
        // The kernel moves `from` along by itself, and the null offset makes it write at the
        // destination's own position and advance that too. A copy of 2.5 GiB thus asks for 1, 1
        // and 0.5 GiB when every call moves all it is asked for.
        const ssize_t moved = ::copy_file_range(source, &from, destination, nullptr, want, 0);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) break;  // the end of the source, or no in-kernel copy here
        copied += static_cast<std::uint64_t>(moved);
    }
    // After a break halfway this still counts the pieces that went through, and the destination's
    // position stands right behind them, so the caller can go on from there.
    return copied;
}

std::optional<std::uint64_t> free_space(const fs::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
    // f_bavail leaves out the blocks kept for root and counts in units of f_frsize: 1000 blocks of
    // 4096 bytes are 4096000 bytes.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

void restore_modified_time(int descriptor, std::int64_t seconds, std::uint32_t nanoseconds) {
    if (descriptor < 0) return;
    // The first entry is the access time, which UTIME_OMIT leaves as it is.
    const struct timespec times[2] = {
        {0, UTIME_OMIT}, {static_cast<time_t>(seconds), static_cast<long>(nanoseconds)}};
    ::futimens(descriptor, times);
}

void restore_modified_time(const fs::path& path, std::int64_t seconds, std::uint32_t nanoseconds) {
    const auto since_epoch = std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds);
    const auto when = std::chrono::file_clock::from_sys(
        std::chrono::sys_time<std::chrono::nanoseconds>(since_epoch));
    std::error_code ignored;
    fs::last_write_time(path, std::chrono::time_point_cast<fs::file_time_type::duration>(when),
                        ignored);
}

bool is_link(const fs::path& path) {
    std::error_code ignored;
    // A path that is missing or cannot be looked at is no link: the error is dropped and the
    // status is then not that of a symlink.
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

std::optional<std::string> link_text_at(const fs::path& root, const std::string& key) {
    // (Plain system calls on one text, not a path object per look.)
    const std::string place = root.native() + "/" + key;
    struct stat status {};
    if (::lstat(place.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(place.c_str(), target, sizeof target);
    // readlink adds no terminating null and cuts a long target silently, so a length that fills
    // the buffer may be a cut one and counts as unreadable.
    return length > 0 && static_cast<std::size_t>(length) < sizeof target
               ? std::string(target, static_cast<std::size_t>(length))
               : std::string();
}

bool system_makes_links() { return true; }

bool new_files_open_through_links() { return false; }

fs::path long_path_form(const fs::path& folder) { return folder; }

fs::path shown_path_form(const fs::path& path) { return path; }

bool is_path_separator(char c) { return c == '/'; }

bool is_absolute_link_text(std::string_view text) { return !text.empty() && text[0] == '/'; }

bool same_file_name(const fs::path& a, const fs::path& b) { return a == b; }

std::size_t name_units_of(unsigned char) { return 1; }

std::size_t most_path_units() { return SIZE_MAX; }

unsigned long current_process_id() { return static_cast<unsigned long>(::getpid()); }

bool process_running(unsigned long id) {
    // Signal 0 sends nothing and only checks the process. EPERM means that it exists but belongs
    // to another user, so it counts as running.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace ok
