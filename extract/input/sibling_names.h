#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

namespace ok {

// The names in a folder that start with `base` (ASCII letter case aside),
// read once, to find a file beside the archive whatever its letter case (a
// set's parts or cabinets, named by a system that ignores case or copied
// through one that folds it).
class SiblingsByFoldedName {
  public:
    SiblingsByFoldedName(const std::filesystem::path& folder, const std::string& base);
    // The name as it stands in the folder: `name` itself when it is there
    // (or nothing matches it), else the one that differs only in case.
    std::string actual(const std::string& name) const;

  private:
    std::unordered_map<std::string, std::string> _names;  // folded -> as it stands
};

}  // namespace ok
