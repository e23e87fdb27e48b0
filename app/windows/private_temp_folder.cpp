#include "private_temp_folder.h"

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "program_identity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ok {
namespace {

namespace fs = std::filesystem;

// A process's folder: "open-<process id>-<random>".
constexpr std::string_view OPEN_PREFIX = "open-";

unsigned long this_process() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

bool process_runs(unsigned long id) {
#ifdef _WIN32
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
#else
    return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
#endif
}

// A folder of this user's, itself and not a link to one.
bool is_own_folder(const fs::path& folder) {
#ifdef _WIN32
    // (The temporary folder is the user's own; a link shows as a reparse point.)
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
#else
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
#endif
}

// The same, and no one else may enter it.
bool is_private_folder(const fs::path& folder) {
#ifdef _WIN32
    return is_own_folder(folder);
#else
    struct stat info {};
    return is_own_folder(folder) && ::lstat(folder.c_str(), &info) == 0 &&
           (info.st_mode & 077) == 0;
#endif
}

fs::path temporary_folder() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    return error ? fs::path(".") : folder;
}

// Where the user's folders go below `root` (the temporary folder when empty).
fs::path user_place_in(const fs::path& root) {
#ifdef _WIN32
    return (root.empty() ? temporary_folder() : root) / APP_NAME;
#else
    return (root.empty() ? temporary_folder() : root) /
           (std::string(APP_NAME) + "-" + std::to_string(::geteuid()));
#endif
}

// The user's place, made when missing; none when what stands there is not
// a private folder of the user's (someone else made it, or a link).
std::optional<fs::path> user_place(const fs::path& root) {
#ifndef _WIN32
    if (root.empty()) {
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
            runtime != nullptr && fs::path(runtime).is_absolute() && is_private_folder(runtime)) {
            const fs::path place = fs::path(runtime) / APP_NAME;
            ::mkdir(place.c_str(), 0700);
            if (is_private_folder(place)) return place;
        }
    }
    const fs::path place = user_place_in(root);
    ::mkdir(place.c_str(), 0700);  // (one already there is judged below)
#else
    const fs::path place = user_place_in(root);
    std::error_code ignored;
    fs::create_directory(place, ignored);
#endif
    if (!is_private_folder(place)) return std::nullopt;
    return place;
}

// A new folder named `prefix` and a random ending, only its owner may enter
// it from the moment it is made. Throws std::filesystem_error.
fs::path made_private(const fs::path& prefix) {
#ifdef _WIN32
    std::random_device random;
    for (;;) {
        const fs::path folder = prefix.native() + std::to_wstring(random());
        // (Made new, not found: nobody else's folder is taken.)
        if (fs::create_directory(folder)) return folder;
    }
#else
    std::string name = prefix.native() + "XXXXXX";
    if (::mkdtemp(name.data()) == nullptr)
        throw fs::filesystem_error("cannot make a private folder", prefix,
                                   std::error_code(errno, std::generic_category()));
    return name;
#endif
}

}  // namespace

PrivateTempFolder::PrivateTempFolder(fs::path root) {
    const std::string name = std::string(OPEN_PREFIX) + std::to_string(this_process()) + "-";
    if (const std::optional<fs::path> place = user_place(root)) {
        _path = made_private(*place / name);
    } else {
        // Someone else holds the user's place: a folder of this run's own
        // beside it, which no sweep looks at.
        _path = made_private((root.empty() ? temporary_folder() : root) /
                             (std::string(APP_NAME) + "-" + name));
    }
}

PrivateTempFolder::~PrivateTempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path PrivateTempFolder::new_folder() {
    const fs::path folder = _path / std::to_string(++_made);
    fs::create_directory(folder);
    return folder;
}

void PrivateTempFolder::sweep_leftovers(fs::path root) {
    const std::optional<fs::path> place = user_place(root);
    if (!place) return;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(*place, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(OPEN_PREFIX)) continue;
        const std::string rest = name.substr(OPEN_PREFIX.size());
        unsigned long owner = 0;
        try {
            owner = std::stoul(rest.substr(0, rest.find('-')));
        } catch (const std::exception&) {
            continue;
        }
        if (owner == this_process() || process_runs(owner) || !is_own_folder(entry.path()))
            continue;
        // (remove_all takes a link inside away, never what it leads to)
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

}  // namespace ok
