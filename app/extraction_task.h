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

    bool operator==(const ExtractionTask&) const = default;
};

}  // namespace ok
