#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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
    // Throws when the file is not a readable archive of `format`. `block_size`
    // is how much is read at a time: small suits a pass over headers alone.
    LibarchiveSource(const std::filesystem::path& path, ArchiveFormat format,
                     std::size_t block_size = 64 * 1024);
    ~LibarchiveSource();
    LibarchiveSource(const LibarchiveSource&) = delete;
    LibarchiveSource& operator=(const LibarchiveSource&) = delete;

    // Moves to the next member, skipping what is left of the current one's
    // data. False at the end of the archive.
    bool next(Member& member);

    // Reads the current member's data; 0 at its end. Throws naming `member`.
    std::size_t read(void* buffer, std::size_t size, const Member& member);

private:
    ScopedUtf8Locale _locale;  // first in, last out: names convert through it
    archive* _archive = nullptr;
    std::string _previous_name;  // names the place where a damaged archive breaks
};

// The number of members, learnt from the headers alone where the format
// allows (ZIP's central directory; RAR and solid 7z data is skipped).
std::uint64_t count_members(const std::filesystem::path& path, ArchiveFormat format);

}  // namespace ok
