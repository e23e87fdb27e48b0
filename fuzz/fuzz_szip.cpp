// Arbitrary bytes as a .szip file: the reader must fail cleanly or extract,
// keep everything inside the destination, and never write more bytes than
// the archive holds (the format stores data as it is).

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uintmax_t written = ok::fuzzing::extract_and_check(data, size, ".szip");
    if (written > size) ok::fuzzing::broken("more bytes written than the archive holds");
    return 0;
}
