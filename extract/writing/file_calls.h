#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The writing side's system calls, and what a name means on this system:
// one body per platform (file_calls_posix.cpp, file_calls_windows.cpp), so
// that the rest of writing/ is the same on both.
namespace ok {

// --- Files ---

// Opens a new file for writing with `permissions` (less the umask); -1 with
// errno set when it cannot, EEXIST when something is there already. Never
// follows a link in its place.
int open_new_file(const std::filesystem::path& path, unsigned permissions);

// Opens a file with no name yet in `folder`, to write and read (to be
// named once whole, see name_unnamed_file); -1 with errno set, EOPNOTSUPP
// where the system or the file system has none.
int open_unnamed_file(const std::filesystem::path& folder, unsigned permissions);

// Gives the unnamed file `descriptor` the name `named`; 0, or an errno value.
int name_unnamed_file(int descriptor, const std::filesystem::path& named);

// Closes a descriptor; 0, or -1 with errno set.
int close_file(int descriptor);

// Writes up to `size` bytes at the file's position: how many, or -1 with
// errno set.
long long write_some(int descriptor, const void* bytes, std::size_t size);

// Reads up to `size` bytes at `offset`, leaving the file's position where
// it was on Linux: how many (0 at the end), or -1 with errno set.
long long read_some_at(int descriptor, std::uint64_t offset, void* bytes, std::size_t size);

// Moves the file's position to `offset`; false when it cannot.
bool seek_to(int descriptor, std::uint64_t offset);

// Lets the file hold holes that take no room (Windows asks for it; Unix
// file systems have them or not); false when it cannot.
bool allow_holes(int descriptor);

// Makes the file `size` bytes long; false with errno set when it cannot.
bool set_file_size(int descriptor, std::uint64_t size);

// Copies up to `size` bytes from `source` at `offset` to `destination` at
// its position inside the kernel; how many moved (0 where the system
// cannot, for the caller to copy itself).
std::uint64_t copy_range(int source, std::uint64_t offset, int destination, std::uint64_t size);

// The room left to the user on the disk holding `folder`; nullopt when the
// system does not say.
std::optional<std::uint64_t> free_space(const std::filesystem::path& folder);

// Gives an extracted file or folder its stored modification time. Best
// effort, as every extractor does it: a file system that keeps no times is
// no reason to fail. Never call it on a link (it would follow it).
void restore_modified_time(const std::filesystem::path& path, std::int64_t seconds,
                           std::uint32_t nanoseconds = 0);

// The same on an open file's descriptor: no path is walked again.
void restore_modified_time(int descriptor, std::int64_t seconds, std::uint32_t nanoseconds = 0);

// --- Links ---

// True when `path` itself is a link of any kind: a symbolic link, or on
// Windows any reparse point (junctions included). std::filesystem cannot
// tell there, as its symlink_status follows links on Windows.
bool is_link(const std::filesystem::path& path);

// When `root`/`key` (`key` a relative name with "/") is a link: its target
// as text ("" when it cannot be read); nullopt when it is no link. (A
// hostile archive has this asked of millions of places: cheap on Unix.)
std::optional<std::string> link_text_at(const std::filesystem::path& root, const std::string& key);

// Whether this system lets the user make symbolic links (Windows only lets
// privileged users).
bool system_makes_links();

// Whether making a new file opens through a link in its place (Windows
// does, so a link there goes first).
bool new_files_open_through_links();

// --- Names ---

// The form of a folder's path that every path built below it may take
// whatever its length. On Windows, the absolute path with the `\\?\` prefix
// (`\\?\UNC\server\share\…` for a share): the system then takes it as it
// stands, past 260 characters, which is why it is normalised first (no "."
// or "..", backslashes only). Elsewhere the path as it is.
std::filesystem::path long_path_form(const std::filesystem::path& folder);

// The path as a user would write it: without that prefix.
std::filesystem::path shown_path_form(const std::filesystem::path& path);

// Whether `c` separates folders in a path on this system ("/", and "\" on
// Windows).
bool is_path_separator(char c);

// Whether a link's target text names a place from the root of a disk
// ("/x"; on Windows "\x" and "C:…" too).
bool is_absolute_link_text(std::string_view text);

// Whether two names of one folder name the same file (Windows ignores case).
bool same_file_name(const std::filesystem::path& a, const std::filesystem::path& b);

// How much of a name's length limits the byte `byte` of its UTF-8 takes:
// UTF-16 units on Windows (two for a character past U+FFFF), bytes elsewhere.
std::size_t name_units_of(unsigned char byte);

// The most units a whole path may have; SIZE_MAX where only its parts are
// bounded.
std::size_t most_path_units();

// --- Processes ---

// This process's number, which our temporary names carry.
unsigned long current_process_id();

// Whether the process `id` still runs (or may: one we cannot ask about).
bool process_running(unsigned long id);

}  // namespace ok
