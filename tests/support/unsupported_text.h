#pragma once

#include <string>

#include "formats/formats.h"

namespace ok::testing {

// The text a file of no known format fails with: its last suffix, then
// every extension of the format table.
inline std::string unsupported_text(const std::string& extension) {
    std::string supported;
    for (const std::string_view known : all_extensions()) supported += (supported.empty() ? "" : "  ") + std::string(known);
    return "Unsupported archive format: '" + extension + "'\nSupported: " + supported;
}

}  // namespace ok::testing
