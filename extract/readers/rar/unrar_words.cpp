#include "readers/rar/unrar_words.h"

#include "readers/rar/unrar_library.h"

namespace ok {

std::string unrar_why(int code, const std::string& missing_volume) {
    switch (code) {
        case ERAR_NO_MEMORY:
            return "there is not enough memory to read it.";
        case ERAR_BAD_DATA:
            return std::string(DAMAGED_DATA);
        case ERAR_UNKNOWN_FORMAT:
            return "it is stored in a way this program cannot read.";
        case ERAR_EOPEN:
            return missing_volume.empty()
                       ? "the archive cannot be opened."
                       : "its volume " + shown_name(missing_volume) + " is missing.";
        case ERAR_EREAD:  // (reading past its end, as a damaged size asks)
            return "the archive is cut short or damaged.";
        default:
            return "the archive is damaged.";
    }
}

ExtractionError::Kind unrar_kind(int code, const std::string& missing_volume) {
    return code == ERAR_EOPEN && !missing_volume.empty() ? ExtractionError::Kind::cut_short
                                                         : ExtractionError::Kind::other;
}

ExtractionError unrar_archive_failure(int code, const std::string& previous,
                                      const std::string& missing_volume, bool cannot_ask) {
    if (code == ERAR_EOPEN && !missing_volume.empty())
        return ExtractionError("The archive is split into volumes, and its volume " +
                                   shown_name(missing_volume) + " is missing.",
                               ExtractionError::Kind::cut_short);
    if (code == ERAR_MISSING_PASSWORD || cannot_ask)
        return ExtractionError("The archive is password-protected and cannot be extracted.");
    if (code == ERAR_BAD_ARCHIVE || code == ERAR_UNKNOWN_FORMAT)
        return ExtractionError(
            "The archive cannot be read: it is not an archive of the kind its name says, "
            "or it is damaged.");
    const std::string why =
        code == ERAR_BAD_DATA ? "its headers are damaged." : unrar_why(code, missing_volume);
    const ExtractionError::Kind kind = unrar_kind(code, missing_volume);
    if (previous.empty()) return ExtractionError("The archive cannot be read: " + why, kind);
    return ExtractionError("The archive is damaged after " + shown_name(previous) + ": " + why,
                           kind);
}

}  // namespace ok
