#pragma once

#include <filesystem>

namespace ok {

// True when `path` itself is a link of any kind: a symbolic link, or on
// Windows any reparse point (junctions included). std::filesystem cannot
// tell there, as its symlink_status follows links on Windows.
bool is_link(const std::filesystem::path& path);

}  // namespace ok
