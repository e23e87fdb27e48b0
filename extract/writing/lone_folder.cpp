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

}  // namespace

void lift_lone_folder(const fs::path& destination) {
    const fs::path lone = lone_folder_of(destination);
    if (lone.empty()) return;
    std::error_code error;
    // The folder moves out beside the destination, the emptied destination
    // goes, and the folder takes its name.
    const fs::path aside = destination.parent_path() /
                           (".ombrelkastavel-" + std::to_string(current_process_id()) + "-lifting");
    fs::rename(lone, aside, error);
    if (error) return;
    fs::remove(destination, error);
    if (!error) fs::rename(aside, destination, error);
    if (error || !links_stay_inside(destination)) {
        // Back as it was.
        std::error_code ignored;
        if (fs::exists(destination, ignored) && !fs::exists(aside, ignored))
            fs::rename(destination, aside, ignored);
        fs::create_directory(destination, ignored);
        fs::rename(aside, lone, ignored);
    }
}

}  // namespace ok
