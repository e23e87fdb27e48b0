#pragma once

#include <filesystem>

namespace ok {

// The file that is written to take an earlier file's place, complete or
// not at all. Where the system allows it (Linux, most file systems) it has
// no name until it is whole, so a process killed while writing it leaves
// nothing behind. Elsewhere it is written under a short name of ours beside
// the earlier file, ".ombrelkastavel-<process>-<n>.partial", which fits
// whatever the earlier file's name, and which a later extraction into that
// folder removes once its process has ended.
struct Replacement {
    int descriptor = -1;
    std::filesystem::path named;  // the temporary name, when it has one
};

// Opens the replacement for `place` with `permissions` (less the umask).
// descriptor < 0 with errno set when it cannot be made.
Replacement open_replacement(const std::filesystem::path& place, unsigned permissions);

// Puts the replacement, written and still open, in `place`: one rename over
// the earlier file. Closes the descriptor. Returns 0, or the error number.
int put_in_place(Replacement& replacement, const std::filesystem::path& place);

// Removes what killed runs left in `folder`: our temporary names whose
// process is no longer running. Best effort.
void remove_leftover_replacements(const std::filesystem::path& folder);

}  // namespace ok
