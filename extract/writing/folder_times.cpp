#include "writing/folder_times.h"

#include "writing/file_calls.h"

namespace ok {

void FolderTimes::remember(const std::filesystem::path& folder, std::int64_t seconds,
                           std::uint32_t nanoseconds) {
    _times.insert_or_assign(folder.native(), Time{seconds, nanoseconds});
}

void FolderTimes::restore() {
    // Any order: a folder's time changes only when its own entries change,
    // and all of them are written by now.
    for (const auto& [folder, time] : _times)
        restore_modified_time(folder, time.seconds, time.nanoseconds);
    _times.clear();
}

}  // namespace ok
