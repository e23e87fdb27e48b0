#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/extraction_error.h"

namespace ok {

// Which file system's naming rules an entry name must survive.
enum class PathRules { posix, windows };

#ifdef _WIN32
inline constexpr PathRules NATIVE_PATH_RULES = PathRules::windows;
#else
inline constexpr PathRules NATIVE_PATH_RULES = PathRules::posix;
#endif

struct GateVerdict {
    std::vector<std::string> components;  // the cleaned relative path, when accepted
    std::string refusal;                  // why the name was refused; empty when accepted

    bool accepted() const { return refusal.empty(); }
};

// Every entry name of every archive passes through here before anything is
// written. Both "/" and "\" separate folders under either rule set; empty and
// "." components fall away. Refused: an empty name, an absolute or rooted name,
// a drive, a network or device prefix, any ".." component, a NUL character;
// under the Windows rules also whatever Windows would silently turn into
// another name (":" streams, reserved device names, a trailing dot or blank,
// characters Windows forbids). Pure: touches no file system.
GateVerdict check_entry_name(std::string_view name, PathRules rules);

// Checks where a symbolic link would point. `link_components` is the link's
// own accepted path; `target` is read from the link's folder, as the file
// system will read it. Refused: a target that is empty, absolute, on a drive
// or a network or device path, or whose ".." components climb above the
// destination. Accepted components keep their ".." entries, so the link can
// be written exactly as checked.
GateVerdict check_link_target(const std::vector<std::string>& link_components,
                              std::string_view target, PathRules rules);

// Whether the platform takes `name` as the name of one file or folder as it
// stands: not empty, "." or "..", no separator, no NUL, and under the
// Windows rules nothing Windows would refuse or rename.
bool is_usable_file_name(std::string_view name, PathRules rules = NATIVE_PATH_RULES);

// The destination joined with the accepted name.
// Throws ExtractionError naming the entry when the gate refuses it.
std::filesystem::path confined_path(const std::filesystem::path& destination, std::string_view name,
                                    PathRules rules = NATIVE_PATH_RULES);

// The failure the user reads for a name the gate turned away: "Refused to
// extract 'name': refusal.", and the sentence every refusal ends with.
ExtractionError refused_entry(std::string_view name, std::string_view refusal);

// Why a link is refused for its target: "it links to 'target' (why)".
std::string links_to(std::string_view target, std::string_view why);

}  // namespace ok
