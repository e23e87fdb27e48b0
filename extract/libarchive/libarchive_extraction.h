#pragma once

#include <optional>

#include "zone_mark.h"

#include <functional>
#include <stop_token>
#include <string>

#include "archive_handler.h"
#include "libarchive/libarchive_source.h"

namespace ok {

// Extracts every member `source` gives below `dest`, in one pass over the
// archive, through our member writer. Progress tells how far into the
// archive the reading is: progress(bytes read, `archive_size`, name of the
// member being written), before each member and as a large one is written,
// then progress(size, size, "Complete"). `skip` leaves members out.
// Throws ExtractionError; what was written before a failure stays. `stop`
// is heard between pieces of data (see ExtractionOptions::stop); every file
// written gets `zone_mark` (see DestinationFolder).
void extract_members(LibarchiveSource& source, const std::string& dest, std::uint64_t archive_size,
                     const ProgressCallback& progress, const std::stop_token& stop = {},
                     const std::optional<ZoneMark>& zone_mark = std::nullopt,
                     const std::function<bool(const Member&)>& skip = {});

}  // namespace ok
