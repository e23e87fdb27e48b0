#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

struct archive;

namespace ok {

// Bytes to read in place of a file's own at `offset`.
struct BytePatch {
    std::uint64_t offset = 0;
    std::string bytes;
};

// Opens `handle` on the file at `path` as if `patch` were written over it
// (the file itself is never changed), seekable as libarchive's ZIP reader
// wants it. Returns libarchive's status, as archive_read_open_filename does.
int open_patched_file(archive* handle, const std::filesystem::path& path, const BytePatch& patch,
                      std::size_t block_size);

}  // namespace ok
