#include "loop/disk_sink.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "common/extraction_error.h"
#include "common/member_pick.h"
#include "writing/file_calls.h"
#include "writing/file_metadata.h"
#include "writing/lone_folder.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

// Data is handed to the writing thread in blocks of up to this.
constexpr std::size_t BLOCK = 1 << 20;
// What waits for the writing thread at most.
constexpr std::size_t BEHIND_BUDGET = 16u << 20;
constexpr std::size_t MOST_STEPS_BEHIND = 4096;
// Waking the writing thread costs more than writing a small file: it is
// woken once a batch waits (and looks by itself within 1 ms in any case).
constexpr WakeBatch WRITER_WAKES{1u << 20, 64, std::chrono::milliseconds(1)};
// A file at least this large is written only when the disk has room for it.
constexpr std::uint64_t ROOM_CHECKED_FROM = 1 << 20;

// The member in hand is not written (the user chose to skip it): its
// steps end here, and nothing is told of it.
struct SkippedMember {};

}  // namespace

DiskSink::DiskSink(Options options)
    : _options(std::move(options)), _rules(_options.on_conflict, _options.ask) {
    if (_options.write_behind) {
        _behind = std::make_unique<PipeThread<Step>>(
            PipeThread<Step>::Side::takes, BEHIND_BUDGET, MOST_STEPS_BEHIND, std::stop_token{},
            WRITER_WAKES, [](Pipe<Step>& pipe) {
                while (std::optional<Step> step = pipe.take()) (*step)();
            });
    }
}

DiskSink::~DiskSink() = default;

void DiskSink::start() {
    std::error_code ignored;
    _destination_was_there = fs::exists(_options.destination, ignored);
    _destination.emplace(_options.destination, _options.zone_mark);
}

std::shared_ptr<FilesAhead> DiskSink::files_ahead() {
    // (Behind a writing thread, the member's file is that thread's.)
    if (_behind || !_destination) return nullptr;
    if (!_files_ahead) _files_ahead = std::make_shared<UnnamedFilesAhead>(_destination->root());
    return _files_ahead;
}

void DiskSink::_guarded(std::uint64_t index, const Step& step) {
    if (_failed_index == index) return;  // (the rest of a member that failed)
    try {
        step();
    } catch (const SkippedMember&) {
        _take_back();
        _failed_index = index;
    } catch (const ExtractionError& failure) {
        // A disk that takes nothing more would fail every member after.
        if (failure.kind() == ExtractionError::Kind::disk_refuses) throw;
        // This member alone: what it got is taken back, and the writing
        // goes on with the next.
        _take_back();
        _failed_index = index;
        failures().add(index, failure);
    }
}

void DiskSink::_run(Step step, std::size_t bytes) {
    if (!_behind) {
        _guarded(member_index(), step);
        return;
    }
    // The writing has failed when it takes no more: its failure goes first.
    if (!_behind->pipe().put(
            [this, index = member_index(), step = std::move(step)] { _guarded(index, step); },
            bytes))
        std::rethrow_exception(_behind->pipe().take_failure());
}

void DiskSink::begin(const Member& member) {
    switch (member.kind) {
        case Member::Kind::folder:
            _run([this, member] { _make_folder(member); });
            return;
        case Member::Kind::symlink:
            _run([this, member] {
                std::string place = _place_or_skip(member.name);
                if (_destination->holds_link(place, member.link_target)) return;  // (as it was)
                _settle_place(member, place);
                _destination->make_symlink(place, member.link_target);
            });
            return;
        case Member::Kind::hardlink:
            if (member.size && *member.size > 0) {
                // A hard link that carries the data of the file it shares:
                // cpio's newc format stores a file of several names with its
                // last name, the others before it empty (and pax may do the
                // same). The data is the shared file's: it is written to the
                // file linked to, as a file of its own, and every name linked
                // to it so far is linked again to what it now holds. Nothing
                // is ever written into a file through an existing link.
                _run([this, name = member.name, target = member.link_target] {
                    _destination->check_hardlink(name, target);
                });
                _pending = Pending{member, member.link_target, true};
                return;
            }
            _run([this, member] {
                std::string place = _place_or_skip(member.name);
                const std::string target = _place_or_skip(member.link_target);
                const std::optional<fs::path> here = _destination->found_path_of(place);
                const std::optional<fs::path> there = _destination->found_path_of(target);
                std::error_code ignored;
                if (here && there && !is_link(*here) && fs::equivalent(*here, *there, ignored))
                    return;  // (the same file already)
                _settle_place(member, place);
                _destination->make_hardlink(place, target);
                _linked_to[target].push_back(place);
            });
            return;
        case Member::Kind::other:
            return;  // devices, FIFOs and sockets are not made
        case Member::Kind::file:
            _pending = Pending{member, member.name};
            return;
    }
}

void DiskSink::_make_folder(const Member& member) {
    const std::optional<std::string> found = _land(member.name);
    if (!found) return;  // (below a folder skipped)
    std::string place = *found;
    const Standing there = _destination->standing(place);
    if (there.kind != Standing::Kind::none && there.kind != Standing::Kind::folder) {
        Conflict conflict = _conflict(member, place, there);
        switch (_rules.decide(conflict)) {
            case ConflictChoice::replace:
                _destination->remove_in_the_way(place);
                break;
            case ConflictChoice::keep_both:
                place = _destination->free_place(place);
                _rules.moved(member.name, place);
                break;
            case ConflictChoice::skip:
                _rules.skipped_folder(member.name);
                return;
            case ConflictChoice::stop:
                throw ExtractionStopped();
        }
    }
    const fs::path folder = _destination->make_folder(place);
    if (member.modified_seconds)
        _folder_times.remember(folder, *member.modified_seconds, member.modified_nanoseconds);
}

std::optional<std::string> DiskSink::_land(std::string_view name) const {
    if (!_options.lifted_folder) return _rules.place_of(name);
    const std::string path = member_path(name);
    const std::string& folder = *_options.lifted_folder;
    if (path == folder) return _rules.place_of("./");
    if (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/') {
        const bool trailing = name.ends_with('/');
        return _rules.place_of(path.substr(folder.size() + 1) + (trailing ? "/" : ""));
    }
    return _rules.place_of(name);
}

std::string DiskSink::_place_or_skip(const std::string& name) const {
    std::optional<std::string> place = _land(name);
    if (!place) throw SkippedMember();
    return std::move(*place);
}

Conflict DiskSink::_conflict(const Member& member, const std::string& place,
                             const Standing& there) const {
    Conflict conflict;
    conflict.name = member.name;
    conflict.place = place;
    conflict.member_is_folder = member.kind == Member::Kind::folder;
    conflict.member_size = member.kind == Member::Kind::file ? member.size : std::nullopt;
    conflict.member_modified = member.modified_seconds;
    conflict.existing = there;
    conflict.can_replace = conflict.member_is_folder || there.kind != Standing::Kind::folder;
    return conflict;
}

void DiskSink::_settle_place(const Member& member, std::string& place) {
    const Standing there = _destination->standing(place);
    if (there.kind == Standing::Kind::none) return;
    _settle(_conflict(member, place, there), member.name, place);
}

void DiskSink::_settle(const Conflict& conflict, const std::string& name, std::string& place) {
    switch (_rules.decide(conflict)) {
        case ConflictChoice::replace:
            return;  // (a file takes the place once whole, a link at once)
        case ConflictChoice::keep_both:
            place = _destination->free_place(place);
            _rules.moved(name, place);
            return;
        case ConflictChoice::skip:
            throw SkippedMember();
        case ConflictChoice::stop:
            throw ExtractionStopped();
    }
}

bool DiskSink::_open_output(const std::string& place, const Member& member, bool only_new) {
    const bool sparse = member.stored_size.has_value();
    const std::uint64_t size = member.size.value_or(0);
    // A sparse file needs room for what it stores, where its file system
    // keeps holes; any file, room for all of it.
    if (!sparse && size >= ROOM_CHECKED_FROM) _destination->check_room(place, size);
    const unsigned permissions = extracted_file_permissions(member.permissions);
    if (only_new) {
        std::optional<OutputFile> made = _destination->create_new_file(place, permissions);
        if (!made) return false;
        _current.emplace(std::move(*made));
    } else {
        _current.emplace(_destination->create_file(place, permissions));
    }
    if (sparse) {
        const std::uint64_t needed =
            _current->allow_holes() ? member.stored_size.value_or(0) : size;
        if (needed >= ROOM_CHECKED_FROM) _destination->check_room(place, needed);
    }
    return true;
}

void DiskSink::_make_pending(FileAhead* ahead, std::uint64_t ahead_size) {
    _pending->made = true;
    _run([this, member = _pending->member, name = _pending->name, shared = _pending->carries_shared,
          ahead, ahead_size] {
        _comparing.reset();
        // (A link carrying a shared file's data writes that file, made
        // by this pass: no conflict of its own.)
        if (shared) {
            _open_output(name, member);
            return;
        }
        std::string place = _place_or_skip(name);
        if (ahead != nullptr) {
            if (std::optional<OutputFile> named =
                    _destination->name_file_ahead(place, *ahead, ahead_size)) {
                _current.emplace(std::move(*named));
                return;
            }
        }
        // Where nothing stands, the file is made at once: no look first.
        if (_open_output(place, member, true)) return;
        const Standing there = _destination->standing(place);
        // A file of the member's size may hold its bytes already: the data
        // is compared as it comes, and only a difference asks.
        if (there.kind == Standing::Kind::file && member.size && *member.size == there.size &&
            !member.stored_size && _same_bytes.open(_destination->path_of(place))) {
            _comparing = Comparing{member, place, there};
            return;
        }
        if (there.kind != Standing::Kind::none)
            _settle(_conflict(member, place, there), member.name, place);
        _open_output(place, member);
    });
}

void DiskSink::_write(std::uint64_t offset, const char* data, std::size_t size) {
    if (_comparing) {
        if (_same_bytes.matches(offset, data, size)) return;
        // They differ: a conflict after all. What agreed is copied from the
        // file standing there into the member's own.
        Comparing compared = std::move(*_comparing);
        _comparing.reset();
        Conflict conflict = _conflict(compared.member, compared.place, compared.there);
        conflict.same_size_other_data = true;
        _settle(conflict, compared.member.name, compared.place);
        _open_output(compared.place, compared.member);
        _same_bytes.copy_agreed_into(*_current);
        _same_bytes.close();
    }
    _current->write_at(offset, data, size);
}

void DiskSink::data(Piece& piece) {
    if (piece.ahead != nullptr) {
        _take_file_ahead(*piece.ahead, piece.size);
        return;
    }
    if (!_pending->made) _make_pending();
    if (!_behind) {
        _guarded(member_index(), [&] { _write(piece.offset, piece.data, piece.size); });
        return;
    }
    // Pieces that follow one another are gathered; a hole starts a new block.
    if (!_block.empty() &&
        (piece.offset != _block_offset + _block.size() || _block.size() >= BLOCK))
        _hand_over_block();
    if (_block.empty()) {
        _block_offset = piece.offset;
        if (piece.owned != nullptr && piece.owned->size() == piece.size) {
            _block = std::move(*piece.owned);
            return;
        }
    }
    _block.insert(_block.end(), piece.data, piece.data + piece.size);
}

// The member's first bytes, written ahead into an unnamed file (only
// without a writing thread, see files_ahead()): the file is named, or
// where something stands in the member's place (or the file shared by a
// link is written), its bytes go the usual way, compared or copied.
void DiskSink::_take_file_ahead(FileAhead& file, std::uint64_t size) {
    if (!_pending->made) _make_pending(&file, size);
    if (file.descriptor() < 0) return;  // named: the member's file now
    _guarded(member_index(), [&] {
        std::uint64_t done = _comparing ? 0 : _current->copy_from(file.descriptor(), 0, size);
        std::vector<char> buffer;
        while (done < size) {
            buffer.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size - done, BLOCK)));
            const long long got =
                read_some_at(file.descriptor(), done, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) throw writing_failure(_pending->member.name, got < 0 ? errno : EIO);
            _write(done, buffer.data(), static_cast<std::size_t>(got));
            done += static_cast<std::uint64_t>(got);
        }
    });
}

void DiskSink::_hand_over_block() {
    if (_block.empty()) return;
    const std::size_t bytes = _block.size();
    _run([this, offset = _block_offset,
          data = std::move(_block)] { _write(offset, data.data(), data.size()); },
         bytes);
    _block = std::vector<char>();
}

std::uint64_t DiskSink::copy_from(int descriptor, std::uint64_t offset, std::uint64_t size) {
    if (_behind) return 0;  // (the writing thread owns the file)
    if (!_pending->made) _make_pending();
    std::uint64_t copied = 0;
    _guarded(member_index(), [&] {
        if (!_comparing) copied = _current->copy_from(descriptor, offset, size);
    });
    return copied;
}

void DiskSink::end() {
    if (!_pending) return;  // folders and links are made at their start
    if (!_pending->made) _make_pending();
    _hand_over_block();
    const Member& member = _pending->member;
    _run([this, size = member.size, seconds = member.modified_seconds,
          nanoseconds = member.modified_nanoseconds] {
        // Every byte as the file standing there holds it: it stays as it was.
        if (std::exchange(_comparing, std::nullopt)) {
            _same_bytes.close();
            return;
        }
        // (A sparse file may end in a hole.)
        if (size) _current->extend_to(*size);
        if (seconds) _current->set_modified_time(*seconds, nanoseconds);
        _current->commit();
        _current.reset();
    });
    if (_pending->carries_shared) {
        _run([this, name = member.name, target = member.link_target] {
            std::vector<std::string>& names = _linked_to[target];
            names.push_back(name);
            for (const std::string& linked : names) _destination->make_hardlink(linked, target);
        });
    }
    _pending.reset();
}

void DiskSink::take_back() {
    _block.clear();
    if (_pending && _pending->made) _run([this] { _take_back(); });
    _pending.reset();
}

void DiskSink::_take_back() noexcept {
    _comparing.reset();
    _same_bytes.close();
    if (_current) _current->discard();
    _current.reset();
}

void DiskSink::_drain() {
    if (!_behind) return;
    _behind->pipe().end();
    _behind->join();
    if (const std::exception_ptr failure = _behind->pipe().take_failure()) {
        _take_back();
        std::rethrow_exception(failure);
    }
}

void DiskSink::fail(std::exception_ptr failure) {
    _pending.reset();
    _block.clear();
    // What was read before the failure is written (the writing's own
    // failure, if it came first, is the one told), then the member in hand
    // is taken back, and the folders made for nothing go.
    try {
        _drain();
    } catch (...) {
        failure = std::current_exception();
    }
    _take_back();
    if (_destination) _destination->remove_empty_made_folders();
    std::rethrow_exception(failure);
}

void DiskSink::finish() {
    try {
        _drain();
    } catch (...) {
        if (_destination) _destination->remove_empty_made_folders();
        throw;
    }
    // Now that nothing more is written into them.
    _folder_times.restore();
    if (_options.no_doubled_folder && !_destination_was_there && failures().empty())
        lift_lone_folder(_destination->root());
}

}  // namespace ok
