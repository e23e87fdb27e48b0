#pragma once

#include <filesystem>

namespace ok {

// A folder of this process's own, for members opened or dragged out of an
// archive, inside a place of the user's own: `$XDG_RUNTIME_DIR`, else a
// folder of the user's below the temporary folder (on Windows the user's
// temporary folder itself). Only its owner may enter either, from the
// moment it is made. Removed with the object; one a process left behind (it
// ended without) is removed at the next start by sweep_leftovers().
class PrivateTempFolder {
  public:
    // Inside `root` (tests); the user's own place above when empty.
    explicit PrivateTempFolder(std::filesystem::path root = {});
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    // A new, empty folder inside it (one per extraction, so that two
    // members of one name do not meet). Throws std::filesystem_error.
    std::filesystem::path new_folder();
    const std::filesystem::path& path() const { return _path; }

    // Removes the folders of processes that have ended from the user's
    // place in `root` (as above when empty): only folders that are this
    // user's own, not links, and nothing that anything inside leads to.
    static void sweep_leftovers(std::filesystem::path root = {});

  private:
    std::filesystem::path _path;
    unsigned _made = 0;
};

}  // namespace ok
