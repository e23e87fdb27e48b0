#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "loop/member_sink.h"
#include "pipe/pipe.h"
#include "writing/conflicts.h"
#include "writing/destination_folder.h"
#include "writing/folder_times.h"
#include "writing/same_bytes_check.h"
#include "writing/unnamed_files_ahead.h"
#include "writing/zone_mark.h"

namespace ok {

// Writes the members below a destination folder: files with exactly the
// bytes the archive gave (never padding, a sparse file's holes as holes),
// folders, and links that stay inside (see DestinationFolder). Devices,
// FIFOs and sockets are never made. Restores modification times; never
// owners or set-id bits. A member that fails or stops is taken back: a new
// file removed, a replacement dropped; the writing goes on with the next
// member (see failures()) unless the disk takes nothing more.
class DiskSink final : public MemberSink {
  public:
    struct Options {
        std::filesystem::path destination;
        std::optional<ZoneMark> zone_mark;  // the archive's web mark, for every file (Windows)
        // "Extract to folder": a lone top folder of the destination's own
        // name is not repeated inside it (see lone_folder.h).
        bool no_doubled_folder = false;
        // The same into a destination that is there already: the members
        // of this top folder land one level up (see api/lone_folder_survey.h).
        std::optional<std::string> lifted_folder;
        // The file system work runs on a thread of its own, behind the
        // reading, in the same order and with the same outcome: for a
        // source that decodes on the reading thread.
        bool write_behind = false;
        // A member whose place is taken (see writing/conflicts.h): decided
        // by the policy, or asked; a file that holds the member's bytes
        // already is no conflict and stays as it is.
        ConflictPolicy on_conflict = ConflictPolicy::skip;
        ConflictQuestion ask;
    };

    explicit DiskSink(Options options);
    ~DiskSink() override;

    // Makes the destination folder (with its parents).
    void start() override;
    // Unnamed files in the destination, where its file system has them,
    // for a writer without a thread of its own.
    std::shared_ptr<FilesAhead> files_ahead() override;
    void begin(const Member& member) override;
    void data(Piece& piece) override;
    std::uint64_t copy_from(int descriptor, std::uint64_t offset, std::uint64_t size) override;
    bool dropped_member() const override { return !_behind && _failed_index == member_index(); }
    void end() override;
    void take_back() override;
    [[noreturn]] void fail(std::exception_ptr failure) override;
    // Waits for the writing to end, gives the folders their times, and
    // lifts a doubled folder.
    void finish() override;

  private:
    using Step = std::function<void()>;
    // The file being written, made at its first byte (or at its end).
    struct Pending {
        Member member;
        std::string name;  // where it goes (a hard link that carries data: the file it shares)
        bool carries_shared = false;  // a hard link carrying the data of the file it shares
        bool made = false;
    };

    // Runs `step` of the member `index` unless that member failed already;
    // a failure of that member alone is recorded, and the writing goes on.
    void _guarded(std::uint64_t index, const Step& step);
    // Runs `step` of the member in hand (on the writing thread, if any).
    void _run(Step step, std::size_t bytes = 0);
    // The writing's side of a member: where it lands, and what a conflict
    // there decides (SkippedMember thrown for a member skipped).
    void _make_folder(const Member& member);
    // Where the member `name` lands, a lifted folder and the conflicts'
    // renames applied; nullopt below a folder skipped.
    std::optional<std::string> _land(std::string_view name) const;
    std::string _place_or_skip(const std::string& name) const;
    Conflict _conflict(const Member& member, const std::string& place, const Standing& there) const;
    void _settle_place(const Member& member, std::string& place);
    void _settle(const Conflict& conflict, const std::string& name, std::string& place);
    // Opens the member's file at `place`; `only_new`: only where nothing
    // stands (false, making nothing, where something does).
    bool _open_output(const std::string& place, const Member& member, bool only_new = false);
    void _write(std::uint64_t offset, const char* data, std::size_t size);
    // With `ahead`, the member's first `ahead_size` bytes written ahead:
    // the file takes the member's place where nothing stands there.
    void _make_pending(FileAhead* ahead = nullptr, std::uint64_t ahead_size = 0);
    void _take_file_ahead(FileAhead& file, std::uint64_t size);
    void _hand_over_block();
    // Ends the writing thread and throws its failure, if it had one.
    void _drain();
    void _take_back() noexcept;

    Options _options;
    bool _destination_was_there = false;
    std::optional<DestinationFolder> _destination;
    std::shared_ptr<UnnamedFilesAhead> _files_ahead;
    FolderTimes _folder_times;
    std::optional<Pending> _pending;
    std::vector<char> _block;  // data gathered for the writing thread
    std::uint64_t _block_offset = 0;
    // Touched by the writing alone (on its thread when it has one).
    std::optional<OutputFile> _current;
    std::optional<std::uint64_t> _failed_index;  // the member that failed last
    ConflictRules _rules;
    // A file of the member's size stands in its place: the data is
    // compared with it before anything is written.
    struct Comparing {
        Member member;
        std::string place;
        Standing there;
    };
    std::optional<Comparing> _comparing;
    SameBytesCheck _same_bytes;
    // The names made as hard links to each file, so that they can follow
    // the file when a later link carries its data.
    std::unordered_map<std::string, std::vector<std::string>> _linked_to;
    // Last, so that it ends first.
    std::unique_ptr<PipeThread<Step>> _behind;
};

}  // namespace ok
