#pragma once

// The extraction core's public face: what the windows and the command line
// call. Synchronous; the caller picks the thread.

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "common/extraction_error.h"
#include "common/member_pick.h"
#include "common/passwords.h"
#include "loop/extraction_loop.h"
#include "readers/member_source.h"
#include "writing/conflicts.h"

namespace ok {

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
    // The run's passwords, for encrypted members (see passwords.h); without
    // them, an encrypted member fails as password-protected.
    Passwords* passwords = nullptr;
    // Only these members (see member_pick.h), each landing under its own
    // name; the lone-folder rule above does not apply to them. Formats
    // that can go straight to a member's data (ZIP, ISO, 7z outside a
    // solid block) read no more than the picked members need.
    const MemberPick* pick = nullptr;
    // A member whose place is taken by a file, link or folder: replaced,
    // skipped, kept beside it as "name (2).ext", or asked (see
    // writing/conflicts.h); never replaced unasked by default. A file that
    // holds exactly the member's bytes already is no conflict: it stays.
    // Two members of the archive that land on one file are a conflict too.
    ConflictPolicy on_conflict = ConflictPolicy::skip;
    ConflictQuestion ask_conflict = {};
};

// Extracts the archive at `src` (UTF-8 path) below the folder `dest`, choosing
// the reader by the file's extension, any letter case, as the format table
// says (formats/formats.h); a part of a split set extracts the whole set.
// Nothing is ever written outside `dest`. Throws ExtractionError whose text is
// for the user; a member that fails is taken back and the pass goes on past
// it where the format allows, the failures told together at the end (see
// ExtractionError::failed_members). Throws ExtractionStopped when
// `options.stop` asked it to stop, or the user chose to stop at a conflict.
void extract_archive(const std::string& src, const std::string& dest,
                     const ProgressCallback& progress = {}, const ExtractionOptions& options = {});

// Decodes and checks every member of the archive at `src` in one pass,
// writing nothing anywhere. Throws ExtractionError naming what fails (the
// member and why), as extract_archive would.
void test_archive(const std::string& src, const ProgressCallback& progress = {},
                  const std::stop_token& stop = {}, Passwords* passwords = nullptr);

// Hands every member of the archive at `src` to `each`, in the archive's
// order, in one pass that decodes no data where the format allows. Throws
// ExtractionError.
// An archive whose names are encrypted asks `passwords` (none: it fails).
void list_archive(const std::string& src, const std::function<void(const Member&)>& each,
                  const std::stop_token& stop = {}, Passwords* passwords = nullptr);

// Where an extraction goes, as the windows and the command line name it:
// beside the archive, in a sub-folder named after it, or in a folder the
// user chose (the main window's own; to the rule below, a sub-folder).
inline constexpr std::string_view MODE_HERE = "here";
inline constexpr std::string_view MODE_SUBFOLDER = "subdir";
inline constexpr std::string_view MODE_CUSTOM = "custom";

// The default destination for an archive: its own folder for mode "here",
// otherwise a sub-folder named after the archive less the extension it is
// known by (backup.tar.gz gives backup, notes.txt.gz gives notes.txt).
// Written with the platform's separator; never fails and never touches the
// file system.
std::string guess_extract_dir(const std::string& archive_path,
                              std::string_view mode = MODE_SUBFOLDER);

// The file name's last suffix: from its last dot to its end, folded to lower
// case; empty when there is no dot or the only dot leads. The unsupported-
// format text names it.
std::string archive_extension(const std::string& archive_path);

}  // namespace ok
