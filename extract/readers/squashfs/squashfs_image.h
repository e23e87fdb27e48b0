#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "input/random_access_file.h"
#include "readers/member_source.h"
#include "readers/squashfs/squashfs_blocks.h"

namespace ok {

// A SquashFS image (version 4, the one every tool of the last fifteen
// years writes): its superblock, its tables of metadata, and the files
// and folders its directory tree holds.
class SquashfsImage {
  public:
    // A file's data: full blocks, then perhaps the tail in a fragment.
    struct FileData {
        std::uint64_t size = 0;
        std::uint64_t blocks_start = 0;
        std::uint64_t blocks = 0;
        std::optional<std::uint32_t> fragment;  // the fragment holding the tail
        std::uint32_t fragment_offset = 0;
        // Where the list of the blocks' sizes goes on, in the inode table.
        std::uint64_t list_block = 0;
        std::size_t list_offset = 0;
    };
    // One entry of the tree, in the order a walk from the root meets it
    // (a folder before what it holds).
    struct Entry {
        Member member;
        std::uint64_t inode = 0;  // where its inode lies (a reference into the inode table)
    };

    // Reads the superblock and walks the directory tree. Throws
    // ExtractionError when the file is no image or its tables do not hold
    // together.
    explicit SquashfsImage(std::shared_ptr<const RandomAccessFile> file);

    const std::vector<Entry>& entries() const { return _entries; }
    std::uint32_t block_size() const { return _block_size; }

    // The data of the file entry whose inode is at `inode`.
    FileData file_data(std::uint64_t inode);
    // The sizes of the next `count` blocks of `data`, as stored (bit 24:
    // not compressed), read on from where the last call ended.
    std::vector<std::uint32_t> next_block_sizes(FileData& data, std::size_t count);
    // Block number `index` of `data`, stored in `stored` bytes at `at` in
    // the image, decoded: `block_size` bytes but for the last. Throws
    // ExtractionError.
    void read_block(const FileData& data, std::uint64_t index, std::uint32_t stored,
                    std::uint64_t at, std::string& out);
    // The tail of `data` from its fragment.
    std::string_view fragment_tail(const FileData& data);

  private:
    class Metadata;
    struct Inode;
    Inode _inode(std::uint64_t reference);
    void _walk(const Inode& folder, const std::string& path, int depth);
    std::string _fragment_block(std::uint32_t index);

    std::shared_ptr<const RandomAccessFile> _file;
    SquashCompression _compression = SquashCompression::gzip;
    std::uint32_t _block_size = 0;
    std::uint32_t _fragment_count = 0;
    std::uint64_t _inode_table = 0;
    std::uint64_t _directory_table = 0;
    std::uint64_t _fragment_table = 0;
    std::uint64_t _end = 0;  // of the image's bytes
    std::shared_ptr<Metadata> _inodes;
    std::shared_ptr<Metadata> _directories;
    std::vector<Entry> _entries;
    std::map<std::uint32_t, std::string> _linked;  // inode number → first path, of files with links
    std::set<std::uint64_t> _walked_folders;       // the folders' inodes, each walked once
    std::uint32_t _cached_fragment = UINT32_MAX;
    std::string _fragment;
};

}  // namespace ok
