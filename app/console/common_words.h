#pragma once

// Texts more than one part of the program says alike.
namespace ok {

// An archive asked for that is not there (or is no file).
inline constexpr const char* ARCHIVE_NOT_FOUND = "Archive file not found.";
// An extraction asked for with no archive named.
inline constexpr const char* NO_ARCHIVE_GIVEN =
    "No archive was named: give the archive to extract after the option.";

}  // namespace ok
