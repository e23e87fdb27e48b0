#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/extraction_error.h"
#include "readers/files_ahead.h"
#include "writing/conflicts.h"
#include "writing/link_guard.h"
#include "writing/replacement_file.h"
#include "writing/zone_mark.h"

namespace ok {

// A failure to write the file `name`, in the system's words: of that file
// alone, or of the disk, which then takes no other file either.
ExtractionError writing_failure(std::string_view name, int error_number);

// One output file, open for writing. A file that replaces an earlier one is
// written as a replacement beside it (see replacement_file.h) and takes the
// earlier one's place only at commit(), so a member that fails leaves the
// earlier file as it was; a new file is written in place, and what it got
// stays.
class OutputFile {
  public:
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Closes the file; an uncommitted replacement is removed.
    ~OutputFile();

    // Throws ExtractionError with the platform's text (a full disk, for one).
    void write(const void* data, std::size_t size);

    // Writes at `offset` from the file's start; what lies between the end
    // of what was written and `offset` is a hole (zeros that take no room
    // where the file system keeps holes).
    void write_at(std::uint64_t offset, const void* data, std::size_t size);

    // Lets the file hold holes. Linux file systems do without asking;
    // Windows only for a file marked sparse, which not every file system
    // allows. False when holes will be written out as zeros.
    bool allow_holes();

    // Makes the file `size` bytes long, the bytes past what was written a
    // hole: a sparse file that ends in one.
    void extend_to(std::uint64_t size);
    // Ends the writing and reports what the system reports then. (A
    // replacement without a name stays open: commit() gives it one.)
    void close();
    // Closes the file and, for a replacement, puts it in the earlier file's
    // place. Call it once the member is known to be whole.
    void commit();

    // Gives the file its stored modification time, on the open file (best
    // effort). Call it after the last write.
    void set_modified_time(std::int64_t seconds, std::uint32_t nanoseconds = 0);

    // Takes the file back, for an extraction that stops halfway through
    // it: a new file is removed, a replacement dropped (the earlier file
    // stays as it was). Never throws.
    void discard() noexcept;

    // Copies up to `size` bytes of the file `source` from `offset` inside the
    // kernel; returns how many it copied (0 where it cannot: another file
    // system, an old kernel, Windows), so the caller copies the rest itself.
    std::uint64_t copy_from(int source, std::uint64_t offset, std::uint64_t size);

    // Where the file ends up.
    const std::filesystem::path& path() const { return _path; }

  private:
    friend class DestinationFolder;
    OutputFile(int descriptor, std::filesystem::path path, std::string display_name,
               const ZoneMark* zone_mark);
    OutputFile(Replacement replacement, std::filesystem::path path, std::string display_name,
               const ZoneMark* zone_mark);

    int _descriptor = -1;
    std::uint64_t _position = 0;  // where the next write() goes
    std::uint64_t _end = 0;       // the farthest byte written
    std::filesystem::path _path;
    bool _replacing = false;           // an earlier file is replaced
    std::filesystem::path _temporary;  // the replacement's temporary name, when it has one
    std::string _display_name;
    const ZoneMark* _zone_mark = nullptr;  // the folder's, for a replacement once in place
};

// The folder an extraction writes into. Every file goes through create_file,
// which keeps it below the folder whatever its name says.
class DestinationFolder {
  public:
    // Creates the folder together with its missing parents (an existing one is fine).
    // Throws ExtractionError with the platform's text. On Windows, every
    // path below it is made in the long form (see file_calls.h), and every
    // file written gets `zone_mark`, the archive's web mark, when it has one.
    explicit DestinationFolder(std::filesystem::path root,
                               std::optional<ZoneMark> zone_mark = std::nullopt);

    const std::filesystem::path& root() const { return _root; }

    // Removes the folders this extraction made, the destination among them,
    // that are still empty (a failed or stopped extraction leaves none).
    void remove_empty_made_folders() noexcept;

    // Passes `name` through the path gate, creates the missing folders above
    // it, and opens the file (see OutputFile for how an existing one is
    // replaced). Never follows a link: a link among the folders is refused,
    // a link in the file's place is replaced by the file. The file gets
    // `permissions` (rwx bits, less the umask). Throws ExtractionError
    // naming the entry.
    OutputFile create_file(std::string_view name, unsigned permissions = 0666);
    // The same for a file where nothing stands yet; nullopt, making
    // nothing, when something does (the one call tells: no look first).
    std::optional<OutputFile> create_new_file(std::string_view name, unsigned permissions = 0666);
    // The same for a file written ahead (see files_ahead.h) holding the
    // first `size` bytes: it takes the name, no byte copied, and is written
    // on from there. nullopt, the file left as it was, when something
    // stands there or the file cannot take the name (another file system).
    std::optional<OutputFile> name_file_ahead(std::string_view name, FileAhead& file,
                                              std::uint64_t size);

    // Throws ExtractionError when the destination's file system has less
    // free space than `bytes` for the member `name` (it would only fill the
    // disk and fail). Where the free space cannot be told, nothing is thrown.
    void check_room(std::string_view name, std::uint64_t bytes) const;

    // The folder `name`, with its parents; an existing folder is fine. A
    // name like "./" is the destination itself.
    std::filesystem::path make_folder(std::string_view name);

    // A symbolic link `name` pointing to `target`, which is read from the
    // link's folder. Made only when the target, followed through every link
    // standing in the destination, stays inside it, and when no link made
    // before then leads outside through the new one (see LinkGuard).
    std::filesystem::path make_symlink(std::string_view name, std::string_view target);

    // A hard link `name` to the regular file `target_name` extracted before,
    // both names taken relative to the destination. The file must be
    // reached through folders alone: no link on the way, and not a link itself.
    std::filesystem::path make_hardlink(std::string_view name, std::string_view target_name);

    // Throws what make_hardlink would for a link `name` to `target_name`,
    // making nothing.
    void check_hardlink(std::string_view name, std::string_view target_name);

    // What stands at `name` now (a link as a link, not followed). The name
    // passes the path gate and its folders are made, as for a file.
    Standing standing(std::string_view name);
    // Removes the file or link at `name` for a member to take its place
    // (never a folder); links that led through it are judged again.
    void remove_in_the_way(std::string_view name);
    // Whether `name` is already the link to `target` that make_symlink
    // would make (or, where no link can be made, the file standing for it).
    bool holds_link(std::string_view name, std::string_view target);
    // `name` numbered ("a (2).txt", "a (3).txt", …) at the first number
    // where nothing stands.
    std::string free_place(std::string_view name);
    // The path of `name` below the destination (the gate passed).
    std::filesystem::path path_of(std::string_view name) { return _prepare(name); }
    // The same, making nothing and throwing nothing: nullopt for a name
    // the gate refuses.
    std::optional<std::filesystem::path> found_path_of(std::string_view name) const;

  private:
    // The accepted path of `name`, its folders made; throws when refused.
    std::filesystem::path _prepare(std::string_view name,
                                   std::vector<std::string>* components = nullptr);
    void _make_parents(const std::vector<std::string>& components, std::string_view name);
    // Removes a file or link standing where a link is to go.
    void _clear_place(const std::filesystem::path& place,
                      const std::vector<std::string>& components, std::string_view name);
    // Removes the link at `place`; fails naming `name` when a link made
    // before led through it and now leads outside (that one is removed too).
    void _remove_link(const std::filesystem::path& place,
                      const std::vector<std::string>& components, std::string_view name);

    // The file `target_name` that a hard link `name` may share; throws when
    // it is not a plain file reached through folders alone.
    std::filesystem::path _linkable_file(std::string_view name, std::string_view target_name);

    // Removes what killed runs left in an earlier folder, once per folder.
    void _sweep_once(const std::filesystem::path& folder);

    std::filesystem::path _root;
    std::optional<ZoneMark> _zone_mark;
    LinkGuard _links{_root};
    std::unordered_set<std::filesystem::path::string_type> _swept_folders;
    // Folders already made or checked during this extraction, so that a
    // thousand files in one folder cost one check, not a thousand.
    std::unordered_set<std::filesystem::path::string_type> _verified_folders;
    // Every folder this extraction made, in the order it made them.
    std::vector<std::filesystem::path> _made_folders;
};

}  // namespace ok
