/*
 * Turns a SquashFS image into a flat list of members and serves the data of its files. The
 * constructor checks the superblock, sets up the inode and directory tables as streams of decoded
 * metadata, and walks the tree from the root, so a damaged tree already fails the opening. Inodes
 * are named by a 64-bit reference: a metadata block and an offset into it. For a file's data,
 * file_data comes first; next_block_sizes then hands out the size words in order, read_block
 * decodes the block a word describes, and fragment_tail gives the end of a file that has a
 * fragment.
 */
#include "readers/squashfs/squashfs_image.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "common/extraction_error.h"
#include "common/utf8_validation.h"
#include "common/words.h"
#include "readers/shared/little_endian.h"

namespace ok {
namespace {

constexpr std::uint32_t MAGIC = 0x73717368;  // "hsqs"
constexpr std::size_t SUPERBLOCK = 96;
constexpr std::size_t METADATA_BLOCK = 8192;
// A flag in the size word of a data or fragment block, above any size allowed (at most 1 << 20):
// 0x01000200 means 512 bytes stored as they are.
constexpr std::uint32_t NOT_COMPRESSED = 1u << 24;
constexpr std::uint32_t NO_FRAGMENT = 0xFFFFFFFF;
constexpr std::uint16_t COMPRESSOR_OPTIONS = 0x0400;
// Deeper than any real tree; past it the image is taken for a loop.
constexpr int MOST_DEPTH = 1024;
// At 8 KiB a block, a table keeps at most 2 MiB decoded.
constexpr std::size_t CACHED_BLOCKS = 256;

// The type numbers as inodes store them; those not listed become members of kind `other`.
enum InodeType : std::uint16_t {
    BASIC_FOLDER = 1,
    BASIC_FILE = 2,
    BASIC_SYMLINK = 3,
    EXTENDED_FOLDER = 8,
    EXTENDED_FILE = 9,
    EXTENDED_SYMLINK = 10,
};

ExtractionError damaged() {
    return ExtractionError(
        OK_WORDS("Extraction", "The archive is not a SquashFS image, or it is damaged."));
}

}  // namespace

// A table of metadata: blocks of at most 8 KiB, each compressed on its
// own, read as one stream from a block's start; decoded blocks are kept
// for a while (a walk comes back to the same ones).
class SquashfsImage::Metadata {
  public:
    Metadata(const RandomAccessFile& file, SquashCompression compression, std::uint64_t start,
             std::uint64_t end)
        : _file(file), _compression(compression), _start(start), _end(end) {}

    // `size` bytes from `offset` into the block at `block` (from the
    // table's start), read on into the blocks after it.
    std::string read(std::uint64_t block, std::size_t offset, std::size_t size) {
        std::string bytes;
        std::uint64_t at = _start + block;
        while (bytes.size() < size) {
            // The reference holds only until the next _block call, which may empty the cache, so
            // all that is needed of it is taken within this turn.
            const Block& decoded = _block(at);
            // An offset equal to the block's size is allowed: nothing is taken and reading goes on
            // in the next block.
            if (offset > decoded.bytes.size()) throw damaged();
            const std::size_t take = std::min(size - bytes.size(), decoded.bytes.size() - offset);
            bytes.append(decoded.bytes, offset, take);
            // Only the first block is entered midway.
            offset = 0;
            at = decoded.next;
        }
        return bytes;
    }

    // Where reading `size` bytes from `offset` into `block` ends: its block and offset.
    std::pair<std::uint64_t, std::size_t> after(std::uint64_t block, std::size_t offset,
                                                std::size_t size) {
        // Steps through the blocks as read does, counting instead of copying, so the result can be
        // passed straight back to read. In a block of 8192 decoded bytes, 16 bytes from offset
        // 8180 use up its last 12 and end at offset 4 of the next block.
        std::uint64_t at = _start + block;
        for (;;) {
            const Block& decoded = _block(at);
            if (offset > decoded.bytes.size()) throw damaged();
            if (offset + size < decoded.bytes.size()) return {at - _start, offset + size};
            size -= decoded.bytes.size() - offset;
            offset = 0;
            at = decoded.next;
            // (Ending at a block's end: the next is not read until wanted.)
            if (size == 0) return {at - _start, 0};
        }
    }

  private:
    struct Block {
        std::string bytes;
        std::uint64_t next = 0;
    };

    // Decodes the metadata block at the file position `at`, or finds it in the cache. Each block
    // starts with a 2-byte word: the low 15 bits are its stored size, and the top bit says it is
    // not compressed. So 0x8010 is 16 plain bytes and 0x0010 is 16 compressed ones.
    const Block& _block(std::uint64_t at) {
        if (const auto found = _cache.find(at); found != _cache.end()) return found->second;
        char header[2];
        if (at < _start || at + 2 > _end || !_file.read_at(at, header, 2)) throw damaged();
        const auto word = static_cast<std::uint16_t>(little_endian(header, 2));
        const std::size_t stored = word & 0x7FFF;
        // A size from a damaged word is refused before memory is taken for it, and a block may not
        // run past the table's end.
        if (stored == 0 || stored > METADATA_BLOCK || at + 2 + stored > _end) throw damaged();
        std::string raw(stored, '\0');
        if (!_file.read_at(at + 2, raw.data(), stored)) throw damaged();
        Block block;
        if (word & 0x8000) {
            block.bytes = std::move(raw);
        } else if (!decode_squash_block(_compression, raw, METADATA_BLOCK, block.bytes)) {
            throw damaged();
        }
        // Blocks lie back to back, and `next` is counted in stored bytes, not decoded ones. It is
        // always further on, so a read that finds too little ends at _end with an error.
        block.next = at + 2 + stored;
        // The cache is emptied whole rather than block by block; later reads simply decode again.
        if (_cache.size() >= CACHED_BLOCKS) _cache.clear();
        return _cache.emplace(at, std::move(block)).first->second;
    }

    // Not owned: the image's shared file must outlive its tables.
    const RandomAccessFile& _file;
    SquashCompression _compression;
    std::uint64_t _start;
    std::uint64_t _end;
    std::map<std::uint64_t, Block> _cache;
};

// An inode as the walk needs it.
struct SquashfsImage::Inode {
    std::uint16_t type = 0;
    std::uint16_t permissions = 0;
    std::uint32_t modified = 0;
    std::uint32_t number = 0;
    // A basic file inode stores no link count and keeps this 1, so _walk never looks for other
    // names of it.
    std::uint32_t links = 1;
    // A folder's listing.
    std::uint32_t listing_block = 0;
    std::uint16_t listing_offset = 0;
    std::uint32_t listing_size = 0;
    // A file's size; a link's target.
    std::uint64_t size = 0;
    std::string target;
};

SquashfsImage::SquashfsImage(std::shared_ptr<const RandomAccessFile> file)
    : _file(std::move(file)) {
    char super[SUPERBLOCK];
    if (!_file->read_at(0, super, sizeof super) || little_endian(super, 4) != MAGIC)
        throw damaged();
    const auto compression = little_endian(super + 20, 2);
    // Only 1 to 6 have an enumerator, so the cast below is sound. Another number gets its own
    // message, since the image may be intact.
    if (compression < 1 || compression > 6) {
        throw ExtractionError(OK_WORDS(
            "Extraction", "The SquashFS image is compressed in a way this program does not read."));
    }
    _compression = static_cast<SquashCompression>(compression);
    _block_size = static_cast<std::uint32_t>(little_endian(super + 12, 4));
    _fragment_count = static_cast<std::uint32_t>(little_endian(super + 16, 4));
    // The block size must be a power of two from 4 KiB to 1 MiB, and the format's major version 4.
    // Later code divides by _block_size and takes it as the limit for memory, so nothing may go on
    // without this.
    if (_block_size < 4096 || _block_size > (1u << 20) || (_block_size & (_block_size - 1)) != 0 ||
        little_endian(super + 28, 2) != 4)
        throw damaged();
    const std::uint64_t root = little_endian(super + 32, 8);
    // The image may be shorter than the file (padding after it) or claim to be longer; the smaller
    // size bounds the reads.
    _end = std::min<std::uint64_t>(little_endian(super + 40, 8), _file->size());
    _inode_table = little_endian(super + 64, 8);
    _directory_table = little_endian(super + 72, 8);
    _fragment_table = little_endian(super + 80, 8);
    if (_inode_table < SUPERBLOCK || _inode_table >= _directory_table || _directory_table >= _end)
        throw damaged();
    // (The directory table ends where the next table starts: the fragment
    // table's, the export table's or the id table's, whichever is first.)
    std::uint64_t directories_end = _end;
    // A start beyond _end, such as the all-ones value of an absent table, changes nothing. With
    // the directory table at 5000 and the others at 7000, 6500 and 7200, it ends at 6500.
    for (const std::size_t field : {std::size_t{80}, std::size_t{88}, std::size_t{48}})
        if (const std::uint64_t start = little_endian(super + field, 8); start > _directory_table)
            directories_end = std::min(directories_end, start);
    // Both tables must be there before _inode and _walk run, which read through them.
    _inodes = std::make_shared<Metadata>(*_file, _compression, _inode_table, _directory_table);
    _directories =
        std::make_shared<Metadata>(*_file, _compression, _directory_table, directories_end);
    const Inode top = _inode(root);
    if (top.type != BASIC_FOLDER && top.type != EXTENDED_FOLDER) throw damaged();
    // The root has no entry of its own, so it is noted here; a folder entry leading back to it is
    // then caught in _walk.
    _walked_folders.insert(root);
    _walk(top, "", 0);
}

// Reads the inode at `reference`, whose low 16 bits are the offset into the decoded block and
// whose higher bits are the block's place in the inode table: 0x12340020 is offset 0x20 in the
// block at 0x1234. A 16-byte head common to all types comes first, then a body laid out by type.
SquashfsImage::Inode SquashfsImage::_inode(std::uint64_t reference) {
    const std::uint64_t block = reference >> 16;
    const std::size_t offset = reference & 0xFFFF;
    const std::string head = _inodes->read(block, offset, 16);
    Inode inode;
    inode.type = static_cast<std::uint16_t>(little_endian(head.data(), 2));
    inode.permissions = static_cast<std::uint16_t>(little_endian(head.data() + 2, 2));
    inode.modified = static_cast<std::uint32_t>(little_endian(head.data() + 8, 4));
    inode.number = static_cast<std::uint32_t>(little_endian(head.data() + 12, 4));
    // The head may end in one metadata block and the body begin in the next, so the body's place
    // is worked out rather than added up.
    const auto [body_block, body_offset] = _inodes->after(block, offset, 16);
    // Each call reads from the body's start again, not from where the last one ended.
    const auto body = [&, body_block = body_block, body_offset = body_offset](std::size_t size) {
        return _inodes->read(body_block, body_offset, size);
    };
    switch (inode.type) {
        case BASIC_FOLDER: {
            const std::string b = body(16);
            inode.listing_block = static_cast<std::uint32_t>(little_endian(b.data(), 4));
            inode.links = static_cast<std::uint32_t>(little_endian(b.data() + 4, 4));
            // Two bytes in a basic folder, four in an extended one.
            inode.listing_size = static_cast<std::uint32_t>(little_endian(b.data() + 8, 2));
            inode.listing_offset = static_cast<std::uint16_t>(little_endian(b.data() + 10, 2));
            break;
        }
        case EXTENDED_FOLDER: {
            const std::string b = body(24);
            inode.links = static_cast<std::uint32_t>(little_endian(b.data(), 4));
            inode.listing_size = static_cast<std::uint32_t>(little_endian(b.data() + 4, 4));
            inode.listing_block = static_cast<std::uint32_t>(little_endian(b.data() + 8, 4));
            inode.listing_offset = static_cast<std::uint16_t>(little_endian(b.data() + 18, 2));
            break;
        }
        case BASIC_FILE: {
            const std::string b = body(16);
            // A basic file's size has 32 bits; larger files need the extended form, with 64.
            inode.size = little_endian(b.data() + 12, 4);
            break;
        }
        case EXTENDED_FILE: {
            const std::string b = body(40);
            inode.size = little_endian(b.data() + 8, 8);
            inode.links = static_cast<std::uint32_t>(little_endian(b.data() + 24, 4));
            break;
        }
        case BASIC_SYMLINK:
        case EXTENDED_SYMLINK: {
            const std::string b = body(8);
            inode.links = static_cast<std::uint32_t>(little_endian(b.data(), 4));
            const std::uint64_t length = little_endian(b.data() + 4, 4);
            // Checked before the target is read, so a damaged length cannot ask for up to 4 GiB.
            if (length > MOST_LINK_TARGET) throw damaged();
            // The target follows the 8 fixed bytes, which are read again and cut off.
            inode.target = body(8 + length).substr(8);
            break;
        }
        default:  // devices, pipes and sockets: no files to extract
            break;
    }
    return inode;
}

// Adds the members below `folder` to _entries, each folder before what it holds. `path` is empty
// for the root and otherwise ends in "/", so names are joined by plain appending. The listing is a
// run of groups: a 12-byte header, then entries of 8 bytes and a name.
void SquashfsImage::_walk(const Inode& folder, const std::string& path, int depth) {
    // (A folder met twice, from below itself or from elsewhere, would have
    // the walk go round or over the same tree again and again.)
    if (depth > MOST_DEPTH) throw damaged();
    // (The listing's size counts three bytes more than it holds.)
    const std::size_t size = folder.listing_size > 3 ? folder.listing_size - 3 : 0;
    const std::string listing =
        _directories->read(folder.listing_block, folder.listing_offset, size);
    std::size_t at = 0;
    while (at + 12 <= listing.size()) {
        // Stored as one less than it is, as is the name's size below: 0 means one entry.
        const std::uint64_t count = little_endian(listing.data() + at, 4) + 1;
        // The inode block shared by the group's entries, each of which adds only its offset.
        const std::uint64_t start = little_endian(listing.data() + at + 4, 4);
        at += 12;
        if (count > 256) throw damaged();
        for (std::uint64_t i = 0; i < count; ++i) {
            if (at + 8 > listing.size()) throw damaged();
            const std::uint64_t offset = little_endian(listing.data() + at, 2);
            const std::size_t name_size = little_endian(listing.data() + at + 6, 2) + 1;
            at += 8;
            if (at + name_size > listing.size()) throw damaged();
            std::string name = listing.substr(at, name_size);
            at += name_size;
            const std::uint64_t reference = (start << 16) | offset;
            const Inode inode = _inode(reference);
            Entry entry;
            entry.inode = reference;
            Member& member = entry.member;
            // Done before the name joins the path, so that the names of everything below a folder
            // carry the escaped form too.
            if (!is_valid_utf8(name)) name = escaped_name(name);
            member.name = path + name;
            member.permissions = inode.permissions & 07777;
            member.modified_seconds = inode.modified;
            switch (inode.type) {
                case BASIC_FOLDER:
                case EXTENDED_FOLDER:
                    member.kind = Member::Kind::folder;
                    member.name += "/";
                    // Keyed by the inode's reference, and noted before going down, so a folder
                    // that contains itself is caught at the first return to it.
                    if (!_walked_folders.insert(reference).second) throw damaged();
                    // A copy is added, because member.name is still needed as the path below. A
                    // reference into _entries would dangle once the walk makes it grow.
                    _entries.push_back(entry);
                    _walk(inode, member.name, depth + 1);
                    continue;
                case BASIC_FILE:
                case EXTENDED_FILE:
                    member.kind = Member::Kind::file;
                    member.size = inode.size;
                    // The same file under several names: the first holds
                    // the data, the others are hard links to it.
                    if (inode.links > 1) {
                        // Keyed by inode number, which the names of one file share. If a/x and
                        // then b/y have number 7, a/x stays the file and b/y becomes a hard link
                        // to it with size 0. The first name always precedes its links in _entries.
                        const auto [first, added] = _linked.emplace(inode.number, member.name);
                        if (!added) {
                            member.kind = Member::Kind::hardlink;
                            member.link_target = first->second;
                            member.size = 0;
                        }
                    }
                    break;
                case BASIC_SYMLINK:
                case EXTENDED_SYMLINK:
                    member.kind = Member::Kind::symlink;
                    member.link_target = inode.target;
                    break;
                default:
                    member.kind = Member::Kind::other;
                    break;
            }
            _entries.push_back(std::move(entry));
        }
    }
}

// Reads the inode again for what the walk did not keep: where the data starts, the fragment, and
// where the list of block sizes begins. `reference` must be an entry's inode; one that is not a
// file throws.
SquashfsImage::FileData SquashfsImage::file_data(std::uint64_t reference) {
    const std::uint64_t block = reference >> 16;
    const std::size_t offset = reference & 0xFFFF;
    const Inode inode = _inode(reference);
    const auto [body_block, body_offset] = _inodes->after(block, offset, 16);
    FileData data;
    std::uint32_t fragment = NO_FRAGMENT;
    std::size_t body_size = 0;
    if (inode.type == BASIC_FILE) {
        const std::string b = _inodes->read(body_block, body_offset, 16);
        data.blocks_start = little_endian(b.data(), 4);
        fragment = static_cast<std::uint32_t>(little_endian(b.data() + 4, 4));
        data.fragment_offset = static_cast<std::uint32_t>(little_endian(b.data() + 8, 4));
        data.size = little_endian(b.data() + 12, 4);
        body_size = 16;
    } else if (inode.type == EXTENDED_FILE) {
        const std::string b = _inodes->read(body_block, body_offset, 40);
        data.blocks_start = little_endian(b.data(), 8);
        data.size = little_endian(b.data() + 8, 8);
        fragment = static_cast<std::uint32_t>(little_endian(b.data() + 28, 4));
        data.fragment_offset = static_cast<std::uint32_t>(little_endian(b.data() + 32, 4));
        body_size = 40;
    } else {
        throw damaged();
    }
    // With blocks of 131072 bytes, a file of 300000 has 2 full blocks and 37856 bytes over. Those
    // are a third, shorter block when there is no fragment; otherwise they lie in the fragment and
    // only 2 blocks are counted.
    std::uint64_t blocks = data.size / _block_size;
    if (fragment == NO_FRAGMENT) {
        if (data.size % _block_size != 0) ++blocks;
    } else {
        if (fragment >= _fragment_count) throw damaged();
        data.fragment = fragment;
    }
    data.blocks = blocks;
    // The list follows the fixed fields directly, one 4-byte word for each block.
    std::tie(data.list_block, data.list_offset) =
        _inodes->after(body_block, body_offset, blocks == 0 ? 0 : body_size);
    return data;
}

// Moves the list position in `data` on, so each call continues where the last one ended. Over all
// calls `count` may not add up to more than data.blocks: nothing here stops it, and the bytes
// after the list would be taken for sizes.
std::vector<std::uint32_t> SquashfsImage::next_block_sizes(FileData& data, std::size_t count) {
    const std::string list = _inodes->read(data.list_block, data.list_offset, count * 4);
    std::tie(data.list_block, data.list_offset) =
        _inodes->after(data.list_block, data.list_offset, count * 4);
    std::vector<std::uint32_t> sizes(count);
    for (std::size_t i = 0; i < count; ++i)
        sizes[i] = static_cast<std::uint32_t>(little_endian(list.data() + 4 * i, 4));
    return sizes;
}

// `word` is the block's entry from next_block_sizes, and `at` its place in the file. The blocks
// lie back to back from blocks_start, so the caller keeps that place, moving it on by each stored
// size without the flag.
void SquashfsImage::read_block(const FileData& data, std::uint64_t index, std::uint32_t word,
                               std::uint64_t at, std::string& out) {
    // `index` must be one of the file's blocks, or this subtraction wraps around.
    const std::uint64_t left = data.size - index * _block_size;
    const std::size_t expected =
        static_cast<std::size_t>(std::min<std::uint64_t>(left, _block_size));
    const std::size_t stored = word & ~NOT_COMPRESSED;
    if (stored > _block_size || at + stored > _end) throw damaged();
    std::string raw(stored, '\0');
    if (!_file->read_at(at, raw.data(), stored)) throw damaged();
    if (word & NOT_COMPRESSED) {
        out = std::move(raw);
    } else if (!decode_squash_block(_compression, raw, _block_size, out)) {
        throw damaged();
    }
    // Every block but the last must be full. A short one would shift all the data after it, so it
    // counts as damage even though it decoded.
    if (out.size() != expected) throw damaged();
}

std::string SquashfsImage::_fragment_block(std::uint32_t index) {
    // The fragment table: the places of metadata blocks, each listing 512
    // fragments of 16 bytes.
    char place[8];
    // For fragment 1000 this is the second pointer (1000 / 512 = 1), and its entry is number 488
    // in that block, at byte 7808. 512 entries of 16 bytes fill one metadata block of 8192
    // exactly.
    const std::uint64_t pointer = _fragment_table + std::uint64_t{index / 512} * 8;
    if (pointer + 8 > _end || !_file->read_at(pointer, place, 8)) throw damaged();
    const std::uint64_t table = little_endian(place, 8);
    // A table made for this one lookup, starting at the very block the pointer names, hence block
    // 0 below.
    Metadata metadata(*_file, _compression, table, _end);
    const std::string entry = metadata.read(0, (index % 512) * 16, 16);
    const std::uint64_t start = little_endian(entry.data(), 8);
    const auto word = static_cast<std::uint32_t>(little_endian(entry.data() + 8, 4));
    const std::size_t stored = word & ~NOT_COMPRESSED;
    if (stored > _block_size || start + stored > _end) throw damaged();
    std::string raw(stored, '\0');
    if (!_file->read_at(start, raw.data(), stored)) throw damaged();
    if (word & NOT_COMPRESSED) return raw;
    std::string out;
    if (!decode_squash_block(_compression, raw, _block_size, out)) throw damaged();
    return out;
}

// The end of a file that has a fragment; data.fragment must be set. Many small files can share one
// fragment block, so the last one decoded is kept. The view points into it and holds only until a
// call for another fragment replaces it.
std::string_view SquashfsImage::fragment_tail(const FileData& data) {
    if (*data.fragment != _cached_fragment) {
        _fragment = _fragment_block(*data.fragment);
        // Set only after the block has decoded, so a failure leaves the old block and its number
        // matching.
        _cached_fragment = *data.fragment;
    }
    const std::uint64_t tail = data.size % _block_size;
    // A fragment block may decode to less than a full block, so the tail is checked against what
    // is really there.
    if (data.fragment_offset + tail > _fragment.size()) throw damaged();
    return std::string_view(_fragment).substr(data.fragment_offset, static_cast<std::size_t>(tail));
}

}  // namespace ok
