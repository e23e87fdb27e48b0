#pragma once

#ifdef _WIN32

#include <filesystem>
#include <optional>

#include "writing/zone_mark.h"

namespace ok {

// A file's Zone.Identifier stream on Windows (there is none elsewhere).

// The file's mark; none when it has no stream or it cannot be read.
std::optional<ZoneMark> read_zone_mark(const std::filesystem::path& file);

// Marks the file. A file system without streams (FAT, exFAT, a share that
// refuses them) leaves it unmarked: the extraction goes on.
void write_zone_mark(const std::filesystem::path& file, const ZoneMark& mark);

}  // namespace ok

#endif
