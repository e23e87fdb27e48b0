#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libarchive/decoded_stream.h"
#include "libarchive/file_callbacks.h"
#include "libarchive/scoped_utf8_locale.h"

struct archive;

namespace ok {

// The libarchive readers a source turns on.
enum class ArchiveFormat {
    zip,
    zip_streamed,       // ZIP read from one local header to the next (a split archive's offsets count per part)
    seven_zip,
    rar,                // RAR4 and RAR5
    archive,            // tar, cpio, ISO 9660, CAB, LHA and XAR, with any compression
    compressed_file,    // one compressed file (gzip, bzip2, xz, Zstandard, LZ4, LZMA, lzip, compress)
};

// One member as the archive lists it, its names already in UTF-8.
struct Member {
    enum class Kind { file, folder, symlink, hardlink, other };
    Kind kind = Kind::file;
    std::string name;
    std::string link_target;            // symlink: where it points; hardlink: the member it shares
    std::optional<std::uint64_t> size;  // when the archive states it
    // The bytes the archive stores for it, when fewer than its size: a
    // sparse file, whose holes read as zeros and take no room on disk.
    std::optional<std::uint64_t> stored_size;
    std::optional<std::uint32_t> crc32; // when we read it from the archive's directory ourselves
    unsigned permissions = 0;           // the rwx bits as stored
    std::optional<std::int64_t> modified_seconds;
    std::uint32_t modified_nanoseconds = 0;
    bool encrypted = false;
};

// Reads one archive through libarchive, member by member, with names decoded
// to UTF-8 whatever the process locale is. Failures are ExtractionErrors
// carrying libarchive's own text.
class LibarchiveSource {
public:
    // Throws when `file` is not a readable archive of `format`. `block_size`
    // is how much is read at a time; `patch`, bytes read in place of the
    // file's own (see file_callbacks.h).
    LibarchiveSource(std::shared_ptr<const RandomAccessFile> file, ArchiveFormat format,
                     std::size_t block_size = 64 * 1024, const std::optional<BytePatch>& patch = std::nullopt);
    // The same, reading the plain bytes `stream` decodes (see decoded_stream.h).
    LibarchiveSource(std::unique_ptr<DecodedStream> stream, ArchiveFormat format);

    // Names to use in place of libarchive's, in the order libarchive gives
    // the members: each one is taken when the member's ASCII letters and
    // size match, so a list that went out of step is never believed. (A
    // name holding a NUL matches up to it: libarchive's copy ends there, and
    // the whole name is what the path gate must see.)
    struct KnownName {
        std::string raw;   // as stored
        std::string name;  // decoded
        std::uint64_t size = 0;
        std::uint32_t crc32 = 0;
        // The directory says it is a symbolic link: read from one local
        // header to the next, libarchive sees a file holding the target.
        bool symlink = false;
    };
    void use_names(std::vector<KnownName> names) { _known_names = std::move(names); }
    // Every member gets `name` (a single compressed file, whose stream
    // itself has none).
    void name_every_member(std::string name) { _every_name = std::move(name); }
    ~LibarchiveSource();
    LibarchiveSource(const LibarchiveSource&) = delete;
    LibarchiveSource& operator=(const LibarchiveSource&) = delete;

    // Moves to the next member, skipping what is left of the current one's
    // data. False at the end of the archive.
    bool next(Member& member);

    // Reads the current member's data; 0 at its end. Throws naming `member`.
    std::size_t read(void* buffer, std::size_t size, const Member& member);

    // One piece of the current member's data, at `offset` in the member; a
    // sparse file's holes lie between its pieces. Valid until the next call.
    struct Piece {
        const char* data = nullptr;
        std::size_t size = 0;
        std::uint64_t offset = 0;
    };
    // The next piece; false at the member's end, where `piece.offset` is
    // where the archive says the member ends (past the last piece when the
    // file ends in a hole). Throws naming `member`. Not to be mixed with
    // read() on one member.
    bool read_piece(Piece& piece, const Member& member);

    // How many of the archive's bytes have been read so far (some twice:
    // compare with its size knowing that).
    std::uint64_t bytes_read() const;

private:
    void _opened(int status);

    ScopedUtf8Locale _locale;  // first in, last out: names convert through it
    archive* _archive = nullptr;
    std::string _previous_name;  // names the place where a damaged archive breaks
    std::vector<KnownName> _known_names;
    std::optional<std::string> _every_name;
    std::size_t _member_index = 0;
    std::uint64_t _delivered = 0;  // bytes handed to libarchive
    const DecodedStream* _stream = nullptr;  // when reading one (libarchive owns it)
};

}  // namespace ok
