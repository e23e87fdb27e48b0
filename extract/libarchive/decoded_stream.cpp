#include "libarchive/decoded_stream.h"

#include <algorithm>

#include "archive_handler.h"
#include "extraction_error.h"

namespace ok {

std::unique_ptr<DecodedStream> DecodedStream::open(std::shared_ptr<const RandomAccessFile> file, std::stop_token stop) {
    unsigned char start[6] = {};
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), sizeof start));
    if (!file->read_at(0, start, size)) return nullptr;
    std::unique_ptr<StreamDecoder> decoder = decoder_for(start, size);
    if (!decoder) return nullptr;
    return std::make_unique<DecodedStream>(std::move(file), std::move(decoder), std::move(stop));
}

DecodedStream::DecodedStream(std::shared_ptr<const RandomAccessFile> file, std::unique_ptr<StreamDecoder> decoder,
                             std::stop_token stop)
    : _file(std::move(file)), _decoder(std::move(decoder)), _asked_to_stop(std::move(stop)), _thread([this] { _run(); }) {}

DecodedStream::~DecodedStream() {
    {
        const std::lock_guard<std::mutex> hold(_lock);
        _stop = true;
    }
    _changed.notify_all();
    _thread.join();
}

bool DecodedStream::_give(std::vector<unsigned char> piece) {
    std::unique_lock<std::mutex> hold(_lock);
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
            const bool input_ends = offset == _file->size();
            std::size_t used = 0;
            std::size_t produced = 0;
            const StreamDecoder::Status status = _decoder->decode(input.data() + taken, input.size() - taken, input_ends,
                                                                  out.data() + filled, out.size() - filled, used, produced);
            taken += used;
            filled += produced;
            _compressed_read = offset - (input.size() - taken);
            finished = status == StreamDecoder::Status::finished;
            if (filled == out.size() || (finished && filled > 0)) {
                out.resize(filled);
                if (!_give(std::move(out))) return;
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
                const std::size_t had = input.size();
                input.resize(had + want);
                if (want > 0 && !_file->read_at(offset, input.data() + had, want)) throw ExtractionError("The archive is cut short.");
                offset += want;
                if (want == 0) throw ExtractionError("The archive is damaged: its compressed data ends too early.");
            }
        }
    } catch (const ExtractionError& error) {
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
