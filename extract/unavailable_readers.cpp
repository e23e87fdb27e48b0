// Builds without libarchive: the ZIP, 7z and RAR readers say what is missing.

#include "extraction_error.h"
#include "readers.h"

namespace ok::detail {

void _extract_zip(const std::string&, const std::string&, const ProgressCallback&) {
    throw ExtractionError(
        "The ZIP reader (libarchive) is required for ZIP extraction.\n"
        "Install a build of OmbrelKastavel made with libarchive.");
}

void _extract_7z(const std::string&, const std::string&, const ProgressCallback&) {
    throw ExtractionError(
        "The 7z reader (libarchive) is required for 7-zip extraction.\n"
        "Install a build of OmbrelKastavel made with libarchive.");
}

void _extract_rar(const std::string&, const std::string&, const ProgressCallback&) {
    throw ExtractionError(
        "The RAR reader (libarchive) is required for RAR extraction.\n"
        "Install a build of OmbrelKastavel made with libarchive.");
}

}  // namespace ok::detail
