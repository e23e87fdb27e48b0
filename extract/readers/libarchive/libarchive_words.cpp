#include "readers/libarchive/libarchive_words.h"

#include <archive.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "common/words.h"

namespace ok {
namespace {

// The error number of a refusal our patches to libarchive make.
constexpr int REFUSED_BY_US = 0x4F4B;

struct Rule {
    std::string_view contains;  // in libarchive's text, lower case
    const char* words;          // marked for translation in "Extraction"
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
    {"encrypt", OK_MARKED("Extraction", "it is password-protected.")},
    {"passphrase", OK_MARKED("Extraction", "it is password-protected.")},
    {"crc", DAMAGED_DATA, ExtractionError::Kind::other, true},
    {"checksum", DAMAGED_DATA, ExtractionError::Kind::other, true},
    {"memory", OK_MARKED("Extraction", "there is not enough memory to read it.")},
    {"dictionary size is not supported",
     OK_MARKED("Extraction", "it needs a larger dictionary than this program's RAR reader takes.")},
    {"unsupported", OK_MARKED("Extraction", "it is stored in a way this program cannot read.")},
    {"unknown compression",
     OK_MARKED("Extraction", "it is stored in a way this program cannot read.")},
    {"unrecognized archive format",
     OK_MARKED("Extraction", "it is not an archive of the kind its name says, or it is damaged.")},
    {"decompression failed", OK_MARKED("Extraction", "the data is damaged."),
     ExtractionError::Kind::other, true},
    {"invalid", OK_MARKED("Extraction", "the data is damaged."), ExtractionError::Kind::other,
     true},
    {"bad ", OK_MARKED("Extraction", "the data is damaged."), ExtractionError::Kind::other, true},
    {"damaged", OK_MARKED("Extraction", "the data is damaged."), ExtractionError::Kind::other,
     true},
    {"corrupt", OK_MARKED("Extraction", "the data is damaged."), ExtractionError::Kind::other,
     true},
    {"malformed", OK_MARKED("Extraction", "the data is damaged."), ExtractionError::Kind::other,
     true},
};

// The patches' refusals that say no number, in the user's language (the
// ones that do stay as they are).
std::string translated_refusal(const std::string& refusal) {
    static constexpr const char* KNOWN[] = {
        OK_MARKED("Extraction",
                  "Refused to extract a member whose name holds a NUL character: the name would "
                  "be cut short there, and another file than the one stored would be written."),
        OK_MARKED("Extraction",
                  "The archive lists more than 2,000,000 members, more than any real archive "
                  "holds; it is not read."),
        OK_MARKED("Extraction",
                  "The disc image lists more than 500,000 files and folders, more than can be "
                  "read within its memory bound."),
    };
    for (const char* known : KNOWN)
        if (refusal == known) return translated("Extraction", known);
    return refusal;
}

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
        return {translated_refusal(refusal)};
    }
    const std::string said = lower(text);
    for (const Rule& rule : RULES)
        if (said.find(rule.contains) != std::string::npos)
            return {translated("Extraction", rule.words), rule.kind, rule.damage};
    return {std::string(without_reason)};
}

}  // namespace ok
