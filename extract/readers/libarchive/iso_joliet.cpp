#include "readers/libarchive/iso_joliet.h"

#include <cstdint>
#include <cstring>

#include "input/random_access_file.h"

namespace ok {

bool iso_has_joliet(const RandomAccessFile& file) {
    // The volume descriptors follow the 16 system sectors, one per sector,
    // up to a terminator (type 255); a supplementary one (type 2) whose
    // escape sequence names UCS-2 level 1, 2 or 3 is Joliet's.
    constexpr std::uint64_t SECTOR = 2048;
    constexpr int MOST_DESCRIPTORS = 32;
    for (int index = 0; index < MOST_DESCRIPTORS; ++index) {
        unsigned char descriptor[91];
        if (!file.read_at((16 + static_cast<std::uint64_t>(index)) * SECTOR, descriptor,
                          sizeof descriptor) ||
            std::memcmp(descriptor + 1, "CD001", 5) != 0 || descriptor[0] == 255)
            return false;
        if (descriptor[0] == 2 && descriptor[88] == '%' && descriptor[89] == '/' &&
            (descriptor[90] == '@' || descriptor[90] == 'C' || descriptor[90] == 'E'))
            return true;
    }
    return false;
}

}  // namespace ok
