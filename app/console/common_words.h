#pragma once

// Texts more than one part of the program says alike.
namespace ok {

// An archive asked for that is not there (or is no file).
inline constexpr const char* ARCHIVE_NOT_FOUND = "Archive file not found.";

}  // namespace ok
