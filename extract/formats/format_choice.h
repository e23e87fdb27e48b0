#pragma once

#include <optional>
#include <string_view>

#include "formats/formats.h"
#include "formats/signatures.h"

namespace ok {

// The format an archive is read as, and how much of its file name the
// name's own extension takes (what is left names the folder and a single
// compressed file's member).
struct ChosenFormat {
    FormatMatch match;
    std::size_t named_suffix = 0;
};

// Decides by the content first: `named` (what the file name says, see
// format_of) where the content agrees with it or tells nothing (a format
// with no signature, a file that is no archive: the name's reader then
// says so), else the content's format. A compressed stream is a
// compressed tar when the name says a tar of any compressor (decoded with
// the content's), else one compressed file. A part of a split set goes by
// its name alone: the names tell which files belong together.
std::optional<ChosenFormat> choose_format(const std::optional<FormatMatch>& named, Content content);

}  // namespace ok
