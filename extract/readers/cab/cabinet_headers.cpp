/*
 * Parses one cabinet's headers into a Cabinet: where each block lies and what each file entry
 * says, without reading the packed data. read_cabinet_headers uses separate FieldReaders for three
 * places: the header with the folder table behind it, the block headers a folder points to, and
 * the file entries. A read that fails, or a block reaching past the file's end, ends in damaged().
 * The folder numbers of file entries are passed on unchecked, so a caller must test them before
 * indexing.
 */
#include "readers/cab/cabinet_headers.h"

#include <cstring>

#include "common/extraction_error.h"
#include "common/words.h"

namespace ok {
namespace {

constexpr std::uint16_t HAS_PREVIOUS = 0x0001;
constexpr std::uint16_t HAS_NEXT = 0x0002;
constexpr std::uint16_t HAS_RESERVE = 0x0004;

constexpr std::size_t MOST_NAME_BYTES =
    256;  // in the format's own words, a file's name or a cabinet's

[[noreturn]] void damaged() {
    throw ExtractionError(
        OK_WORDS("Extraction", "The archive cannot be read: its headers are damaged."));
}

// Reads the cabinet's fields one after another from `at`.
class FieldReader {
  public:
    // Keeps a reference, so the file must outlive the reader.
    FieldReader(const RandomAccessFile& file, std::uint64_t at) : _file(file), _at(at) {}

    std::uint64_t at() const { return _at; }
    void skip(std::uint64_t bytes) { _at += bytes; }

    // Fields are little-endian: the loop starts from the last byte, so 34 12 gives 0x1234. `bytes`
    // must be 1 to 4, the size of `raw` and of the result.
    std::uint32_t number(int bytes) {
        unsigned char raw[4] = {};
        if (!_file.read_at(_at, raw, static_cast<std::size_t>(bytes))) damaged();
        _at += static_cast<std::uint64_t>(bytes);
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | raw[i];
        return value;
    }

    // A text ended by a NUL, of at most MOST_NAME_BYTES bytes.
    std::string text() {
        // One byte more than the longest name, for its NUL. Near the end of the file fewer bytes
        // may come back, so the search covers just the `got` bytes read.
        char raw[MOST_NAME_BYTES + 1];
        const std::size_t got = _file.read_some_at(_at, raw, sizeof raw);
        const auto* end = static_cast<const char*>(std::memchr(raw, '\0', got));
        if (end == nullptr) damaged();
        std::string value(raw, static_cast<std::size_t>(end - raw));
        _at += value.size() + 1;
        return value;
    }

  private:
    const RandomAccessFile& _file;
    std::uint64_t _at;
};

}  // namespace

bool looks_like_cabinet(const RandomAccessFile& file) {
    char signature[4];
    return file.read_at(0, signature, sizeof signature) && std::memcmp(signature, "MSCF", 4) == 0;
}

Cabinet read_cabinet_headers(const RandomAccessFile& file, const std::filesystem::path& path) {
    Cabinet cabinet;
    cabinet.path = path;
    FieldReader header(file, 16);
    const std::uint32_t files_at = header.number(4);
    header.skip(6);  // (a reserved field, the format's version)
    const std::uint32_t folder_count = header.number(2);
    const std::uint32_t file_count = header.number(2);
    const std::uint32_t flags = header.number(2);
    cabinet.set_id = static_cast<std::uint16_t>(header.number(2));
    cabinet.index = static_cast<std::uint16_t>(header.number(2));
    std::uint32_t folder_reserve = 0;
    // The sizes of the reserved areas come first, then the header's own reserved bytes, then the
    // neighbours' names: each part is found only by passing the one before it.
    if ((flags & HAS_RESERVE) != 0) {
        const std::uint32_t header_reserve = header.number(2);
        folder_reserve = header.number(1);
        cabinet.block_reserve = static_cast<std::uint8_t>(header.number(1));
        header.skip(header_reserve);
    }
    if ((flags & HAS_PREVIOUS) != 0) {
        cabinet.has_previous = true;
        cabinet.previous = header.text();
        header.text();  // (the disk's label)
    }
    if ((flags & HAS_NEXT) != 0) {
        cabinet.has_next = true;
        cabinet.next = header.text();
        header.text();
    }

    std::uint64_t block_total = 0;  // (each takes 8 bytes at least: more lie)
    for (std::uint32_t f = 0; f < folder_count; ++f) {
        CabinetFolder folder;
        const std::uint64_t data_at = header.number(4);
        const std::uint32_t block_count = header.number(2);
        folder.compression = static_cast<std::uint16_t>(header.number(2));
        header.skip(folder_reserve);
        block_total += block_count;
        // Tested before the blocks are read, so a false count cannot start a long loop: in a file
        // of 800 bytes the folders may claim 100 blocks between them.
        if (block_total > file.size() / 8) damaged();
        // A reader of its own, since `header` must stay in the folder table for the next folder.
        FieldReader blocks(file, data_at);
        for (std::uint32_t b = 0; b < block_count; ++b) {
            CabinetBlock block;
            block.offset = blocks.at();
            blocks.skip(4);  // (its checksum)
            block.packed = static_cast<std::uint16_t>(blocks.number(2));
            block.plain = static_cast<std::uint16_t>(blocks.number(2));
            blocks.skip(cabinet.block_reserve + std::uint64_t{block.packed});
            // skip() checks nothing, so the block's end is compared here; ending exactly at the
            // file's end is allowed.
            if (blocks.at() > file.size()) damaged();
            folder.blocks.push_back(block);
        }
        cabinet.folders.push_back(std::move(folder));
    }

    FieldReader entries(file, files_at);
    for (std::uint32_t i = 0; i < file_count; ++i) {
        CabinetFile entry;
        entry.size = entries.number(4);
        entry.offset = entries.number(4);
        entry.folder = static_cast<std::uint16_t>(entries.number(2));
        entry.date = static_cast<std::uint16_t>(entries.number(2));
        entry.time = static_cast<std::uint16_t>(entries.number(2));
        entry.attributes = static_cast<std::uint16_t>(entries.number(2));
        entry.name = entries.text();
        cabinet.files.push_back(std::move(entry));
    }
    return cabinet;
}

}  // namespace ok
