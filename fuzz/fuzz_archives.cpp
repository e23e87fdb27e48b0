// Arbitrary bytes through extract_archive as .zip, .7z or .rar (the first
// byte chooses): a clean failure or an extraction, nothing outside the
// destination, no link leading out.

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const extensions[] = {".zip", ".7z", ".rar"};
    ok::fuzzing::extract_and_check(data + 1, size - 1, extensions[data[0] % 3]);
    return 0;
}
