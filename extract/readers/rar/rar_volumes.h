#pragma once

#include <filesystem>
#include <vector>

namespace ok {

// The files of the RAR archive that `any_volume` belongs to, first volume
// first: the volumes of a set named "name.partN.rar" or "name.rar",
// "name.r00", "name.r01", …, whichever of them was given; just `any_volume`
// when it is not a volume of a set (or its headers cannot be read, which
// libarchive then reports). Throws ExtractionError naming the first volume
// that is missing, before anything is extracted.
std::vector<std::filesystem::path> rar_volume_set(const std::filesystem::path& any_volume);

}  // namespace ok
