/*
 * Decodes a compressed file on a thread of its own and hands the result over in pieces. open()
 * picks a decoder from the first bytes, _run() reads and decodes, _give() queues each piece, and
 * next() takes them out in order. _lock guards the queue, its byte count and the stop, end and
 * failure marks; _changed is signalled when they change. The queue is bounded by BUDGET, so a slow
 * reader holds the decoder back.
 */
#include "libarchive/decoded_stream.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "archive_handler.h"
#include "extraction_error.h"

namespace ok {

namespace {

// Only `name` is folded, so `suffix` must be given in lower case.
bool ends_with_folded(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = name[name.size() - suffix.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != suffix[i]) return false;
    }
    return true;
}

// An lzip file of one member says in its trailer how much data it holds
// (and how long the member is: the whole file).
std::optional<std::uint64_t> lzip_data_size(const RandomAccessFile& file) {
    unsigned char trailer[16];
    // The size test comes first, as it also keeps the subtraction from wrapping on a tiny file.
    if (file.size() < 36 || !file.read_at(file.size() - 16, trailer, sizeof trailer)) return std::nullopt;
    std::uint64_t data_size = 0;
    std::uint64_t member_size = 0;
    // Both numbers are stored lowest byte first, so they are built from the highest down: bytes 10
    // 01 00 … (hex) give 1, then 1 << 8 | 0x10 = 272.
    for (std::size_t i = 8; i-- > 0;) {
        data_size = data_size << 8 | trailer[i];
        member_size = member_size << 8 | trailer[8 + i];
    }
    // With several members, or other bytes after the last, the trailer does not speak for the
    // whole file, and the size stays unknown.
    if (member_size != file.size()) return std::nullopt;
    return data_size;
}

}  // namespace

std::unique_ptr<DecodedStream> DecodedStream::open(std::shared_ptr<const RandomAccessFile> file, std::stop_token stop,
                                                   std::string_view extension) {
    unsigned char start[16] = {};
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), sizeof start));
    if (!file->read_at(0, start, size)) return nullptr;
    StreamFacts facts;
    facts.named_lzma = ends_with_folded(extension, ".lzma") || ends_with_folded(extension, ".tlz");
    if (size >= 4 && start[0] == 'L' && start[1] == 'Z' && start[2] == 'I' && start[3] == 'P')
        facts.lzip_data_size = lzip_data_size(*file);
    std::unique_ptr<StreamDecoder> decoder = decoder_for(start, size, facts);
    if (!decoder) return nullptr;
    return std::make_unique<DecodedStream>(std::move(file), std::move(decoder), std::move(stop));
}

// The thread starts running inside this list. Members are initialised in the order they are
// declared, so whatever _run() uses must be declared before _thread.
DecodedStream::DecodedStream(std::shared_ptr<const RandomAccessFile> file, std::unique_ptr<StreamDecoder> decoder,
                             std::stop_token stop)
    : _file(std::move(file)), _decoder(std::move(decoder)), _asked_to_stop(std::move(stop)), _thread([this] { _run(); }) {}

DecodedStream::~DecodedStream() {
    {
        const std::lock_guard<std::mutex> hold(_lock);
        // Set under the lock, so that _give() cannot miss it between testing its condition and
        // going to sleep. _run() sees it only there, so the join may wait until the current piece
        // is done.
        _stop = true;
    }
    _changed.notify_all();
    _thread.join();
}

bool DecodedStream::_give(std::vector<unsigned char> piece) {
    std::unique_lock<std::mutex> hold(_lock);
    // An empty queue admits a piece of any size; otherwise one larger than BUDGET would wait for
    // ever. The wait gives false only when a stop was requested while there was still no room.
    const bool room =
        _changed.wait(hold, _asked_to_stop, [&] { return _stop || _held + piece.size() <= BUDGET || _ready.empty(); });
    if (_stop || !room) return false;
    _held += piece.size();
    _ready.push_back(std::move(piece));
    hold.unlock();
    _changed.notify_all();
    return true;
}

void DecodedStream::_run() {
    std::string failure;
    try {
        std::vector<unsigned char> input;  // read, not yet taken by the decoder
        std::size_t taken = 0;
        std::uint64_t offset = 0;
        std::vector<unsigned char> out(PIECE);
        std::size_t filled = 0;
        for (bool finished = false; !finished;) {
            // Refill the input when the decoder has used it up.
            if (taken == input.size()) {
                const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(_file->size() - offset, PIECE));
                input.resize(want);
                if (want > 0 && !_file->read_at(offset, input.data(), want)) throw ExtractionError("The archive is cut short.");
                offset += want;
                taken = 0;
            }
            // True once the whole file has been read, even if the decoder has yet to take the last
            // of it.
            const bool input_ends = offset == _file->size();
            std::size_t used = 0;
            std::size_t produced = 0;
            const StreamDecoder::Status status = _decoder->decode(input.data() + taken, input.size() - taken, input_ends,
                                                                  out.data() + filled, out.size() - filled, used, produced);
            taken += used;
            filled += produced;
            // What was read less what still waits: with 300 bytes read and 60 of them untaken,
            // this is 240.
            _compressed_read = offset - (input.size() - taken);
            finished = status == StreamDecoder::Status::finished;
            // An empty last piece is not queued, because next() uses an empty one to mean the end.
            if (filled == out.size() || (finished && filled > 0)) {
                out.resize(filled);
                if (!_give(std::move(out))) return;
                // The vector was moved away; this makes it a full piece again.
                out.assign(PIECE, 0);
                filled = 0;
            }
            // A decoder that takes nothing and gives nothing with all the input there would spin.
            if (!finished && used == 0 && produced == 0 && input_ends && taken == input.size())
                throw ExtractionError("The archive is damaged: its compressed data ends too early.");
            if (!finished && used == 0 && produced == 0 && taken < input.size()) {
                // Keep what is left and read more behind it.
                input.erase(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(taken));
                taken = 0;
                const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(_file->size() - offset, PIECE));
                // The untaken bytes now stand at the front, so the decoder sees them joined to
                // what follows, such as a field cut by the edge of a read.
                const std::size_t had = input.size();
                // (Only a few bytes at a time are wanted whole: a decoder
                // that wants more than this is reading damaged data.)
                if (had > MOST_HELD_INPUT) throw ExtractionError("The archive is damaged: its compressed data cannot be decoded.");
                input.resize(had + want);
                if (want > 0 && !_file->read_at(offset, input.data() + had, want)) throw ExtractionError("The archive is cut short.");
                offset += want;
                if (want == 0) throw ExtractionError("The archive is damaged: its compressed data ends too early.");
            }
        }
    } catch (const ExtractionError& error) {
        // Thrown here it would be on the wrong thread; next() throws it again on the reader's.
        failure = error.what();
    }
    const std::lock_guard<std::mutex> hold(_lock);
    _failure = std::move(failure);
    _ended = true;
    _changed.notify_all();
}

const std::vector<unsigned char>& DecodedStream::next() {
    std::unique_lock<std::mutex> hold(_lock);
    if (!_changed.wait(hold, _asked_to_stop, [&] { return !_ready.empty() || _ended; })) throw ExtractionStopped();
    // Queued pieces go out before the end or a failure is reported, so the reader gets all that
    // was decoded ahead of the damage. The piece moves to _current, and the reference returned
    // holds its bytes only until the next call.
    if (!_ready.empty()) {
        _current = std::move(_ready.front());
        _ready.pop_front();
        _held -= _current.size();
        hold.unlock();
        _changed.notify_all();
        return _current;
    }
    if (!_failure.empty()) throw ExtractionError(_failure);
    _current.clear();
    return _current;
}

}  // namespace ok
