#include "readers/libarchive/seven_zip_lanes.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "common/extraction_error.h"
#include "common/usable_processors.h"
#include "common/words.h"
#include "pipe/pipe.h"
#include "pipe/spare_buffers.h"
#include "readers/shared/scoped_utf8_locale.h"

namespace ok {
namespace {

constexpr std::size_t MOST_LANES = 8;
// Decoded data waiting in each lane: at least this much, and up to the
// most, within what the memory bound leaves beside the windows. A lane
// whose member is not the one being written decodes ahead into it; with
// too little, a large member's neighbour waits for it, and a core idles.
constexpr std::uint64_t LEAST_LANE_BUDGET = 8u << 20;
constexpr std::uint64_t MOST_LANE_BUDGET = 64u << 20;
constexpr std::size_t MOST_ITEMS = 4096;
constexpr std::size_t HEADER_WEIGHT = 256;  // (bytes a member's header counts for)
// What every lane's window, waiting data and copy of the header may take
// together.
constexpr std::uint64_t LANES_MEMORY = 256u << 20;
// What a file listed in the header costs each handle that has read it
// (libarchive's entry, its name in two forms), at most.
constexpr std::uint64_t HEADER_PER_FILE = 512;

// What a lane hands over, in order: a member, its pieces, its end (or
// the failure of its data, past which the lane goes on).
struct Item {
    enum class Kind { member, piece, end, failed } kind = Kind::member;
    std::exception_ptr failure;  // (failed)
    Member member;
    bool passed_over = false;  // (a member not picked: no pieces follow)
    std::vector<char> bytes;
    std::unique_ptr<FileAhead> ahead;  // (a piece: the member's first bytes, in place of `bytes`)
    std::uint64_t ahead_size = 0;
    std::uint64_t offset = 0;  // a piece's, or where the member ends
    ReadProgress progress;     // of the lane's reading, when it was put
};

class SevenZipLanes final : public MemberSource {
  public:
    SevenZipLanes(std::unique_ptr<LibarchiveSource> first,
                  std::function<std::unique_ptr<LibarchiveSource>()> open_another,
                  const MemberPick* pick, std::size_t lanes, std::size_t lane_budget)
        : _first(std::move(first)),
          _open_another(std::move(open_another)),
          _pick(pick),
          _count(lanes),
          _files(_first->files()),
          _lane_budget(lane_budget) {}

    SevenZipLanes(const SevenZipLanes&) = delete;
    SevenZipLanes& operator=(const SevenZipLanes&) = delete;
    // (Before the lanes go: one writing a member ahead hears it between pieces.)
    ~SevenZipLanes() override { _leaving = true; }

    void write_ahead_into(std::shared_ptr<FilesAhead> files) override {
        _files_ahead = std::move(files);
    }

    bool next(Member& member) override {
        // (Started here, once the sink has said where members may go ahead.)
        if (_lanes.empty()) {
            for (std::size_t lane = 0; lane < _count; ++lane)
                _lanes.push_back(std::make_unique<Lane>(
                    Lane::Side::puts, _lane_budget, MOST_ITEMS, std::stop_token{},
                    [this, lane](Pipe<Item>& pipe) { _run(pipe, lane); }));
        }
        _finish_member();
        for (;;) {
            _current = _index % _count;
            std::optional<Item> item = _take(_current);
            if (!item) return false;
            _turn = _index++;
            if (item->passed_over) continue;
            member = std::move(item->member);
            _in_data = true;
            return true;
        }
    }

    bool read(Piece& piece) override {
        piece = Piece{};
        if (!_in_data) return false;
        std::optional<Item> item = _take(_current);
        if (!item) throw ExtractionError(OK_WORDS("Extraction", "The archive is cut short."));
        if (item->kind == Item::Kind::end) {
            _in_data = false;
            piece.offset = item->offset;
            return false;
        }
        if (item->kind == Item::Kind::failed) {
            _in_data = false;
            std::rethrow_exception(item->failure);
        }
        _spares.give(std::move(_held));
        _held_ahead = std::move(item->ahead);
        if (_held_ahead) {
            piece.ahead = _held_ahead.get();
            piece.size = static_cast<std::size_t>(item->ahead_size);
            return true;
        }
        _held = std::move(item->bytes);
        piece.data = _held.data();
        piece.size = _held.size();
        piece.offset = item->offset;
        piece.owned = &_held;
        return true;
    }

    ReadProgress progress() const override { return _progress; }
    // (A lane tells of a member that failed and goes on, where it can.)
    bool goes_on_after_failure() const override { return _failure == nullptr; }
    bool decodes_on_the_calling_thread() const override { return false; }
    std::vector<std::filesystem::path> files() const override { return _files; }

  private:
    using Lane = PipeThread<Item>;

    // One lane's thread: members `lane`, `lane` + n, … with their data.
    void _run(Pipe<Item>& pipe, std::size_t lane) {
        const ScopedUtf8Locale locale;  // (names convert through the thread's locale)
        std::unique_ptr<LibarchiveSource> own;
        LibarchiveSource* source = _first.get();
        if (lane > 0) {
            own = _open_another();
            source = own.get();
        }
        Member member;
        Piece piece;
        for (std::size_t index = 0; source->next(member); ++index) {
            if (index % _count != lane) continue;  // (its data is never decoded here)
            Item head;
            head.passed_over = _pick != nullptr && !_pick->covers(member.name);
            const bool passed_over = head.passed_over;
            const std::uint64_t head_size =
                member.kind == Member::Kind::file ? member.size.value_or(0) : 0;
            const unsigned head_permissions = member.permissions;
            head.member = std::move(member);
            head.progress = source->progress();
            if (!pipe.put(std::move(head), HEADER_WEIGHT)) return;
            if (passed_over) continue;
            // A large member reached before its turn goes into a file ahead:
            // the lane goes on at once, where it would wait for the writer,
            // busy with an earlier member.
            std::unique_ptr<FileAhead> ahead;
            if (_files_ahead != nullptr && head_size >= WRITTEN_AHEAD_FROM && _turn.load() < index)
                ahead = _files_ahead->make(head_size, head_permissions);
            std::uint64_t ahead_size = 0;
            // What went into the file is handed on as the first piece.
            const auto hand_ahead_on = [&] {
                if (!ahead) return true;
                Item data;
                data.kind = Item::Kind::piece;
                data.ahead = std::move(ahead);
                data.ahead_size = ahead_size;
                data.progress = source->progress();
                return ahead_size == 0 || pipe.put(std::move(data), 0);
            };
            try {
                while (source->read(piece)) {
                    if (ahead) {
                        if (_turn.load() < index && piece.offset == ahead_size &&
                            ahead->write(piece.data, piece.size)) {
                            ahead_size += piece.size;
                            if (_leaving) return;  // (no pipe waits here to hear it)
                            continue;
                        }
                        if (!hand_ahead_on()) return;
                    }
                    Item data;
                    data.kind = Item::Kind::piece;
                    data.bytes = _spares.take(0);
                    data.bytes.assign(piece.data, piece.data + piece.size);
                    data.offset = piece.offset;
                    data.progress = source->progress();
                    if (!pipe.put(std::move(data), piece.size)) return;
                }
            } catch (const ExtractionError&) {
                if (!source->goes_on_after_failure()) throw;
                Item failed;
                failed.kind = Item::Kind::failed;
                failed.failure = std::current_exception();
                failed.progress = source->progress();
                if (!pipe.put(std::move(failed), 0)) return;
                continue;
            }
            if (!hand_ahead_on()) return;
            Item end;
            end.kind = Item::Kind::end;
            end.offset = piece.offset;
            end.progress = source->progress();
            if (!pipe.put(std::move(end), 0)) return;
        }
    }

    // The next item of `lane`; a lane's failure is kept, and told again to
    // whatever is asked after it.
    std::optional<Item> _take(std::size_t lane) {
        if (_failure) std::rethrow_exception(_failure);
        try {
            std::optional<Item> item = _lanes[lane]->pipe().take();
            // (Each lane reads past what the others' members hold without
            // reading it: the furthest any has come is how far the reading is.)
            if (item) {
                _progress.total = item->progress.total;
                _progress.done = std::max(_progress.done, item->progress.done);
            }
            return item;
        } catch (...) {
            _failure = std::current_exception();
            throw;
        }
    }

    // What the current member has left is taken, unwritten.
    void _finish_member() {
        Piece rest;
        while (read(rest)) {
        }
    }

    std::unique_ptr<LibarchiveSource> _first;
    std::function<std::unique_ptr<LibarchiveSource>()> _open_another;
    const MemberPick* _pick;
    const std::size_t _count;
    const std::vector<std::filesystem::path> _files;
    SpareBuffers<std::vector<char>> _spares{8, 1u << 20};
    std::size_t _index = 0;    // of the member whose items come next, among all
    std::size_t _current = 0;  // the lane of the member in hand
    bool _in_data = false;     // the current member's pieces are still to come
    std::vector<char> _held;
    std::unique_ptr<FileAhead> _held_ahead;
    ReadProgress _progress;
    const std::size_t _lane_budget;
    std::shared_ptr<FilesAhead> _files_ahead;
    std::atomic<std::size_t> _turn{0};  // the member in hand, among all
    std::atomic<bool> _leaving{false};
    std::exception_ptr _failure;
    // Last, so that their threads end first: they use all of the above.
    std::vector<std::unique_ptr<Lane>> _lanes;
};

}  // namespace

std::unique_ptr<MemberSource> seven_zip_in_lanes(
    std::unique_ptr<LibarchiveSource> first,
    std::function<std::unique_ptr<LibarchiveSource>()> open_another, const MemberPick* pick) {
    const std::optional<LibarchiveSource::StandAloneFiles> files = first->stand_alone_files();
    if (!files) return first;
    // (A header of a million files would cost every lane hundreds of MiB.)
    const std::uint64_t header =
        std::min<std::uint64_t>(files->files, LANES_MEMORY) * HEADER_PER_FILE;
    const std::uint64_t each = files->largest_window + header;
    const std::uint64_t room = LANES_MEMORY / (each + LEAST_LANE_BUDGET);
    const std::size_t lanes =
        std::min({usable_processors(), MOST_LANES, static_cast<std::size_t>(room)});
    if (lanes < 2) return first;
    const std::uint64_t budget =
        std::clamp(LANES_MEMORY / lanes - each, LEAST_LANE_BUDGET, MOST_LANE_BUDGET);
    return std::make_unique<SevenZipLanes>(std::move(first), std::move(open_another), pick, lanes,
                                           static_cast<std::size_t>(budget));
}

}  // namespace ok
