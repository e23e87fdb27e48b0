#include "file_change_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/system_words.h"
#include "common/words.h"
#include "file_manager_entries.h"

namespace fs = std::filesystem;

namespace ok::shell {
namespace {

// What could not be done to a file of the entries.
enum class Doing { create_folder, write, remove };

[[noreturn]] void fail(Doing what, const fs::path& path, int error_number) {
    //: %1 is a path, %2 why (a sentence of the disk's).
    const char* pattern = what == Doing::create_folder
                              ? OK_MARKED("Shell", "Cannot create the folder '%1': %2")
                          : what == Doing::write ? OK_MARKED("Shell", "Cannot write '%1': %2")
                                                 : OK_MARKED("Shell", "Cannot remove '%1': %2");
    throw FileManagerError(
        fill_in(translated("Shell", pattern), path.string(), system_words(error_number)));
}

fs::path temporary_beside(const fs::path& path) {
    return path.parent_path() / ("." + path.filename().string() + ".ombrelkastavel-new");
}

fs::path backup_beside(const fs::path& path) {
    return path.parent_path() / ("." + path.filename().string() + ".ombrelkastavel-old");
}

// One file put in place or removed, and how to take that back.
struct Step {
    fs::path path;
    fs::path backup;   // the earlier file, kept aside
    bool had_earlier;  // there was an earlier file
};

// Writes `content` to `path`, a new file; returns errno, 0 on success.
int write_new_file(const fs::path& path, const std::string& content, bool executable) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
               executable ? 0755 : 0644);
    if (descriptor < 0) return errno;
    std::size_t done = 0;
    int failure = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(descriptor, content.data() + done, content.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            failure = errno;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    // The umask must not take the executable bit Dolphin asks for.
    if (failure == 0 && ::fchmod(descriptor, executable ? 0755 : 0644) != 0) failure = errno;
    if (::close(descriptor) != 0 && failure == 0) failure = errno;
    return failure;
}

}  // namespace

void FileChangeSet::write(fs::path path, std::string content, bool executable) {
    _writes.push_back({std::move(path), std::move(content), executable});
}

void FileChangeSet::remove(fs::path path) { _removals.push_back(std::move(path)); }

void FileChangeSet::prune(fs::path folder, fs::path top) {
    _prunes.emplace_back(std::move(folder), std::move(top));
}

void FileChangeSet::apply() const {
    std::vector<fs::path> made_folders;
    std::vector<fs::path> written;
    const auto undo_writing = [&] {
        std::error_code ignored;
        for (const fs::path& file : written) fs::remove(file, ignored);
        for (auto folder = made_folders.rbegin(); folder != made_folders.rend(); ++folder)
            fs::remove(*folder, ignored);
    };
    try {
        for (const Write& item : _writes) {
            // The folders on the way, remembered so that a failure takes them back.
            std::vector<fs::path> missing;
            for (fs::path folder = item.path.parent_path(); !folder.empty() && !fs::exists(folder);
                 folder = folder.parent_path()) {
                missing.push_back(folder);
                if (folder == folder.parent_path()) break;
            }
            for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
                if (::mkdir(folder->c_str(), 0755) != 0) fail(Doing::create_folder, *folder, errno);
                made_folders.push_back(*folder);
            }
            const fs::path temporary = temporary_beside(item.path);
            if (const int failure = write_new_file(temporary, item.content, item.executable);
                failure != 0)
                fail(Doing::write, item.path, failure);
            written.push_back(temporary);
        }
        for (const fs::path& path : _removals) {
            if (!fs::exists(fs::symlink_status(path))) continue;
            if (::access(path.parent_path().c_str(), W_OK) != 0) fail(Doing::remove, path, errno);
        }
    } catch (...) {
        undo_writing();
        throw;
    }

    // Everything is in hand: the new files take their places and the
    // removed ones go, each earlier file kept aside under a backup name, so
    // that a failure halfway puts every one back as it was.
    std::vector<Step> done;
    // Puts `from` in place of `to` (removes `to` when `from` is empty); 0 or errno.
    const auto step = [&](const fs::path& from, const fs::path& to) {
        Step made{to, backup_beside(to), false};
        struct stat earlier {};
        if (::lstat(to.c_str(), &earlier) == 0) {
            if (S_ISDIR(earlier.st_mode)) return EISDIR;
            // A second name for the earlier file; without hard links, the file itself moved aside.
            if (::link(to.c_str(), made.backup.c_str()) != 0 &&
                ::rename(to.c_str(), made.backup.c_str()) != 0)
                return errno;
            made.had_earlier = true;
        }
        const int moved = from.empty() ? (::unlink(to.c_str()) == 0 || errno == ENOENT ? 0 : errno)
                                       : (::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno);
        if (moved != 0 && made.had_earlier) {
            // Nothing of this step happened: put the earlier file back.
            ::rename(made.backup.c_str(), to.c_str());
            made.had_earlier = false;
        }
        if (moved == 0) done.push_back(made);
        return moved;
    };
    const auto roll_back = [&] {
        for (auto made = done.rbegin(); made != done.rend(); ++made) {
            if (made->had_earlier) {
                ::rename(made->backup.c_str(), made->path.c_str());
            } else {
                ::unlink(made->path.c_str());
            }
        }
    };
    for (const Write& item : _writes) {
        if (const int failure = step(temporary_beside(item.path), item.path); failure != 0) {
            roll_back();
            undo_writing();
            fail(Doing::write, item.path, failure);
        }
    }
    for (const fs::path& path : _removals) {
        if (const int failure = step(fs::path(), path); failure != 0) {
            roll_back();
            undo_writing();
            fail(Doing::remove, path, failure);
        }
    }
    for (const Step& made : done) {
        if (made.had_earlier) ::unlink(made.backup.c_str());
    }
    for (const auto& [folder, top] : _prunes) {
        for (fs::path at = folder;
             at != top && at.has_relative_path() && at.string().size() > top.string().size();
             at = at.parent_path()) {
            if (::rmdir(at.c_str()) != 0) break;  // not empty, or gone: stop there
        }
    }
}

}  // namespace ok::shell
