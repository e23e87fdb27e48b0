#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>

namespace ok {

// The modification times of the folders an extraction made or met, given
// to them at the end, once nothing more is written into them (writing a
// file into a folder changes its time). One entry per folder, the last
// member that names it winning, so an archive naming one folder a million
// times costs one entry.
class FolderTimes {
  public:
    void remember(const std::filesystem::path& folder, std::int64_t seconds,
                  std::uint32_t nanoseconds = 0);
    // Gives every remembered folder its time (best effort) and forgets them.
    void restore();

  private:
    struct Time {
        std::int64_t seconds;
        std::uint32_t nanoseconds;
    };
    std::unordered_map<std::filesystem::path::string_type, Time> _times;
};

}  // namespace ok
