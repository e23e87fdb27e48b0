/*
 * Detects a 7z file that was cut short by comparing the extent its start header declares with the
 * file's real size.
 */
#include "readers/libarchive/seven_zip_end.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "common/extraction_error.h"
#include "input/random_access_file.h"

namespace ok {
namespace {

constexpr std::array<unsigned char, 6> SIGNATURE = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
constexpr std::uint64_t START_HEADER_SIZE = 32;

std::uint64_t little_endian_64(const unsigned char* bytes) {
    std::uint64_t value = 0;
    // Starts from the highest byte, so the bytes 01 02 followed by six zeros give 0x0201.
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

void check_seven_zip_end(const RandomAccessFile& file) {
    std::array<unsigned char, START_HEADER_SIZE> start{};
    const bool whole_start = file.read_at(0, start.data(), start.size());
    // Compares only the bytes the file has: a three-byte file holding "7z" and 0xBC still matches
    // and is reported as cut short below.
    const bool signed_as_7z =
        std::memcmp(start.data(), SIGNATURE.data(), std::min<std::uint64_t>(file.size(), 6)) == 0;
    // Not a 7z archive at all: libarchive's reading says so.
    if (!signed_as_7z) return;
    if (!whole_start) throw ExtractionError(archive_ends_early(), ExtractionError::Kind::cut_short);
    // The header's offset (after the start header) and size.
    const std::uint64_t offset = little_endian_64(&start[12]);
    const std::uint64_t size = little_endian_64(&start[20]);
    const std::uint64_t room = file.size() - START_HEADER_SIZE;
    // Subtracts because offset + size could wrap around. In a 100-byte file room is 68: offset 60
    // passes with size 8 and throws with 9.
    if (offset > room || size > room - offset)
        throw ExtractionError(archive_ends_early(), ExtractionError::Kind::cut_short);
}

}  // namespace ok
