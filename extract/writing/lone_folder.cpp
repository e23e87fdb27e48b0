#include "writing/lone_folder.h"

#include <string>
#include <system_error>
#include <vector>

#include "common/utf8_path.h"
#include "writing/file_calls.h"
#include "writing/link_guard.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

// The one folder `destination` holds, when that is all it holds and it has
// the destination's own name; empty otherwise.
fs::path lone_folder_of(const fs::path& destination) {
    std::error_code error;
    fs::path found;
    for (fs::directory_iterator item(destination, error), end; !error && item != end;
         item.increment(error)) {
        if (!found.empty()) return {};
        found = item->path();
    }
    if (error || found.empty() || is_link(found) || !fs::is_directory(found, error)) return {};
    return same_file_name(found.filename(), destination.filename()) ? found : fs::path();
}

// Whether every symbolic link below `destination` leads inside it.
bool links_stay_inside(const fs::path& destination) {
    LinkGuard guard(destination);
    std::error_code error;
    for (fs::recursive_directory_iterator item(destination, error), end; !error && item != end;
         item.increment(error)) {
        if (!is_link(item->path())) continue;
        const fs::path relative = item->path().lexically_relative(destination);
        std::vector<std::string> folder;
        for (const fs::path& part : relative.parent_path()) folder.push_back(utf8_from_path(part));
        std::error_code unread;
        const fs::path target = fs::read_symlink(item->path(), unread);
        if (unread || !guard.check(folder, link_text_components(utf8_from_path(target))).empty())
            return false;
    }
    return !error;
}

// Moves everything `from` holds into `to`, which holds nothing of those
// names; the names moved are added to `moved`. False at the first that
// cannot move.
bool move_contents(const fs::path& from, const fs::path& to, std::vector<fs::path>& moved) {
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::directory_iterator item(from, error), end; !error && item != end;
         item.increment(error))
        names.push_back(item->path().filename());
    if (error) return false;
    for (const fs::path& name : names) {
        if (fs::exists(fs::symlink_status(to / name, error))) return false;
        fs::rename(from / name, to / name, error);
        if (error) return false;
        moved.push_back(name);
    }
    return true;
}

}  // namespace

void lift_lone_folder(const fs::path& destination) {
    const fs::path lone = lone_folder_of(destination);
    if (lone.empty()) return;
    // The destination itself stays where it is, so that a file manager
    // showing the folder around it sees it made once, never taken away and
    // made again: the lone folder steps aside inside it, its contents move
    // up beside it, and the emptied folder goes.
    std::error_code error;
    const fs::path aside =
        destination / (".ombrelkastavel-" + std::to_string(current_process_id()) + "-lifting");
    fs::rename(lone, aside, error);
    if (error) return;
    std::vector<fs::path> moved;
    if (move_contents(aside, destination, moved) && fs::remove(aside, error) && !error &&
        links_stay_inside(destination))
        return;
    // Back as it was.
    std::error_code ignored;
    fs::create_directory(aside, ignored);
    for (const fs::path& name : moved) fs::rename(destination / name, aside / name, ignored);
    fs::rename(aside, lone, ignored);
}

}  // namespace ok
