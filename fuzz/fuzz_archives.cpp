// Arbitrary bytes through extract_archive under any extension of the format
// table but .szip (which has a target of its own), the first byte choosing:
// 0 .zip, 1 .7z, 2 .rar, then the others in the table's order, and the
// first part of a split set. A clean failure or an extraction, nothing
// outside the destination, no link leading out.

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::vector<std::string> choices = ok::fuzzing::archive_extensions();
    ok::fuzzing::extract_and_check(data + 1, size - 1, choices[data[0] % choices.size()]);
    return 0;
}
