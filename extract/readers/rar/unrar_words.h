#pragma once

#include <string>

#include "common/extraction_error.h"

// The UnRAR library's error codes in our words.
namespace ok {

// Why the library failed with `code`; `missing_volume` the volume it could
// not open, if any.
std::string unrar_why(int code, const std::string& missing_volume);

ExtractionError::Kind unrar_kind(int code, const std::string& missing_volume);

// The failure of the archive itself (its headers), right after the member
// `previous` (none: at its start). `cannot_ask`: a password was needed and
// there is no one to ask.
ExtractionError unrar_archive_failure(int code, const std::string& previous,
                                      const std::string& missing_volume, bool cannot_ask);

}  // namespace ok
