#include "readers/libarchive/libarchive_words.h"

#include <archive.h>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace ok {
namespace {

// The error number of a refusal our patches to libarchive make.
constexpr int REFUSED_BY_US = 0x4F4B;

struct Rule {
    std::string_view contains;  // in libarchive's text, lower case
    std::string_view words;
    ExtractionError::Kind kind = ExtractionError::Kind::other;
    bool damage = false;  // what a wrong password makes of data that has no check of its own
};

// The first rule that matches gives the words.
constexpr Rule RULES[] = {
    {"truncated", ENDS_EARLY, ExtractionError::Kind::cut_short},
    {"premature end", ENDS_EARLY, ExtractionError::Kind::cut_short},
    {"unexpected end", ENDS_EARLY, ExtractionError::Kind::cut_short},
    {"seek error", ENDS_EARLY, ExtractionError::Kind::cut_short},
    {"insufficient compressed data", ENDS_EARLY, ExtractionError::Kind::cut_short},
    // zlib's "no progress possible": its input ran out.
    {"decompression failed (-5)", ENDS_EARLY, ExtractionError::Kind::cut_short},
    {"encrypt", "it is password-protected."},
    {"passphrase", "it is password-protected."},
    {"crc", DAMAGED_DATA, ExtractionError::Kind::other, true},
    {"checksum", DAMAGED_DATA, ExtractionError::Kind::other, true},
    {"memory", "there is not enough memory to read it."},
    {"dictionary size is not supported",
     "it needs a larger dictionary than this program's RAR reader takes."},
    {"unsupported", "it is stored in a way this program cannot read."},
    {"unknown compression", "it is stored in a way this program cannot read."},
    {"unrecognized archive format",
     "it is not an archive of the kind its name says, or it is damaged."},
    {"decompression failed", "the data is damaged.", ExtractionError::Kind::other, true},
    {"invalid", "the data is damaged.", ExtractionError::Kind::other, true},
    {"bad ", "the data is damaged.", ExtractionError::Kind::other, true},
    {"damaged", "the data is damaged.", ExtractionError::Kind::other, true},
    {"corrupt", "the data is damaged.", ExtractionError::Kind::other, true},
    {"malformed", "the data is damaged.", ExtractionError::Kind::other, true},
};

std::string lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

}  // namespace

bool refused_by_us(archive* handle) { return archive_errno(handle) == REFUSED_BY_US; }

LibarchiveWords words_for(archive* handle, std::string_view without_reason) {
    const char* text = archive_error_string(handle);
    if (text == nullptr || *text == '\0') return {std::string(without_reason)};
    if (refused_by_us(handle)) {
        // (Whole sentences, though some of the patches' end without a stop.)
        std::string refusal = text;
        if (refusal.back() != '.') refusal += '.';
        return {refusal};
    }
    const std::string said = lower(text);
    for (const Rule& rule : RULES)
        if (said.find(rule.contains) != std::string::npos)
            return {std::string(rule.words), rule.kind, rule.damage};
    return {std::string(without_reason)};
}

}  // namespace ok
