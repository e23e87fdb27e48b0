#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ok {

// A member's name as a path of folders: split at '/', with empty and "."
// steps left out ("./docs//a.txt" is docs, a.txt). The contents window's
// tree and a pick both see names so.
std::vector<std::string_view> member_path_steps(std::string_view name);
// The same steps joined by '/': "docs/a.txt".
std::string member_path(std::string_view name);

// The members a user picked out of an archive, as paths (member_path): a
// member, or a folder, which takes everything below it. What is picked
// lands at the destination under its own name: the folders above it in the
// archive are left out (picking docs/2024 gives 2024/…).
class MemberPick {
  public:
    explicit MemberPick(const std::vector<std::string>& paths);

    // Whether the member named `name` is picked, itself or by a folder above it.
    bool covers(std::string_view name) const;
    // Where a picked member lands below the destination: its path less the
    // folders above the outermost picked item that covers it.
    std::string landing_name(std::string_view name) const;

  private:
    // The length of the outermost picked path covering `path`, or npos.
    std::size_t _covering(std::string_view path) const;

    std::unordered_set<std::string> _paths;
};

}  // namespace ok
