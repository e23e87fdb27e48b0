#include "readers/zip/zip_directory_place.h"

#include <algorithm>
#include <vector>

#include "input/random_access_file.h"
#include "readers/zip/zip_bytes.h"

namespace ok {
namespace {

using namespace zip_bytes;

constexpr std::size_t END_RECORD = 22;
constexpr std::size_t ZIP64_LOCATOR = 20;
constexpr std::size_t ZIP64_END_RECORD = 56;

bool signature_at(const RandomAccessFile& file, std::uint64_t offset, std::uint32_t signature) {
    unsigned char bytes[4];
    return file.read_at(offset, bytes, sizeof bytes) && u32(bytes) == signature;
}

// The end record: the last one whose comment reaches the end of the file,
// else the last one whose comment fits (some tools append bytes after it).
std::optional<std::uint64_t> find_end_record(const RandomAccessFile& file,
                                             std::vector<unsigned char>& tail) {
    const std::uint64_t size = file.size();
    if (size < END_RECORD) return std::nullopt;
    const std::uint64_t span = std::min<std::uint64_t>(size, END_RECORD + 0xFFFF);
    tail.resize(static_cast<std::size_t>(span));
    if (!file.read_at(size - span, tail.data(), tail.size())) return std::nullopt;
    std::optional<std::size_t> fitting;
    for (std::size_t at = tail.size() - END_RECORD + 1; at-- > 0;) {
        if (u32(&tail[at]) != END_SIGNATURE) continue;
        const std::size_t reach = at + END_RECORD + u16(&tail[at + 20]);
        if (reach == tail.size()) return size - span + at;
        if (reach < tail.size() && !fitting) fitting = at;
    }
    if (fitting) return size - span + *fitting;
    return std::nullopt;
}

// `to` less `from` as a signed shift; nullopt when an offset is beyond any
// file, which the difference of two could then overflow.
std::optional<std::int64_t> difference(std::uint64_t to, std::uint64_t from) {
    constexpr std::uint64_t LARGEST = std::uint64_t{1} << 62;
    if (to > LARGEST || from > LARGEST) return std::nullopt;
    return static_cast<std::int64_t>(to) - static_cast<std::int64_t>(from);
}

}  // namespace

std::optional<std::uint64_t> disk_start(const std::vector<std::uint64_t>& disk_starts,
                                        std::uint64_t disk) {
    if (disk_starts.empty()) return disk == 0 ? std::optional<std::uint64_t>(0) : std::nullopt;
    if (disk >= disk_starts.size()) return std::nullopt;
    return disk_starts[static_cast<std::size_t>(disk)];
}

std::optional<ZipDirectoryPlace> find_zip_directory(const RandomAccessFile& file,
                                                    const std::vector<std::uint64_t>& disk_starts) {
    std::vector<unsigned char> tail;
    const std::optional<std::uint64_t> end = find_end_record(file, tail);
    if (!end) return std::nullopt;
    const unsigned char* record =
        &tail[static_cast<std::size_t>(*end - (file.size() - tail.size()))];
    // Offsets count from the start of the part (disk) they name.
    const std::optional<std::uint64_t> directory_disk = disk_start(disk_starts, u16(record + 6));
    if (!disk_start(disk_starts, u16(record + 4)) || !directory_disk) return std::nullopt;

    ZipDirectoryPlace place;
    place.count = u16(record + 10);
    std::uint64_t stated_size = u32(record + 12);
    std::uint64_t stated_offset = *directory_disk + u32(record + 16);
    place.limit = *end;
    place.stated_size_field = *end + 12;

    // A ZIP64 archive keeps the real values in its own end record, found
    // through the locator right before the classic one.
    unsigned char locator[ZIP64_LOCATOR];
    if (*end >= ZIP64_LOCATOR && file.read_at(*end - ZIP64_LOCATOR, locator, sizeof locator) &&
        u32(locator) == ZIP64_LOCATOR_SIGNATURE) {
        const std::optional<std::uint64_t> record_disk = disk_start(disk_starts, u32(locator + 4));
        if (!record_disk || (disk_starts.empty() && u32(locator + 16) > 1)) return std::nullopt;
        if (u64(locator + 8) > (std::uint64_t{1} << 62)) return std::nullopt;  // beyond any file
        const std::uint64_t stated_record = *record_disk + u64(locator + 8);
        // Where the record should be if nothing stands before the archive.
        const std::uint64_t expected = *end - ZIP64_LOCATOR - ZIP64_END_RECORD;
        std::uint64_t found = stated_record;
        if (!signature_at(file, found, ZIP64_END_SIGNATURE)) {
            if (*end < ZIP64_LOCATOR + ZIP64_END_RECORD ||
                !signature_at(file, expected, ZIP64_END_SIGNATURE))
                return std::nullopt;
            found = expected;
        }
        unsigned char zip64[ZIP64_END_RECORD];
        if (!file.read_at(found, zip64, sizeof zip64)) return std::nullopt;
        const std::optional<std::uint64_t> zip64_directory_disk =
            disk_start(disk_starts, u32(zip64 + 20));
        if (!disk_start(disk_starts, u32(zip64 + 16)) || !zip64_directory_disk) return std::nullopt;
        place.count = u64(zip64 + 32);
        stated_size = u64(zip64 + 40);
        place.stated_size_field = found + 40;
        place.stated_size_width = 8;
        if (u64(zip64 + 48) > (std::uint64_t{1} << 62)) return std::nullopt;  // beyond any file
        stated_offset = *zip64_directory_disk + u64(zip64 + 48);
        place.limit = found;
        const std::optional<std::int64_t> shift = difference(found, stated_record);
        if (!shift) return std::nullopt;
        place.shift = *shift;
    }

    place.stated_size = stated_size;
    if (place.count == 0) {
        place.offset = place.limit;
        return place;
    }
    // The stated place; else right before the end record, the stated size
    // back, which tells how many bytes stand before the archive.
    const std::optional<std::int64_t> unshifted = difference(stated_offset, 0);
    if (!unshifted) return std::nullopt;
    const std::int64_t stated = *unshifted + place.shift;
    if (stated >= 0 && static_cast<std::uint64_t>(stated) < place.limit &&
        signature_at(file, static_cast<std::uint64_t>(stated), ENTRY_SIGNATURE)) {
        place.offset = static_cast<std::uint64_t>(stated);
        return place;
    }
    if (stated_size <= place.limit &&
        signature_at(file, place.limit - stated_size, ENTRY_SIGNATURE)) {
        place.offset = place.limit - stated_size;
        place.shift = *difference(place.offset, stated_offset);
        place.corrected = true;
        return place;
    }
    return std::nullopt;
}

}  // namespace ok
