#pragma once

#include <string>

namespace ok {

// One archive of the silent window's queue and where it goes.
struct ExtractionJob {
    std::string archive;
    std::string destination;
    // "Extract to folder": a lone top folder of the destination's name is
    // not repeated inside it.
    bool no_doubled_folder = false;

    bool operator==(const ExtractionJob&) const = default;
};

}  // namespace ok
