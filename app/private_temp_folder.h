#pragma once

#include <filesystem>

namespace ok {

// A folder of this process's own below the system's temporary folder
// (only its owner may enter it), for members opened or dragged out of an
// archive. Removed with the object; one a process left behind (it ended
// without) is removed at the next start by sweep_leftovers().
class PrivateTempFolder {
  public:
    // Below `root`; the system's temporary folder when empty.
    explicit PrivateTempFolder(std::filesystem::path root = {});
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    // A new, empty folder inside it (one per extraction, so that two
    // members of one name do not meet). Throws std::filesystem_error.
    std::filesystem::path new_folder();
    const std::filesystem::path& path() const { return _path; }

    // Removes the folders of processes that have ended below `root`
    // (the system's temporary folder when empty).
    static void sweep_leftovers(std::filesystem::path root = {});

  private:
    std::filesystem::path _path;
    unsigned _made = 0;
};

}  // namespace ok
