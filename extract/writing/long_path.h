#pragma once

#include <filesystem>

namespace ok {

// The form of a folder's path that every path built below it may take
// whatever its length. On Windows, the absolute path with the `\\?\` prefix
// (`\\?\UNC\server\share\…` for a share): the system then takes it as it
// stands, past 260 characters, which is why it is normalised first (no "."
// or "..", backslashes only). Elsewhere the path as it is.
std::filesystem::path long_path_form(const std::filesystem::path& folder);

// The path as a user would write it: without that prefix.
std::filesystem::path shown_path_form(const std::filesystem::path& path);

}  // namespace ok
