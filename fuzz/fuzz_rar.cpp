// Arbitrary bytes as a RAR archive, extracted and then listed: the RAR
// reader's two passes (members' data through the library's test, and
// headers alone). A clean failure or an extraction, nothing outside the
// destination, no link leading out, and every pass ends.

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ok::fuzzing::extract_and_check(data, size, ".rar");
    try {
        ok::list_archive(ok::fuzzing::saved_input(".rar").string(), [](const ok::Member&) {});
    } catch (const ok::ExtractionError&) {
    }
    return 0;
}
