#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ok {

class RandomAccessFile;

// One member as the ZIP central directory describes it.
struct ZipMember {
    std::string name;  // decoded to UTF-8
    std::uint16_t method = 0;
    std::uint32_t crc32 = 0;
    std::uint64_t compressed_size = 0;
    std::uint64_t size = 0;
    std::uint64_t local_header_offset = 0;
    unsigned permissions = 0;  // rwx bits when a Unix zipper stored them, else 0
    std::int64_t modified_seconds = 0;
    bool folder = false;
};

// Reads the central directory of a plain ZIP archive: one disk, no ZIP64,
// no encryption, stored or deflated members, no links. Anything else (or a
// directory that does not add up) gives nullopt, and the archive is left to
// the general reader, which knows every variant and reports damage itself.
std::optional<std::vector<ZipMember>> read_plain_zip_directory(RandomAccessFile& file);

// Where a member's data starts, from its local header. Throws
// ExtractionError naming the member when the header is missing or damaged.
std::uint64_t zip_data_offset(const RandomAccessFile& file, const ZipMember& member);

}  // namespace ok
