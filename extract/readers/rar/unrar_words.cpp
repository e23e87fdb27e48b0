/*
 * Turns a failure code of the UnRAR library into words for the user and a kind for the program. A
 * failed member takes its reason from unrar_why and its kind from unrar_kind, while
 * unrar_archive_failure builds the whole error for the archive's headers, falling back on those
 * two for codes it has no sentence for. A missing volume is recognised only when the code is
 * ERAR_EOPEN and a volume name came with it.
 */
#include "readers/rar/unrar_words.h"

#include "common/words.h"
#include "readers/rar/unrar_library.h"

namespace ok {

std::string unrar_why(int code, const std::string& missing_volume) {
    switch (code) {
        case ERAR_NO_MEMORY:
            return OK_WORDS("Extraction", "there is not enough memory to read it.");
        case ERAR_BAD_DATA:
            return damaged_data();
        case ERAR_UNKNOWN_FORMAT:
            return OK_WORDS("Extraction", "it is stored in a way this program cannot read.");
        // Without a volume name it is the archive itself that would not open.
        case ERAR_EOPEN:
            return missing_volume.empty()
                       ? OK_WORDS("Extraction", "the archive cannot be opened.")
                       : fill_in(OK_WORDS("Extraction", "its volume %1 is missing."),
                                 shown_name(missing_volume));
        case ERAR_EREAD:  // (reading past its end, as a damaged size asks)
            return OK_WORDS("Extraction", "the archive is cut short or damaged.");
        default:
            return OK_WORDS("Extraction", "the archive is damaged.");
    }
}

ExtractionError::Kind unrar_kind(int code, const std::string& missing_volume) {
    return code == ERAR_EOPEN && !missing_volume.empty() ? ExtractionError::Kind::cut_short
                                                         : ExtractionError::Kind::other;
}

ExtractionError unrar_archive_failure(int code, const std::string& previous,
                                      const std::string& missing_volume, bool cannot_ask) {
    // Tested first, so that a missing volume is named even when `cannot_ask` is set.
    if (code == ERAR_EOPEN && !missing_volume.empty())
        return ExtractionError(fill_in(OK_WORDS("Extraction",
                                                "The archive is split into volumes, "
                                                "and its volume %1 is missing."),
                                       shown_name(missing_volume)),
                               ExtractionError::Kind::cut_short);
    if (code == ERAR_MISSING_PASSWORD || cannot_ask)
        return ExtractionError(
            OK_WORDS("Extraction", "The archive is password-protected and cannot be extracted."));
    if (code == ERAR_BAD_ARCHIVE || code == ERAR_UNKNOWN_FORMAT)
        return ExtractionError(
            OK_WORDS("Extraction",
                     "The archive cannot be read: it is not an archive of the kind "
                     "its name says, or it is damaged."));
    // Reworded here because unrar_why would blame the data, and it is the headers that failed.
    const std::string why = code == ERAR_BAD_DATA
                                ? OK_WORDS("Extraction", "its headers are damaged.")
                                : unrar_why(code, missing_volume);
    // A missing volume has already returned above, so this comes out as `other`.
    const ExtractionError::Kind kind = unrar_kind(code, missing_volume);
    return archive_unreadable(previous, why, kind);
}

}  // namespace ok
