/*
 * Compares incoming data with a file already on disk, one STEP at a time, and can replay the
 * matching start into another file. open resets the state, matches advances `_agreed` piece by
 * piece, and copy_agreed_into rereads that many bytes from the beginning.
 */
#include "writing/same_bytes_check.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/words.h"
#include "writing/destination_folder.h"

namespace ok {
namespace {

constexpr std::size_t STEP = 256u << 10;

}  // namespace

bool SameBytesCheck::open(const std::filesystem::path& file) {
    _file.close();
    _file.clear();
    _file.open(file, std::ios::binary);
    _agreed = 0;
    return _file.is_open();
}

bool SameBytesCheck::matches(std::uint64_t offset, const char* data, std::size_t size) {
    if (!_file.is_open() || offset != _agreed) return false;
    std::vector<char> held(std::min(size, STEP));
    for (std::size_t done = 0; done < size;) {
        const std::size_t now = std::min(size - done, held.size());
        if (!_file.read(held.data(), static_cast<std::streamsize>(now)) ||
            std::memcmp(held.data(), data + done, now) != 0)
            return false;
        done += now;
    }
    // A 600 KiB piece is compared as 256, 256 and 88 KiB; if the last differs, none of the 600 is
    // counted. The read position has moved by then, so comparing again needs a new open.
    _agreed += size;  // (whole pieces only: the one that differs is written whole)
    return true;
}

void SameBytesCheck::copy_agreed_into(OutputFile& into) {
    // A read that hit the end leaves failure bits set, and seekg would fail with them.
    _file.clear();
    _file.seekg(0);
    std::vector<char> held(STEP);
    for (std::uint64_t done = 0; done < _agreed;) {
        const auto now = static_cast<std::size_t>(std::min<std::uint64_t>(_agreed - done, STEP));
        if (!_file.read(held.data(), static_cast<std::streamsize>(now)))
            throw ExtractionError(
                fill_in(OK_WORDS("Disk",
                                 "Cannot read the file %1 that stands in the member's "
                                 "place."),
                        shown_name(utf8_from_path(into.path().filename()))));
        into.write(held.data(), now);
        done += now;
    }
}

}  // namespace ok
