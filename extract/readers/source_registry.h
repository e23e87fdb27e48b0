#pragma once

// The readers, each registered once under the name the format table gives
// it (formats/formats.h): the table's row names its source, the source's
// file registers it, and nothing else names either.

#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "readers/member_source.h"

namespace ok {

class MemberPick;
class Passwords;

// What a reader is given to read.
struct ArchiveInput {
    std::filesystem::path path;  // as the user gave it
    std::vector<std::filesystem::path>
        parts;  // the path itself, or the parts of its plain split set (name.7z.001 …)
    std::string_view extension;      // the table's extension it matched (".tar.gz")
    std::string part_suffix;         // the name's part number (".001", ".z01", ".r00"), if any
    std::string stem;                // the file name less that extension and any part number
    std::stop_token stop;            // checked between pieces (see stop_check.h)
    Passwords* passwords = nullptr;  // for encrypted members; none: they are refused
    // The members wanted, when not all (the loop passes over the others):
    // a reader that decodes ahead leaves the others alone.
    const MemberPick* pick = nullptr;
};

// Opens the archive for a pass of the kind `reading` says. Throws
// ExtractionError when it is not an archive of the source's kind (having
// made nothing).
using SourceOpener = std::unique_ptr<MemberSource> (*)(const ArchiveInput& input, Reading reading);

// Registers `opener` under `name` while the program starts: a source file
// holds one of these (or one per family it reads).
class SourceRegistration {
  public:
    SourceRegistration(std::string_view name, SourceOpener opener);
};

// The source registered under `name`; nullptr when there is none.
SourceOpener source_named(std::string_view name);

}  // namespace ok
