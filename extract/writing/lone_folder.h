#pragma once

#include <filesystem>

namespace ok {

// "Extract to folder" without a doubled folder: when `destination`, made by
// the extraction, holds exactly one thing, a folder of its own name (letter
// case aside on Windows, as Windows names go), that folder's contents move
// up into `destination` (photos/photos/… becomes photos/…). Links are judged
// again at their new place; when one would then lead outside the
// destination (a relative link climbing to the top), the move is undone.
// Best effort: whatever fails leaves the folder as the extraction made it.
void lift_lone_folder(const std::filesystem::path& destination);

}  // namespace ok
