#pragma once

#include <filesystem>
#include <vector>

namespace ok {

// The parts of a set split in plain pieces that `part` belongs to
// ("name.7z.001", "name.7z.002", …; any of them may be given), in order:
// read end to end, they are the archive. Throws ExtractionError naming the
// first part that is missing (before the last one found), before anything
// is read.
std::vector<std::filesystem::path> plain_split_parts(const std::filesystem::path& part);

// The parts of a ZIP archive split by Info-ZIP ("name.z01", "name.z02", …,
// "name.zip", the last holding the directory) that `part` belongs to, in
// order; just `part` when it is a ".zip" with no ".z01" beside it. Throws
// ExtractionError naming a missing part.
std::vector<std::filesystem::path> info_zip_split_parts(const std::filesystem::path& part);

}  // namespace ok
