#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "patched_file_reader.h"
#include "scoped_utf8_locale.h"

struct archive;

namespace ok {

enum class ArchiveFormat { zip, seven_zip, rar };

// One member as the archive lists it, its names already in UTF-8.
struct Member {
    enum class Kind { file, folder, symlink, hardlink, other };
    Kind kind = Kind::file;
    std::string name;
    std::string link_target;            // symlink: where it points; hardlink: the member it shares
    std::optional<std::uint64_t> size;  // when the archive states it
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
    // Throws when the files are not a readable archive of `format`: one
    // file, or the volumes of a set in order. `block_size` is how much is
    // read at a time: small suits a pass over headers alone.
    LibarchiveSource(const std::vector<std::filesystem::path>& volumes, ArchiveFormat format,
                     std::size_t block_size = 64 * 1024);
    // One file read as if `patch` were written over it.
    LibarchiveSource(const std::filesystem::path& file, const BytePatch& patch, ArchiveFormat format,
                     std::size_t block_size = 64 * 1024);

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
    };
    void use_names(std::vector<KnownName> names) { _known_names = std::move(names); }
    ~LibarchiveSource();
    LibarchiveSource(const LibarchiveSource&) = delete;
    LibarchiveSource& operator=(const LibarchiveSource&) = delete;

    // Moves to the next member, skipping what is left of the current one's
    // data. False at the end of the archive.
    bool next(Member& member);

    // Reads the current member's data; 0 at its end. Throws naming `member`.
    std::size_t read(void* buffer, std::size_t size, const Member& member);

private:
    void _opened(int status);

    ScopedUtf8Locale _locale;  // first in, last out: names convert through it
    archive* _archive = nullptr;
    std::string _previous_name;  // names the place where a damaged archive breaks
    std::vector<KnownName> _known_names;
    std::size_t _member_index = 0;
};

// The members' names, learnt from the headers alone where the format allows
// (ZIP's central directory; RAR and solid 7z data is skipped).
std::vector<std::string> list_members(LibarchiveSource& source);

// How many members there are, learnt the same way, keeping no names.
std::uint64_t count_members(LibarchiveSource& source);

}  // namespace ok
