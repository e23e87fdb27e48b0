#include "codecs/stream_decoders.h"

#include <libdeflate.h>
#include <lzma.h>
#define ZSTD_STATIC_LINKING_ONLY  // (for the frame header, read before the frame is decoded)
#include <zstd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include "codecs/memory_limit.h"
#include "codecs/piece_inflater.h"
#include "common/extraction_error.h"
#include "common/usable_processors.h"
#include "common/words.h"

namespace ok {
namespace {

constexpr unsigned char GZIP_MAGIC[] = {0x1F, 0x8B};
constexpr unsigned char XZ_MAGIC[] = {0xFD, '7', 'z', 'X', 'Z', 0x00};
constexpr unsigned char ZSTD_MAGIC[] = {0x28, 0xB5, 0x2F, 0xFD};
constexpr unsigned char LZIP_MAGIC[] = {'L', 'Z', 'I', 'P'};

template <std::size_t N>
bool starts_with(const unsigned char* data, std::size_t size, const unsigned char (&magic)[N]) {
    return size >= N && std::memcmp(data, magic, N) == 0;
}

[[noreturn]] void damaged(const std::string& why) {
    //: %1 says what of the archive is damaged.
    throw ExtractionError(fill_in(OK_WORDS("Extraction", "The archive is damaged: %1."), why));
}

[[noreturn]] void ends_early() {
    throw ExtractionError(archive_ends_early(), ExtractionError::Kind::cut_short);
}

// A gzip member's header (RFC 1952), read as it comes: its name and
// comment are skipped without being kept, however long they run.
class GzipHeader {
  public:
    // Takes what it can of the header from [data, data + size) and returns
    // how much it took: everything unless the header ends inside it.
    std::size_t take(const unsigned char* data, std::size_t size) {
        std::size_t at = 0;
        while (at < size && _field != Field::done) {
            switch (_field) {
                case Field::fixed:
                case Field::extra_length:
                case Field::header_crc: {
                    const std::size_t want = _field == Field::fixed ? 10 : 2;
                    const std::size_t now = std::min(want - _have, size - at);
                    std::memcpy(_bytes + _have, data + at, now);
                    _have += now;
                    at += now;
                    if (_have == want) _field_read();
                    break;
                }
                case Field::extra: {
                    const std::size_t now =
                        static_cast<std::size_t>(std::min<std::uint64_t>(_left, size - at));
                    _left -= now;
                    at += now;
                    if (_left == 0) _next_after(Field::extra);
                    break;
                }
                case Field::name:
                case Field::comment: {
                    const void* end = std::memchr(data + at, 0, size - at);
                    if (end == nullptr) return size;
                    at =
                        static_cast<std::size_t>(static_cast<const unsigned char*>(end) - data) + 1;
                    _next_after(_field);
                    break;
                }
                case Field::done:
                    break;
            }
        }
        return at;
    }

    bool done() const { return _field == Field::done; }

  private:
    enum class Field { fixed, extra_length, extra, name, comment, header_crc, done };

    void _field_read() {
        _have = 0;
        if (_field == Field::fixed) {
            if (_bytes[0] != 0x1F || _bytes[1] != 0x8B)
                damaged(OK_WORDS("Extraction", "a gzip header is missing"));
            if (_bytes[2] != 8)
                damaged(OK_WORDS("Extraction", "its gzip data uses an unknown method"));
            _flags = _bytes[3];
            _next_after(Field::fixed);
        } else if (_field == Field::extra_length) {
            _left = static_cast<std::uint64_t>(_bytes[0]) | static_cast<std::uint64_t>(_bytes[1])
                                                                << 8;
            _field = Field::extra;
            if (_left == 0) _next_after(Field::extra);
        } else {
            _field = Field::done;
        }
    }

    // The field after `field` that the header's flags say is there.
    void _next_after(Field field) {
        const Field order[] = {Field::extra_length, Field::name, Field::comment, Field::header_crc};
        const unsigned flags[] = {0x04, 0x08, 0x10, 0x02};
        std::size_t from = 0;
        if (field == Field::extra) from = 1;
        if (field == Field::name) from = 2;
        if (field == Field::comment) from = 3;
        for (std::size_t i = from; i < std::size(order); ++i) {
            if (_flags & flags[i]) {
                _field = order[i];
                return;
            }
        }
        _field = Field::done;
    }

    Field _field = Field::fixed;
    unsigned char _bytes[10] = {};
    std::size_t _have = 0;
    std::uint64_t _left = 0;
    unsigned _flags = 0;
};

// gzip (RFC 1952): a header, raw deflate, then the CRC-32 and the size of
// what it holds; members may follow one another.
class GzipDecoder final : public StreamDecoder {
  public:
    Status decode(const unsigned char* input, std::size_t input_size, bool input_ends,
                  unsigned char* output, std::size_t output_size, std::size_t& used,
                  std::size_t& produced) override {
        used = 0;
        produced = 0;
        for (;;) {
            const std::size_t left = input_size - used;
            switch (_part) {
                case Part::header: {
                    used += _header.take(input + used, left);
                    if (!_header.done()) {
                        if (input_ends) ends_early();
                        return Status::more;
                    }
                    _header = GzipHeader();
                    _inflater = std::make_unique<PieceInflater>();
                    if (!_inflater->ready())
                        throw ExtractionError(OK_WORDS(
                            "Extraction", "There is not enough memory to decompress the archive."));
                    _crc = 0;
                    _size = 0;
                    _part = Part::data;
                    break;
                }
                case Part::data: {
                    if (produced == output_size) return Status::more;
                    _inflater->give_input(input + used, left);
                    std::size_t now = 0;
                    const PieceInflater::Status status = _inflater->inflate(
                        reinterpret_cast<char*>(output + produced), output_size - produced, now);
                    const std::size_t took = left - _inflater->input_left();
                    used += took;
                    _crc = libdeflate_crc32(_crc, output + produced, now);
                    _size += now;
                    produced += now;
                    if (status == PieceInflater::Status::damaged)
                        damaged(OK_WORDS("Extraction", "its gzip data cannot be decoded"));
                    if (status == PieceInflater::Status::finished) {
                        _part = Part::trailer;
                    } else if (took == 0 && now == 0) {
                        if (input_ends) ends_early();
                        return Status::more;
                    }
                    break;
                }
                case Part::trailer: {
                    // The CRC-32, then the size modulo 2^32.
                    if (left < 8) {
                        if (input_ends) ends_early();
                        return Status::more;
                    }
                    if (read32(input + used) != _crc)
                        damaged(OK_WORDS("Extraction", "its gzip checksum does not match"));
                    if (read32(input + used + 4) != static_cast<std::uint32_t>(_size))
                        damaged(OK_WORDS("Extraction", "its gzip size does not match"));
                    used += 8;
                    _part = Part::between;
                    break;
                }
                case Part::between:
                    // Another member, or the end: what follows the last one
                    // (padding) is left alone, as gzip itself does.
                    if (left < 2 && !input_ends) return Status::more;
                    _part = starts_with(input + used, left, GZIP_MAGIC) ? Part::header : Part::done;
                    break;
                case Part::done:
                    used = input_size;
                    return Status::finished;
            }
        }
    }

  private:
    enum class Part { header, data, trailer, between, done };

    static std::uint32_t read32(const unsigned char* p) {
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }

    Part _part = Part::header;
    GzipHeader _header;
    std::unique_ptr<PieceInflater> _inflater;
    std::uint32_t _crc = 0;
    std::uint64_t _size = 0;
};

// What liblzma says, for the decoders built on it.
StreamDecoder::Status lzma_status(lzma_ret status, lzma_stream& stream, bool input_ends,
                                  const char* format) {
    switch (status) {
        case LZMA_OK:
            return StreamDecoder::Status::more;
        case LZMA_STREAM_END:
            return StreamDecoder::Status::finished;
        case LZMA_BUF_ERROR:
            if (input_ends) ends_early();
            return StreamDecoder::Status::more;
        case LZMA_MEMLIMIT_ERROR:
            throw ExtractionError(
                needs_too_much_memory(lzma_memusage(&stream), decoder_memory_limit()));
        case LZMA_MEM_ERROR:
            throw ExtractionError(
                OK_WORDS("Extraction", "There is not enough memory to decompress the archive."));
        case LZMA_DATA_ERROR:
            //: %1 names a compression (xz, LZMA).
            damaged(
                fill_in(OK_WORDS("Extraction",
                                 "its %1 data cannot be decoded (or its checksum does not match)"),
                        format));
        default:
            damaged(fill_in(OK_WORDS("Extraction", "its %1 data cannot be decoded"), format));
    }
}

// One liblzma stream, the bytes at its very start replaced (a dictionary
// size clamped), then passed through.
class LzmaStreamDecoder : public StreamDecoder {
  public:
    ~LzmaStreamDecoder() override { lzma_end(&_stream); }

    Status decode(const unsigned char* input, std::size_t input_size, bool input_ends,
                  unsigned char* output, std::size_t output_size, std::size_t& used,
                  std::size_t& produced) override {
        used = 0;
        produced = 0;
        if (_head_taken < _head.size()) {
            // The header as clamped, in place of the stream's own first bytes.
            const std::size_t now = std::min(_head.size() - _head_taken, input_size);
            _stream.next_in = _head.data() + _head_taken;
            _stream.avail_in = now;
            _stream.next_out = output;
            _stream.avail_out = output_size;
            const lzma_ret status = lzma_code(&_stream, LZMA_RUN);
            const std::size_t took = now - _stream.avail_in;
            _head_taken += took;
            used = took;
            produced = output_size - _stream.avail_out;
            if (status != LZMA_OK || took < now)
                return lzma_status(status, _stream, input_ends, _format);
            return Status::more;
        }
        _stream.next_in = input;
        _stream.avail_in = input_size;
        _stream.next_out = output;
        _stream.avail_out = output_size;
        const lzma_ret status = lzma_code(&_stream, input_ends ? LZMA_FINISH : LZMA_RUN);
        used = input_size - _stream.avail_in;
        produced = output_size - _stream.avail_out;
        return lzma_status(status, _stream, input_ends, _format);
    }

  protected:
    LzmaStreamDecoder(const char* format, std::vector<unsigned char> head)
        : _format(format), _head(std::move(head)) {}
    lzma_stream _stream = LZMA_STREAM_INIT;

  private:
    const char* _format;
    std::vector<unsigned char> _head;  // replaces the stream's first bytes
    std::size_t _head_taken = 0;
};

// xz: liblzma's decoder for threads, which decodes the blocks of a stream
// written by "xz -T" side by side, and one after another otherwise.
class XzDecoder final : public LzmaStreamDecoder {
  public:
    static constexpr std::uint64_t THREADED_XZ_MEMORY = 160u << 20;

    XzDecoder() : LzmaStreamDecoder("xz", {}) {
        const std::uint64_t limit = decoder_memory_limit();
        lzma_mt options{};
        options.flags = LZMA_CONCATENATED;
        options.threads =
            static_cast<std::uint32_t>(std::min<std::size_t>(usable_processors(), 64));
        // Each thread holds a block in and out and a dictionary (xz -6 -T:
        // about 50 MiB); fewer threads beyond this, one where even that is
        // too much, so the whole extraction stays within 256 MiB.
        options.memlimit_threading = std::min<std::uint64_t>(THREADED_XZ_MEMORY, limit);
        options.memlimit_stop = limit;
        if (lzma_stream_decoder_mt(&_stream, &options) != LZMA_OK)
            throw ExtractionError(
                OK_WORDS("Extraction", "There is not enough memory to decompress the archive."));
    }

    Status decode(const unsigned char* input, std::size_t input_size, bool input_ends,
                  unsigned char* output, std::size_t output_size, std::size_t& used,
                  std::size_t& produced) override {
        try {
            const Status status = LzmaStreamDecoder::decode(input, input_size, input_ends, output,
                                                            output_size, used, produced);
            _keep_tail(input, used);
            return status;
        } catch (const ExtractionError&) {
            _keep_tail(input, used);
            // The threaded decoder stops at a block that needs more than the
            // limit without saying how much: its header was the last thing read.
            if (const std::optional<std::uint64_t> needed = _last_block_needs();
                needed && *needed > decoder_memory_limit())
                throw ExtractionError(needs_too_much_memory(*needed, decoder_memory_limit()));
            throw;
        }
    }

  private:
    static constexpr std::size_t MOST_BLOCK_HEADER = 1024;

    void _keep_tail(const unsigned char* input, std::size_t used) {
        const std::size_t now = std::min(used, MOST_BLOCK_HEADER);
        _tail.insert(_tail.end(), input + used - now, input + used);
        if (_tail.size() > MOST_BLOCK_HEADER)
            _tail.erase(_tail.begin(), _tail.end() - MOST_BLOCK_HEADER);
    }

    // The memory the block whose header ends the tail needs: a header is
    // its size byte ((size + 1) * 4 bytes in all) to its CRC-32.
    std::optional<std::uint64_t> _last_block_needs() const {
        for (std::size_t start = 0; start < _tail.size(); ++start) {
            const std::size_t size = (static_cast<std::size_t>(_tail[start]) + 1) * 4;
            if (_tail[start] == 0 || start + size != _tail.size()) continue;
            lzma_filter filters[LZMA_FILTERS_MAX + 1];
            lzma_block block{};
            block.version = 1;
            block.check = LZMA_CHECK_NONE;
            block.filters = filters;
            block.header_size = static_cast<std::uint32_t>(size);
            if (lzma_block_header_decode(&block, nullptr, _tail.data() + start) != LZMA_OK)
                continue;
            const std::uint64_t needed = lzma_raw_decoder_memusage(filters);
            lzma_filters_free(filters, nullptr);
            if (needed != UINT64_MAX) return needed;
        }
        return std::nullopt;
    }

    std::vector<unsigned char> _tail;  // the last bytes read
};

// The stream's first `count` bytes, as far as the file has them.
std::vector<unsigned char> first_bytes(const unsigned char* start, std::size_t size,
                                       std::size_t count) {
    return std::vector<unsigned char>(start, start + std::min(size, count));
}

std::uint64_t little_endian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

// A dictionary no larger than the data it serves: the decoder never looks
// further back than what it has written.
constexpr std::uint32_t SMALLEST_DICTIONARY = 4096;

// .lzma (LZMA "alone"): properties, a dictionary size and the size of the
// data (all ones when unknown), then the stream.
class LzmaAloneDecoder final : public LzmaStreamDecoder {
  public:
    static constexpr std::size_t HEADER = 13;

    explicit LzmaAloneDecoder(std::vector<unsigned char> header)
        : LzmaStreamDecoder("LZMA", clamped(std::move(header))) {
        if (lzma_alone_decoder(&_stream, decoder_memory_limit()) != LZMA_OK)
            throw ExtractionError(
                OK_WORDS("Extraction", "There is not enough memory to decompress the archive."));
    }

  private:
    static std::vector<unsigned char> clamped(std::vector<unsigned char> header) {
        if (header.size() < HEADER) return header;
        const std::uint64_t dictionary = little_endian(header.data() + 1, 4);
        const std::uint64_t size = little_endian(header.data() + 5, 8);
        if (size != UINT64_MAX && size < dictionary) {
            const std::uint64_t enough = std::max<std::uint64_t>(size, SMALLEST_DICTIONARY);
            for (std::size_t i = 0; i < 4; ++i)
                header[1 + i] = static_cast<unsigned char>(enough >> (8 * i));
        }
        return header;
    }
};

// .lz (lzip): "LZIP", a version, the coded dictionary size, the stream,
// then a trailer that says how much data the member held.
class LzipDecoder final : public LzmaStreamDecoder {
  public:
    static constexpr std::size_t HEADER = 6;

    LzipDecoder(std::vector<unsigned char> header, std::optional<std::uint64_t> data_size)
        : LzmaStreamDecoder("lzip", clamped(std::move(header), data_size)) {
        if (lzma_lzip_decoder(&_stream, decoder_memory_limit(), LZMA_CONCATENATED) != LZMA_OK)
            throw ExtractionError(
                OK_WORDS("Extraction", "There is not enough memory to decompress the archive."));
    }

  private:
    // The dictionary size byte: a power of two (its low five bits, 12 to
    // 29) less sixteenths of it (the top three).
    static std::uint64_t dictionary_of(unsigned char coded) {
        const std::uint64_t base = std::uint64_t{1} << (coded & 0x1F);
        return base - base / 16 * ((coded >> 5) & 7);
    }

    static std::vector<unsigned char> clamped(std::vector<unsigned char> header,
                                              std::optional<std::uint64_t> data_size) {
        if (header.size() < HEADER || !data_size) return header;
        const unsigned char coded = header[5];
        if ((coded & 0x1F) < 12 || (coded & 0x1F) > 29 || *data_size >= dictionary_of(coded))
            return header;
        unsigned power = 12;
        while (power < 29 && (std::uint64_t{1} << power) < *data_size) ++power;
        if ((std::uint64_t{1} << power) < dictionary_of(coded))
            header[5] = static_cast<unsigned char>(power);
        return header;
    }
};

// Zstandard: frames, one after another. Each frame's window (no larger
// than the frame's data, when the frame says its size) must fit the
// decoders' memory limit.
class ZstdDecoder final : public StreamDecoder {
  public:
    ZstdDecoder() : _stream(ZSTD_createDStream()) {
        if (_stream == nullptr)
            throw ExtractionError(
                OK_WORDS("Extraction", "There is not enough memory to decompress the archive."));
        // Our own limit stands in for libzstd's default (128 MiB).
        ZSTD_DCtx_setParameter(
            _stream, ZSTD_d_windowLogMax,
            ZSTD_WINDOWLOG_LIMIT_DEFAULT > 31 ? ZSTD_WINDOWLOG_LIMIT_DEFAULT : 31);
    }
    ~ZstdDecoder() override { ZSTD_freeDStream(_stream); }

    Status decode(const unsigned char* input, std::size_t input_size, bool input_ends,
                  unsigned char* output, std::size_t output_size, std::size_t& used,
                  std::size_t& produced) override {
        used = 0;
        produced = 0;
        if (_frame_starts && input_size > 0) {
            ZSTD_frameHeader header{};
            const std::size_t missing = ZSTD_getFrameHeader(&header, input, input_size);
            if (ZSTD_isError(missing))
                damaged(OK_WORDS("Extraction", "its Zstandard data cannot be decoded"));
            if (missing > 0) {
                if (input_ends) ends_early();
                return Status::more;
            }
            std::uint64_t window = header.frameType == ZSTD_frame ? header.windowSize : 0;
            if (header.frameContentSize != ZSTD_CONTENTSIZE_UNKNOWN &&
                header.frameContentSize != ZSTD_CONTENTSIZE_ERROR)
                window = std::min<std::uint64_t>(window, header.frameContentSize);
            if (const std::uint64_t limit = decoder_memory_limit(); window > limit)
                throw ExtractionError(needs_too_much_memory(window, limit));
            _frame_starts = false;
        }
        ZSTD_inBuffer in{input, input_size, 0};
        ZSTD_outBuffer out{output, output_size, 0};
        const std::size_t result = ZSTD_decompressStream(_stream, &out, &in);
        used = in.pos;
        produced = out.pos;
        if (ZSTD_isError(result))
            damaged(OK_WORDS("Extraction", "its Zstandard data cannot be decoded"));
        // 0: a frame ended; the next one, if any, starts with the next input.
        if (result == 0) _frame_starts = true;
        if (result == 0 && in.pos == in.size && input_ends) return Status::finished;
        if (input_ends && in.pos == in.size && out.pos < out.size && produced == 0 && result != 0)
            ends_early();
        return Status::more;
    }

  private:
    ZSTD_DStream* _stream;
    bool _frame_starts = true;
};

}  // namespace

std::unique_ptr<StreamDecoder> decoder_for(const unsigned char* start, std::size_t size,
                                           const StreamFacts& facts) {
    if (starts_with(start, size, GZIP_MAGIC)) return std::make_unique<GzipDecoder>();
    if (starts_with(start, size, XZ_MAGIC)) return std::make_unique<XzDecoder>();
    if (starts_with(start, size, ZSTD_MAGIC)) return std::make_unique<ZstdDecoder>();
    if (starts_with(start, size, LZIP_MAGIC))
        return std::make_unique<LzipDecoder>(first_bytes(start, size, LzipDecoder::HEADER),
                                             facts.lzip_data_size);
    // LZMA alone has no magic: its name says it, and its first byte must
    // be properties LZMA can have.
    if (facts.named_lzma && size > 0 && start[0] < 9 * 5 * 5)
        return std::make_unique<LzmaAloneDecoder>(
            first_bytes(start, size, LzmaAloneDecoder::HEADER));
    return nullptr;
}

}  // namespace ok
