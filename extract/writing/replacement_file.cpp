#include "writing/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include "common/utf8_path.h"
#include "writing/file_calls.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

constexpr std::string_view PREFIX = ".ombrelkastavel-";
constexpr std::string_view SUFFIX = ".partial";

bool process_running(unsigned long id) {
#ifdef _WIN32
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
#endif
}

// The process that made the temporary file `name`; 0 when it is not one of ours.
unsigned long maker_of(const std::string& name) {
    if (!name.starts_with(PREFIX) || !name.ends_with(SUFFIX)) return 0;
    const std::string middle =
        name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    const std::size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size()) return 0;
    unsigned long id = 0;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const char c = middle[i];
        if (i == dash) continue;
        if (c < '0' || c > '9') return 0;
        if (i < dash) id = id * 10 + static_cast<unsigned long>(c - '0');
    }
    return id;
}

fs::path temporary_name(const fs::path& folder) {
    static std::atomic<unsigned> counter{0};
    const std::string name = std::string(PREFIX) + std::to_string(current_process_id()) + "-" +
                             std::to_string(counter.fetch_add(1)) + std::string(SUFFIX);
    return folder / name;
}

}  // namespace

Replacement open_replacement(const fs::path& place, unsigned permissions) {
    Replacement replacement;
    const fs::path folder = place.parent_path();
#ifdef O_TMPFILE
    replacement.descriptor =
        ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (replacement.descriptor >= 0) return replacement;
    // A file system without unnamed files (or an old kernel): a named one.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
        return replacement;
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        replacement.named = temporary_name(folder);
        replacement.descriptor = open_new_file(replacement.named, permissions);
        if (replacement.descriptor >= 0 || errno != EEXIST) break;
    }
    return replacement;
}

int put_in_place(Replacement& replacement, const fs::path& place) {
    std::error_code error;
    if (replacement.named.empty()) {
#ifndef _WIN32
        // Linked in under a temporary name, then renamed over the earlier
        // file: a link cannot replace a file itself.
        const fs::path named = temporary_name(place.parent_path());
        const std::string self = "/proc/self/fd/" + std::to_string(replacement.descriptor);
        int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0)
            linked = ::linkat(replacement.descriptor, "", AT_FDCWD, named.c_str(), AT_EMPTY_PATH);
        const int link_error = errno;
        close_file(replacement.descriptor);
        replacement.descriptor = -1;
        if (linked != 0) return link_error;
        replacement.named = named;
#endif
    } else if (replacement.descriptor >= 0) {
        close_file(replacement.descriptor);
        replacement.descriptor = -1;
    }
    fs::rename(replacement.named, place, error);
    if (error) return error.value();
    replacement.named.clear();
    return 0;
}

void remove_leftover_replacements(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end;
         item.increment(error)) {
        const unsigned long maker = maker_of(utf8_from_path(item->path().filename()));
        if (maker == 0 || maker == current_process_id() || process_running(maker)) continue;
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(item->path(), ignored)))
            fs::remove(item->path(), ignored);
    }
}

}  // namespace ok
