/*
 * Feeds libarchive an archive through callbacks that read, seek, skip and close over a
 * random-access file. Opening builds one heap state object, registers it as the callbacks' shared
 * data and starts libarchive, which from then on drives every read. Each read fills the state's
 * block from the current position, lays the patch over it and hands out a pointer into that block,
 * while seeks and skips only move the position.
 */
#include "readers/libarchive/file_callbacks.h"

#include <archive.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/extraction_error.h"
#include "input/random_access_file.h"

namespace ok {
namespace {

struct OpenFile {
    OpenFile(std::shared_ptr<const RandomAccessFile> file_, BytePatch patch_,
             std::size_t block_size)
        : file(std::move(file_)), patch(std::move(patch_)), block(block_size) {}
    std::shared_ptr<const RandomAccessFile> file;
    BytePatch patch;  // empty bytes: none
    // Lent to libarchive without a copy, so its contents must stay put until the next read.
    std::vector<char> block;
    std::uint64_t position = 0;
    // Owned by the caller, as is `failure`: both must outlive the open handle.
    std::uint64_t* delivered = nullptr;
    std::exception_ptr* failure = nullptr;
    std::uint64_t most = UINT64_MAX;  // bytes handed on at most, then the end
};

la_ssize_t read_block(archive* handle, void* data, const void** buffer) {
    auto* self = static_cast<OpenFile*>(data);
    const std::uint64_t left = self->file->size() - std::min(self->position, self->file->size());
    // Both subtractions clamp first, since an unsigned one would wrap. When either remainder is 0,
    // so is `size`, which libarchive takes as the end.
    const std::uint64_t allowed = self->most - std::min(*self->delivered, self->most);
    const std::size_t size = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::min(left, allowed), self->block.size()));
    try {
        if (size > 0 && !self->file->read_at(self->position, self->block.data(), size)) return 0;
    } catch (...) {
        *self->failure = std::current_exception();
        archive_set_error(handle, EIO, "%s", "reading failed");
        return -1;
    }
    // Lay the patch over whatever part of it this block holds.
    const std::uint64_t from = std::max(self->position, self->patch.offset);
    // A patch may straddle blocks: 10 bytes at 65530 with 65536-byte blocks put 6 in the first and
    // 4 in the next. Without overlap `to` is not above `from`, and the loop does nothing.
    const std::uint64_t to =
        std::min(self->position + size, self->patch.offset + self->patch.bytes.size());
    for (std::uint64_t at = from; at < to; ++at)
        self->block[static_cast<std::size_t>(at - self->position)] =
            self->patch.bytes[static_cast<std::size_t>(at - self->patch.offset)];
    self->position += size;
    *self->delivered += size;
    *buffer = self->block.data();
    return static_cast<la_ssize_t>(size);
}

la_int64_t seek_to(archive*, void* data, la_int64_t offset, int whence) {
    auto* self = static_cast<OpenFile*>(data);
    const auto size = static_cast<la_int64_t>(self->file->size());
    la_int64_t target = offset;
    if (whence == SEEK_CUR) target += static_cast<la_int64_t>(self->position);
    if (whence == SEEK_END) target += size;
    if (target < 0) return ARCHIVE_FATAL;
    // Past the end stops at the end.
    self->position = static_cast<std::uint64_t>(std::min(target, size));
    return static_cast<la_int64_t>(self->position);
}

la_int64_t skip_ahead(archive* handle, void* data, la_int64_t request) {
    auto* self = static_cast<OpenFile*>(data);
    const la_int64_t before = static_cast<la_int64_t>(self->position);
    // Reports the distance really moved: a skip of 500 from 900 in a 1000-byte file gives 100.
    return seek_to(handle, data, request, SEEK_CUR) - before;
}

int close_file(archive*, void* data) {
    delete static_cast<OpenFile*>(data);
    return ARCHIVE_OK;
}

}  // namespace

int open_file_for_libarchive(archive* handle, std::shared_ptr<const RandomAccessFile> file,
                             const std::optional<BytePatch>& patch, std::size_t block_size,
                             std::uint64_t* delivered, std::exception_ptr* failure,
                             std::uint64_t most) {
    // Freed by `close_file`, not here.
    auto* opened = new OpenFile(std::move(file), patch.value_or(BytePatch{}), block_size);
    opened->delivered = delivered;
    opened->failure = failure;
    opened->most = most;
    archive_read_set_callback_data(handle, opened);
    archive_read_set_read_callback(handle, read_block);
    archive_read_set_seek_callback(handle, seek_to);
    archive_read_set_skip_callback(handle, skip_ahead);
    archive_read_set_close_callback(handle, close_file);
    return archive_read_open1(handle);
}

}  // namespace ok
