#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ok::shell {

// Files to write and to remove as one change, all or nothing: every new
// file is first written under a temporary name beside its place, with any
// folders it needs; only when all are written do they take their places and
// the removals happen, each earlier file kept aside under a backup name
// until all are done. A failure at any point puts every file back as it
// was, in reverse order, and takes away what was made.
class FileChangeSet {
  public:
    void write(std::filesystem::path path, std::string content, bool executable = false);
    void remove(std::filesystem::path path);
    // After the change: removes `folder` when it is empty, then each empty
    // folder above it, up to and without `top`.
    void prune(std::filesystem::path folder, std::filesystem::path top);

    // Throws FileManagerError naming the file and the system's reason.
    void apply() const;

  private:
    struct Write {
        std::filesystem::path path;
        std::string content;
        bool executable;
    };
    std::vector<Write> _writes;
    std::vector<std::filesystem::path> _removals;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> _prunes;
};

}  // namespace ok::shell
