#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "api/archive_handler.h"

namespace ok {

// "Extract to folder" into a destination that is there already (the
// folder an earlier extraction made): when everything the archive holds
// lies in one folder of the destination's own name, that folder's name as
// the archive writes it, so that the members land as they did the first
// time (photos/… in photos, not photos/photos/…). Nullopt when anything
// else stands at the top, a link climbs out of that folder, the
// destination holds that folder already (the layout was doubled then), or
// the archive cannot be read through. Costs a pass over the names (for a
// compressed tar, a reading of the whole).
std::optional<std::string> folder_to_lift(const std::string& src,
                                          const std::filesystem::path& destination,
                                          const ExtractionOptions& options);

}  // namespace ok
