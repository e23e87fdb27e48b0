/*
 * Makes a temporary folder for one process and deletes it again. The constructor writes the
 * process id into the folder's name, new_folder() hands out numbered folders inside it, and the
 * destructor removes the whole tree. sweep_leftovers() reads the id back from such names and
 * removes folders whose process has ended, so the name's format and its parsing must change
 * together.
 */
#include "private_temp_folder.h"

#include <QDir>
#include <QRandomGenerator>
#include <string>
#include <system_error>

#include "program_identity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ok {
namespace {

namespace fs = std::filesystem;

// "<program>-open-<process id>-<random>"
std::string prefix() { return std::string(APP_NAME) + "-open-"; }

fs::path temp_root(fs::path root) {
    return root.empty() ? fs::path(QDir::tempPath().toStdU16String()) : root;
}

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
    // Access denied means that the process exists but may not be opened, so it counts as running.
    if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    // A process handle is signalled once the process ends; a wait of 0 that times out means it
    // still runs.
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
#else
    // Signal 0 delivers nothing and only checks that the process exists; EPERM means it does,
    // under another user.
    return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
#endif
}

}  // namespace

PrivateTempFolder::PrivateTempFolder(fs::path root) {
    const fs::path base = temp_root(std::move(root));
    for (;;) {
        _path = base / (prefix() + std::to_string(this_process()) + "-" +
                        std::to_string(QRandomGenerator::global()->generate()));
        // (Made new, not found: nobody else's folder is taken.)
        if (fs::create_directory(_path)) break;
    }
    fs::permissions(_path, fs::perms::owner_all, fs::perm_options::replace);
}

PrivateTempFolder::~PrivateTempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path PrivateTempFolder::new_folder() {
    const fs::path folder = _path / std::to_string(++_made);
    fs::create_directory(folder);
    return folder;
}

void PrivateTempFolder::sweep_leftovers(fs::path root) {
    std::error_code error;
    const std::string ours = prefix();
    for (const fs::directory_entry& entry :
         fs::directory_iterator(temp_root(std::move(root)), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(ours, 0) != 0 || !entry.is_directory(error)) continue;
        const std::string rest = name.substr(ours.size());
        const std::size_t dash = rest.find('-');
        unsigned long owner = 0;
        try {
            // "4711-99" gives 4711. stoul() throws when there is no number or it is too large, and
            // that folder is left alone.
            owner = std::stoul(rest.substr(0, dash));
        } catch (const std::exception&) {
            continue;
        }
        if (owner == this_process() || process_runs(owner)) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

}  // namespace ok
