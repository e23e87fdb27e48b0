/*
 * Decodes a compressed file on a background thread and gives the plain bytes to a reader piece by
 * piece. open picks a decoder from the file's first bytes and a few gathered facts. _decode then
 * reads compressed pieces, runs them through the decoder and puts filled buffers into the pipe,
 * where next takes them out on the reader's side. Used buffers go back through _spares to be
 * filled again, and an atomic count tells the reader how much compressed input has been consumed.
 */
#include "codecs/decoded_stream.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "common/extraction_error.h"
#include "common/words.h"

namespace ok {

namespace {

// Only `name` is folded, and only A to Z, so `suffix` must be given in lower case: ".TAR.LZMA"
// ends with ".lzma".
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
    // Smaller files get no answer, which also keeps the subtraction from wrapping.
    if (file.size() < 36 || !file.read_at(file.size() - 16, trailer, sizeof trailer))
        return std::nullopt;
    std::uint64_t data_size = 0;
    std::uint64_t member_size = 0;
    // Both numbers are little-endian, so the loop runs from the highest byte down: 00 10 and six
    // zero bytes give 0x1000, that is 4096.
    for (std::size_t i = 8; i-- > 0;) {
        data_size = data_size << 8 | trailer[i];
        member_size = member_size << 8 | trailer[8 + i];
    }
    // With several members, or with bytes after the last one, the trailer does not speak for the
    // whole file, so no size is reported.
    if (member_size != file.size()) return std::nullopt;
    return data_size;
}

}  // namespace

std::unique_ptr<DecodedStream> DecodedStream::open(std::shared_ptr<const RandomAccessFile> file,
                                                   std::stop_token stop,
                                                   std::string_view extension) {
    unsigned char start[16] = {};
    const std::size_t size =
        static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), sizeof start));
    if (!file->read_at(0, start, size)) return nullptr;
    StreamFacts facts;
    facts.named_lzma = ends_with_folded(extension, ".lzma") || ends_with_folded(extension, ".tlz");
    if (size >= 4 && start[0] == 'L' && start[1] == 'Z' && start[2] == 'I' && start[3] == 'P')
        facts.lzip_data_size = lzip_data_size(*file);
    std::unique_ptr<StreamDecoder> decoder = decoder_for(start, size, facts);
    if (!decoder) return nullptr;
    return std::make_unique<DecodedStream>(std::move(file), std::move(decoder), std::move(stop));
}

// The decoding function keeps `this`, so the object has to stay at one address for its whole life.
DecodedStream::DecodedStream(std::shared_ptr<const RandomAccessFile> file,
                             std::unique_ptr<StreamDecoder> decoder, std::stop_token stop)
    : _file(std::move(file)),
      _decoder(std::move(decoder)),
      _ahead(PipeThread<std::vector<unsigned char>>::Side::puts, BUDGET, BUDGET / 1024,
             std::move(stop), [this](Pipe<std::vector<unsigned char>>& pipe) { _decode(pipe); }) {}

void DecodedStream::_decode(Pipe<std::vector<unsigned char>>& pipe) {
    {
        std::vector<unsigned char> input;  // read, not yet taken by the decoder
        std::size_t taken = 0;
        std::uint64_t offset = 0;
        std::vector<unsigned char> out = _spares.take(PIECE);
        std::size_t filled = 0;
        for (bool finished = false; !finished;) {
            // Refill the input when the decoder has used it up.
            if (taken == input.size()) {
                // `offset` never passes the file's size, so the subtraction cannot wrap. At the
                // end `want` is 0 and the decoder is called with no input, which lets it give out
                // what it still holds.
                const std::size_t want = static_cast<std::size_t>(
                    std::min<std::uint64_t>(_file->size() - offset, PIECE));
                input.resize(want);
                if (want > 0 && !_file->read_at(offset, input.data(), want))
                    throw ExtractionError(archive_ends_early(), ExtractionError::Kind::cut_short);
                offset += want;
                taken = 0;
            }
            // True once everything has been read, even if part of it still waits in `input`.
            const bool input_ends = offset == _file->size();
            std::size_t used = 0;
            std::size_t produced = 0;
            const StreamDecoder::Status status =
                _decoder->decode(input.data() + taken, input.size() - taken, input_ends,
                                 out.data() + filled, out.size() - filled, used, produced);
            taken += used;
            filled += produced;
            // Bytes read but not yet taken are left out: 2 MiB read with 300 bytes waiting gives
            // 2,096,852.
            _compressed_read = offset - (input.size() - taken);
            finished = status == StreamDecoder::Status::finished;
            // An empty piece means the end to the caller of next, so the last buffer is put only
            // when it holds something.
            if (filled == out.size() || (finished && filled > 0)) {
                out.resize(filled);
                const std::size_t bytes = out.size();
                if (!pipe.put(std::move(out), bytes)) return;  // the reader has gone
                out = _spares.take(PIECE);
                filled = 0;
            }
            // A decoder that takes nothing and gives nothing with all the input there would spin.
            if (!finished && used == 0 && produced == 0 && input_ends && taken == input.size())
                throw ExtractionError(archive_ends_early(), ExtractionError::Kind::cut_short);
            // The decoder needs a longer run of bytes than is left, so the rest moves to the front
            // and up to PIECE more joins it. With nothing more to read, the data ends too early.
            if (!finished && used == 0 && produced == 0 && taken < input.size()) {
                // Keep what is left and read more behind it.
                input.erase(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(taken));
                taken = 0;
                const std::size_t want = static_cast<std::size_t>(
                    std::min<std::uint64_t>(_file->size() - offset, PIECE));
                const std::size_t had = input.size();
                // (Only a few bytes at a time are wanted whole: a decoder
                // that wants more than this is reading damaged data.)
                if (had > MOST_HELD_INPUT)
                    throw ExtractionError(
                        OK_WORDS("Extraction",
                                 "The archive is damaged: its compressed data cannot be decoded."));
                input.resize(had + want);
                if (want > 0 && !_file->read_at(offset, input.data() + had, want))
                    throw ExtractionError(archive_ends_early(), ExtractionError::Kind::cut_short);
                offset += want;
                if (want == 0)
                    throw ExtractionError(archive_ends_early(), ExtractionError::Kind::cut_short);
            }
        }
    }
}

const std::vector<unsigned char>& DecodedStream::next() {
    std::optional<std::vector<unsigned char>> piece = _ahead.pipe().take();
    // The piece handed out by the previous call is recycled here, so a reference kept from that
    // call now shows the new piece.
    _spares.give(std::move(_current));
    _current = piece ? std::move(*piece) : std::vector<unsigned char>();
    return _current;
}

}  // namespace ok
