#pragma once

#include <string>
#include <string_view>

#include "common/extraction_error.h"

struct archive;

namespace ok {

// What went wrong in libarchive, in our words: its own texts ("Seek error",
// "ZIP decompression failed (-5)") never reach the user. What kind it is
// too: an archive that ends early is told apart (a split set missing a
// part says which).
struct LibarchiveWords {
    std::string text;
    ExtractionError::Kind kind = ExtractionError::Kind::other;
    // Data that failed to decode or to match its checksum: under a password
    // that nothing checked, a wrong password does that too.
    bool damage = false;
};

// Our words for libarchive's last error on `handle`; `without_reason` when it
// gave none or none we know. The refusals of our own patches stand as they are.
LibarchiveWords words_for(archive* handle, std::string_view without_reason);

// Whether libarchive's last error on `handle` is a refusal of our patches.
bool refused_by_us(archive* handle);

}  // namespace ok
