#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace ok {

// progress(done, total, name): how far the extraction is, done of total:
// entries finished of all of them where the reader knows the entries ahead
// (SZIP, ZIP), else bytes of the archive read of its size; name is the entry
// being written or "Complete" at the end. Called on the extracting thread;
// the reader waits for it to return.
using ProgressCallback =
    std::function<void(std::uint64_t done, std::uint64_t total, const std::string& name)>;

// How an extraction goes beyond the archive and its destination.
struct ExtractionOptions {
    // Asked to stop, the extraction ends within a piece of data (a read
    // buffer, a member): the member being written is removed when it was
    // new, or left as it was when it was to be replaced; every complete
    // member stays; no temporary file of ours is left. It then throws
    // ExtractionStopped.
    std::stop_token stop;
    // "Extract to folder": when `dest` did not exist before and everything
    // the archive holds lies in one folder of `dest`'s own name (photos.zip
    // holding photos/…), that level is not repeated: photos/… rather than
    // photos/photos/…. Not when anything else stands at the top, the
    // extraction failed or stopped, or a link would then lead outside.
    bool no_doubled_folder = false;
};

// The extraction ended because it was asked to (not a failure).
class ExtractionStopped : public std::exception {
public:
    const char* what() const noexcept override { return "The extraction was stopped."; }
};

// Extracts the archive at `src` (UTF-8 path) below the folder `dest`, choosing
// the reader by the file's extension, any letter case, as the format table
// says (formats.h); a part of a split set extracts the whole set. Nothing is
// ever written outside `dest`. Throws ExtractionError whose text is for the
// user; what was written before a failure stays on disk. Throws
// ExtractionStopped when `options.stop` asked it to stop.
void extract_archive(const std::string& src, const std::string& dest, const ProgressCallback& progress = {},
                     const ExtractionOptions& options = {});

// The default destination for an archive: its own folder for mode "here",
// otherwise a sub-folder named after the archive less the extension it is
// known by (backup.tar.gz gives backup, notes.txt.gz gives notes.txt).
// Written with the platform's separator; never fails and never touches the
// file system.
std::string guess_extract_dir(const std::string& archive_path, const std::string& mode = "subdir");

// The file name's last suffix: from its last dot to its end, folded to lower
// case; empty when there is no dot or the only dot leads. The unsupported-
// format text names it.
std::string archive_extension(const std::string& archive_path);

}  // namespace ok
