#pragma once

#include <string>

#include "common/words.h"

// Texts more than one part of the program says alike.
namespace ok {

// An archive asked for that is not there (or is no file).
inline std::string archive_not_found() { return OK_WORDS("Console", "Archive file not found."); }
// An extraction asked for with no archive named.
inline std::string no_archive_given() {
    return OK_WORDS("Console",
                    "No archive was named: give the archive to extract after the option.");
}

}  // namespace ok
