#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ok {

class RandomAccessFile;

// Where an archive's central directory stands, as found.
struct ZipDirectoryPlace {
    std::uint64_t offset = 0;  // its first record
    std::uint64_t limit = 0;   // it ends here at the latest: the end record after it
    std::uint64_t count = 0;   // records it holds
    // Added to every stored offset: the bytes before the archive proper (a
    // self-extractor stub), or less when the offsets count bytes no longer there.
    std::int64_t shift = 0;
    // Found by correcting the end record's offset: believed only when its
    // records end right at the end record (else it may be a decoy).
    bool corrected = false;
    std::uint64_t stated_size = 0;  // the directory size the end record states
    std::uint64_t stated_size_field =
        0;  // where in the file that field is (in the ZIP64 end record when there is one)
    unsigned stated_size_width = 4;  // its width in bytes
};

// Finds the central directory from the end record (and the ZIP64 end record
// when the archive has one). When the stated offset does not lead to a
// directory, the directory is looked for right before the end record, and
// the difference is taken as bytes placed before the archive. An archive
// split by Info-ZIP (`disk_starts`: where each part starts in `file`, the
// parts laid end to end) has its offsets counted from the part they name;
// without parts, an archive that names another disk is not read. nullopt
// when there is no end record, a disk is unknown, no directory is found, or
// the offsets are beyond any file.
std::optional<ZipDirectoryPlace> find_zip_directory(
    const RandomAccessFile& file, const std::vector<std::uint64_t>& disk_starts = {});

// Where the part (disk) `disk` starts; nullopt when there is no such part.
std::optional<std::uint64_t> disk_start(const std::vector<std::uint64_t>& disk_starts,
                                        std::uint64_t disk);

}  // namespace ok
