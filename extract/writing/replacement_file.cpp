/*
 * Builds a new file beside the one it will supersede, then swaps it in with a single rename.
 * open_replacement prefers a nameless file and falls back to a temporary name; put_in_place brings
 * both kinds to the same state, closed and named, and an empty `named` tells them apart.
 * temporary_name and maker_of must agree on one format, because the clean-up parses it.
 */
#include "writing/replacement_file.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "common/utf8_path.h"
#include "writing/file_calls.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

constexpr std::string_view PREFIX = ".ombrelkastavel-";
constexpr std::string_view SUFFIX = ".partial";

// The process that made the temporary file `name`; 0 when it is not one of ours.
unsigned long maker_of(const std::string& name) {
    if (!name.starts_with(PREFIX) || !name.ends_with(SUFFIX)) return 0;
    // The subtraction cannot underflow: PREFIX ends in a dash and SUFFIX has none, so the two
    // cannot overlap in a name.
    const std::string middle =
        name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    const std::size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size()) return 0;
    unsigned long id = 0;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const char c = middle[i];
        // For "412-7" the id is 412; the 7 is merely checked to be a digit, and a second dash
        // gives 0.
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
    replacement.descriptor = open_unnamed_file(folder, permissions);
    if (replacement.descriptor >= 0) return replacement;
    // A system or file system without unnamed files (or an old kernel): a
    // named one.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
        return replacement;
    for (int attempt = 0; attempt < 100; ++attempt) {
        replacement.named = temporary_name(folder);
        replacement.descriptor = open_new_file(replacement.named, permissions);
        // Only a name already taken is worth another number; after any other failure errno is left
        // for the caller.
        if (replacement.descriptor >= 0 || errno != EEXIST) break;
    }
    return replacement;
}

int put_in_place(Replacement& replacement, const fs::path& place) {
    std::error_code error;
    if (replacement.named.empty()) {
        // Named under a temporary name, then renamed over the earlier file:
        // naming cannot replace a file itself.
        const fs::path named = temporary_name(place.parent_path());
        // Naming works through the open descriptor, so it must come before the close.
        const int naming_error = name_unnamed_file(replacement.descriptor, named);
        close_file(replacement.descriptor);
        replacement.descriptor = -1;
        if (naming_error != 0) return naming_error;
        replacement.named = named;
    } else if (replacement.descriptor >= 0) {
        close_file(replacement.descriptor);
        replacement.descriptor = -1;
    }
    fs::rename(replacement.named, place, error);
    // `named` stays set here, so the caller can still find the temporary file.
    if (error) return error.value();
    replacement.named.clear();
    return 0;
}

void remove_leftover_replacements(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end;
         item.increment(error)) {
        const unsigned long maker = maker_of(utf8_from_path(item->path().filename()));
        // This process's own files may still be in use. An id that now belongs to another running
        // process also keeps its file.
        if (maker == 0 || maker == current_process_id() || process_running(maker)) continue;
        std::error_code ignored;
        // symlink_status does not follow links, so a link or folder with such a name stays.
        if (fs::is_regular_file(fs::symlink_status(item->path(), ignored)))
            fs::remove(item->path(), ignored);
    }
}

}  // namespace ok
