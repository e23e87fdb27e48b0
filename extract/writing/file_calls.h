#pragma once

#include <filesystem>

namespace ok {

// The few system calls the writing makes alike on both platforms.

// Opens a new file for writing with `permissions` (less the umask); -1 with
// errno set when it cannot, EEXIST when something is there already. Never
// follows a link in its place.
int open_new_file(const std::filesystem::path& path, unsigned permissions);

// Closes a descriptor; 0, or -1 with errno set.
int close_file(int descriptor);

// This process's number, which our temporary names carry.
unsigned long current_process_id();

}  // namespace ok
