#pragma once

#include <string>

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

    bool operator==(const ExtractionTask&) const = default;
};

}  // namespace ok
