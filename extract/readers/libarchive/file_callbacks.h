#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "input/random_access_file.h"
#include "readers/shared/byte_patch.h"

struct archive;

namespace ok {

// Opens `handle` on `file` (one file or the parts of a split set, seekable
// as libarchive's ZIP and 7z readers want it), read `block_size` bytes at a
// time, as if `patch` were written over it (the file itself is never
// changed). `*delivered` counts the bytes handed to libarchive, wherever
// they stood (a 7z reader reads the header at the end first, then the data
// from the start: the count still only grows). A failure to read the file
// is kept in `*failure` (libarchive hears of it only as a failure), for the
// caller to throw as it was. After `most` bytes handed on, the file seems
// to end (for a look ahead of bounded cost). Returns libarchive's status,
// as archive_read_open_filename does.
int open_file_for_libarchive(archive* handle, std::shared_ptr<const RandomAccessFile> file,
                             const std::optional<BytePatch>& patch, std::size_t block_size,
                             std::uint64_t* delivered, std::exception_ptr* failure,
                             std::uint64_t most = UINT64_MAX);

}  // namespace ok
