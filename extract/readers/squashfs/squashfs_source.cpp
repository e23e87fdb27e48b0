// A SquashFS image (Linux's read-only file system: live systems, snaps,
// AppImages, router firmware): its files, folders and links, read by a
// reader of ours from the image's tables.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/stop_check.h"
#include "readers/source_registry.h"
#include "readers/squashfs/squashfs_image.h"

namespace ok {
namespace {

constexpr std::uint32_t NOT_COMPRESSED = 1u << 24;
// How many blocks' sizes are read from the inode table at a time.
constexpr std::size_t SIZES_AT_ONCE = 1024;

class SquashfsSource final : public MemberSource {
  public:
    explicit SquashfsSource(const ArchiveInput& input)
        : _stop(input.stop), _image(std::make_shared<RandomAccessFile>(input.parts)) {
        for (const SquashfsImage::Entry& entry : _image.entries())
            _total += entry.member.kind == Member::Kind::file ? entry.member.size.value_or(0) : 0;
    }

    bool next(Member& member) override {
        if (_started) {
            _done += _left;
            ++_index;
        }
        _started = true;
        _left = 0;
        if (_index >= _image.entries().size()) return false;
        stop_if_asked(_stop);
        const SquashfsImage::Entry& entry = _image.entries()[_index];
        member = entry.member;
        _is_file = member.kind == Member::Kind::file;
        if (_is_file) {
            _data = _image.file_data(entry.inode);
            _block = 0;
            _at = _data.blocks_start;
            _sizes.clear();
            _next_size = 0;
            _tail_given = false;
            _left = _data.size;
        }
        return true;
    }

    bool read(Piece& piece) override {
        piece = Piece{};
        if (!_is_file) return false;
        const std::uint64_t block_size = _image.block_size();
        while (_block < _data.blocks) {
            stop_if_asked(_stop);
            if (_next_size >= _sizes.size()) {
                _sizes =
                    _image.next_block_sizes(_data, static_cast<std::size_t>(std::min<std::uint64_t>(
                                                       SIZES_AT_ONCE, _data.blocks - _block)));
                _next_size = 0;
            }
            const std::uint32_t word = _sizes[_next_size++];
            const std::uint64_t index = _block++;
            // (A block stored in no bytes is a hole: zeros, written as one.)
            if ((word & ~NOT_COMPRESSED) == 0) continue;
            _image.read_block(_data, index, word, _at, _buffer);
            _at += word & ~NOT_COMPRESSED;
            piece.data = _buffer.data();
            piece.size = _buffer.size();
            piece.offset = index * block_size;
            _given(piece.size);
            return true;
        }
        if (_data.fragment && !_tail_given) {
            _tail_given = true;
            const std::string_view tail = _image.fragment_tail(_data);
            if (!tail.empty()) {
                piece.data = tail.data();
                piece.size = tail.size();
                piece.offset = _data.blocks * block_size;
                _given(piece.size);
                return true;
            }
        }
        piece.offset = _data.size;
        return false;
    }

    ReadProgress progress() const override { return {std::min(_done, _total), _total}; }
    // (Every file is found from the tables alone: one damaged leaves the rest.)
    bool goes_on_after_failure() const override { return true; }

  private:
    void _given(std::uint64_t size) {
        const std::uint64_t counted = std::min(size, _left);
        _done += counted;
        _left -= counted;
    }

    std::stop_token _stop;
    SquashfsImage _image;
    std::size_t _index = 0;
    bool _started = false;
    bool _is_file = false;
    SquashfsImage::FileData _data;
    std::uint64_t _block = 0;
    std::uint64_t _at = 0;  // where the next stored block lies in the image
    std::vector<std::uint32_t> _sizes;
    std::size_t _next_size = 0;
    bool _tail_given = false;
    std::string _buffer;
    std::uint64_t _done = 0;
    std::uint64_t _left = 0;  // of the current file's data, for progress
    std::uint64_t _total = 0;
};

std::unique_ptr<MemberSource> open_squashfs(const ArchiveInput& input, Reading) {
    return std::make_unique<SquashfsSource>(input);
}

}  // namespace

const SourceRegistration SQUASHFS{"squashfs", &open_squashfs};

}  // namespace ok
