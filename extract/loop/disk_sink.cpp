#include "loop/disk_sink.h"

#include <chrono>
#include <system_error>

#include "common/extraction_error.h"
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

}  // namespace

DiskSink::DiskSink(Options options) : _options(std::move(options)) {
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

void DiskSink::_guarded(std::uint64_t index, const Step& step) {
    if (_failed_index == index) return;  // (the rest of a member that failed)
    try {
        step();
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
            _run([this, name = member.name, seconds = member.modified_seconds,
                  nanoseconds = member.modified_nanoseconds] {
                const fs::path folder = _destination->make_folder(name);
                if (seconds) _folder_times.remember(folder, *seconds, nanoseconds);
            });
            return;
        case Member::Kind::symlink:
            _run([this, name = member.name, target = member.link_target] {
                _destination->make_symlink(name, target);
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
            _run([this, name = member.name, target = member.link_target] {
                _destination->make_hardlink(name, target);
                _linked_to[target].push_back(name);
            });
            return;
        case Member::Kind::other:
            return;  // devices, FIFOs and sockets are not made
        case Member::Kind::file:
            _pending = Pending{member, member.name};
            return;
    }
}

void DiskSink::_make_pending() {
    _pending->made = true;
    const Member& member = _pending->member;
    const bool sparse = member.stored_size.has_value();
    _run([this, name = _pending->name, permissions = extracted_file_permissions(member.permissions),
          size = member.size.value_or(0), stored = member.stored_size.value_or(0), sparse] {
        // A sparse file needs room for what it stores, where its file
        // system keeps holes; any file, room for all of it.
        if (!sparse && size >= ROOM_CHECKED_FROM) _destination->check_room(name, size);
        _current.emplace(_destination->create_file(name, permissions));
        if (sparse) {
            const std::uint64_t needed = _current->allow_holes() ? stored : size;
            if (needed >= ROOM_CHECKED_FROM) _destination->check_room(name, needed);
        }
    });
}

void DiskSink::data(Piece& piece) {
    if (!_pending->made) _make_pending();
    if (!_behind) {
        _guarded(member_index(), [&] { _current->write_at(piece.offset, piece.data, piece.size); });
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

void DiskSink::_hand_over_block() {
    if (_block.empty()) return;
    const std::size_t bytes = _block.size();
    _run([this, offset = _block_offset,
          data = std::move(_block)] { _current->write_at(offset, data.data(), data.size()); },
         bytes);
    _block = std::vector<char>();
}

std::uint64_t DiskSink::copy_from(int descriptor, std::uint64_t offset, std::uint64_t size) {
    if (_behind) return 0;  // (the writing thread owns the file)
    if (!_pending->made) _make_pending();
    std::uint64_t copied = 0;
    _guarded(member_index(), [&] { copied = _current->copy_from(descriptor, offset, size); });
    return copied;
}

void DiskSink::end() {
    if (!_pending) return;  // folders and links are made at their start
    if (!_pending->made) _make_pending();
    _hand_over_block();
    const Member& member = _pending->member;
    _run([this, size = member.size, seconds = member.modified_seconds,
          nanoseconds = member.modified_nanoseconds] {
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
