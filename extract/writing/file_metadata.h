#pragma once

#include <cstdint>
#include <filesystem>

namespace ok {

// Gives an extracted file or folder its stored modification time. Best
// effort, as every extractor does it: a file system that keeps no times is
// no reason to fail. Never call it on a link (it would follow it).
void restore_modified_time(const std::filesystem::path& path, std::int64_t seconds,
                           std::uint32_t nanoseconds = 0);

// The same on an open file's descriptor: no path is walked again.
void restore_modified_time(int descriptor, std::int64_t seconds, std::uint32_t nanoseconds = 0);

// The stored rwx bits, but always readable and writable by the user who
// extracted the file (a read-only file could not be replaced by the next
// run); 0666 when nothing was stored. Never set-id bits.
unsigned extracted_file_permissions(unsigned stored);

}  // namespace ok
