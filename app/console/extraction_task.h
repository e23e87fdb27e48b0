#pragma once

#include <string>
#include <vector>

#include "writing/conflicts.h"

namespace ok {

// One archive to extract and where it goes.
struct ExtractionTask {
    std::string archive;
    std::string destination;
    // "Extract to folder": a lone top folder of the destination's name is
    // not repeated inside it.
    bool no_doubled_folder = false;
    // Which request it came with: 0 for the window's own, else the
    // number of a later instance's hand-over.
    int batch = 0;
    // Only these members, as the contents window names them (see
    // common/member_pick.h); empty: the whole archive.
    std::vector<std::string> picked{};
    // Checks the archive instead, writing nothing (`destination` unused).
    bool test_only = false;
    // A member whose place is taken: asked in a window by default.
    ConflictPolicy on_conflict = ConflictPolicy::ask;

    bool operator==(const ExtractionTask&) const = default;
};

}  // namespace ok
