// Builds without libarchive: every reader but SZIP's says what is missing.

#include "extraction_error.h"
#include "readers.h"

namespace ok::detail {
namespace {

// `format` lands twice in the sentence, before "reader" and before "extraction", so it has to read
// well in both: "ZIP" gives "The ZIP reader (libarchive) is required for ZIP extraction."
[[noreturn]] void unavailable(const char* format) {
    throw ExtractionError(std::string("The ") + format + " reader (libarchive) is required for " + format +
                          " extraction.\nInstall a build of OmbrelKastavel made with libarchive.");
}

}  // namespace

// The parameters stay unnamed since nothing reads them: the throw comes before a destination
// folder is made or progress is reported.
void _extract_zip(const ArchiveInput&, const std::string&, const ProgressCallback&) { unavailable("ZIP"); }
void _extract_7z(const ArchiveInput&, const std::string&, const ProgressCallback&) { unavailable("7z"); }
void _extract_rar(const ArchiveInput&, const std::string&, const ProgressCallback&) { unavailable("RAR"); }
void _extract_libarchive(const ArchiveInput&, const std::string&, const ProgressCallback&) { unavailable("archive"); }
void _extract_compressed_file(const ArchiveInput&, const std::string&, const ProgressCallback&) {
    unavailable("decompression");
}

}  // namespace ok::detail
