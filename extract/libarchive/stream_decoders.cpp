/*
 * Recognises compressed data by its first bytes and decodes it piece by piece into buffers the
 * caller owns. decoder_for picks one of three decoders; its decode is then called again and again,
 * each call saying through `used` and `produced` how far it got. Decoding state lives in the
 * decoder between calls, but input left unused may not, so the caller offers those bytes again,
 * followed by newer ones. `input_ends` turns a shortage of input from a reason to wait into
 * damage, which is thrown as ExtractionError.
 */
#include "libarchive/stream_decoders.h"

#include <libdeflate.h>
#include <lzma.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "extraction_error.h"
#include "zip/piece_inflater.h"

namespace ok {
namespace {

// Byte arrays rather than string literals, so that no closing NUL is counted: their sizes are
// exactly 2, 6 and 4.
constexpr unsigned char GZIP_MAGIC[] = {0x1F, 0x8B};
constexpr unsigned char XZ_MAGIC[] = {0xFD, '7', 'z', 'X', 'Z', 0x00};
constexpr unsigned char ZSTD_MAGIC[] = {0x28, 0xB5, 0x2F, 0xFD};

// N comes from the array itself. Data shorter than the signature is simply no match, and memcmp
// never reads past it.
template <std::size_t N>
bool starts_with(const unsigned char* data, std::size_t size, const unsigned char (&magic)[N]) {
    return size >= N && std::memcmp(data, magic, N) == 0;
}

// Being noreturn, it can end a switch case or a function that must give a value without a return
// after it.
[[noreturn]] void damaged(const std::string& why) { throw ExtractionError("The archive is damaged: " + why); }

// gzip (RFC 1952): a header, raw deflate, then the CRC-32 and the size of
// what it holds; members may follow one another.
class GzipDecoder final : public StreamDecoder {
public:
    // Runs through the parts of a member for as long as input and output allow, so one call may
    // finish a member and begin the next.
    Status decode(const unsigned char* input, std::size_t input_size, bool input_ends, unsigned char* output,
                  std::size_t output_size, std::size_t& used, std::size_t& produced) override {
        used = 0;
        produced = 0;
        for (;;) {
            const std::size_t left = input_size - used;
            switch (_part) {
                case Part::header: {
                    const std::size_t header = header_size(input + used, left);
                    if (header == 0) {
                        // Nothing of a partial header is counted as used: the next call must bring
                        // it again from its first byte.
                        if (input_ends) damaged("a gzip header is cut short");
                        return Status::more;
                    }
                    used += header;
                    // Each member is a deflate stream of its own, so the inflater, checksum and
                    // size all start afresh.
                    _inflater = std::make_unique<PieceInflater>();
                    if (!_inflater->ready()) throw ExtractionError("Out of memory for gzip.");
                    _crc = 0;
                    _size = 0;
                    _part = Part::data;
                    break;
                }
                case Part::data: {
                    if (produced == output_size) return Status::more;
                    _inflater->give_input(input + used, left);
                    std::size_t now = 0;
                    const PieceInflater::Status status =
                        _inflater->inflate(reinterpret_cast<char*>(output + produced), output_size - produced, now);
                    // The inflater may stop before the end of what it was given, and the trailer
                    // starts right there. With 100 bytes left and 8 not taken, 92 are used and the
                    // next part reads those 8.
                    const std::size_t took = left - _inflater->input_left();
                    used += took;
                    // Must come before `produced` moves on, since the new bytes start at its old
                    // value.
                    _crc = libdeflate_crc32(_crc, output + produced, now);
                    _size += now;
                    produced += now;
                    if (status == PieceInflater::Status::damaged) damaged("its gzip data cannot be decoded");
                    if (status == PieceInflater::Status::finished) {
                        _part = Part::trailer;
                    } else if (took == 0 && now == 0) {
                        if (input_ends) damaged("its gzip data ends too early");
                        return Status::more;
                    }
                    break;
                }
                case Part::trailer: {
                    // The CRC-32, then the size modulo 2^32.
                    if (left < 8) {
                        if (input_ends) damaged("its gzip data ends too early");
                        return Status::more;
                    }
                    if (read32(input + used) != _crc) damaged("its gzip checksum does not match");
                    // The count is 64 bits wide and cut to 32 here: a member of 5 GiB (5368709120
                    // bytes) must have 1073741824 stored.
                    if (read32(input + used + 4) != static_cast<std::uint32_t>(_size)) damaged("its gzip size does not match");
                    used += 8;
                    _part = Part::between;
                    break;
                }
                case Part::between:
                    // Another member, or the end: what follows the last one
                    // (padding) is left alone, as gzip itself does.
                    if (left < 2 && !input_ends) return Status::more;
                    // A single last byte cannot match the two of the signature, so it too ends the
                    // data.
                    _part = starts_with(input + used, left, GZIP_MAGIC) ? Part::header : Part::done;
                    break;
                case Part::done:
                    // Swallows whatever follows the last member, in this call and in later ones.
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

    // The header's length when it is all there; 0 when more is needed.
    static std::size_t header_size(const unsigned char* data, std::size_t size) {
        // The fixed part takes 10 bytes, so 0 can never be a real header's length.
        if (size < 10) return 0;
        if (data[0] != 0x1F || data[1] != 0x8B) damaged("a gzip header is missing");
        if (data[2] != 8) damaged("its gzip data uses an unknown method");
        const unsigned flags = data[3];
        std::size_t at = 10;
        if (flags & 0x04) {  // extra field
            if (size < at + 2) return 0;
            // The length is little-endian: bytes 05 00 at offset 10 move `at` to 10 + 2 + 5 = 17.
            // That may lie past the data, which the checks below allow for.
            at += 2 + (static_cast<std::size_t>(data[at]) | static_cast<std::size_t>(data[at + 1]) << 8);
        }
        for (const unsigned text : {0x08u, 0x10u}) {  // name, comment
            if (!(flags & text)) continue;
            // Without the test, `size - at` would wrap round to a huge length when the extra field
            // runs past the data.
            const void* end = at < size ? std::memchr(data + at, 0, size - at) : nullptr;
            if (end == nullptr) return 0;
            // Steps over the closing NUL: a nine-letter name at 10 has it at 19, and the next
            // field starts at 20.
            at = static_cast<std::size_t>(static_cast<const unsigned char*>(end) - data) + 1;
        }
        // Stepped over, not verified.
        if (flags & 0x02) at += 2;  // header CRC
        return at <= size ? at : 0;
    }

    Part _part = Part::header;
    // Empty until the first header has been read; the data part is entered only from there.
    std::unique_ptr<PieceInflater> _inflater;
    std::uint32_t _crc = 0;
    std::uint64_t _size = 0;
};

// xz: liblzma's decoder for threads, which decodes the blocks of a stream
// written by "xz -T" side by side, and one after another otherwise.
class XzDecoder final : public StreamDecoder {
public:
    XzDecoder() {
        // Zeroed first, as liblzma wants the members it reserves to be zero.
        lzma_mt options{};
        options.flags = LZMA_CONCATENATED;
        options.threads = std::max(1u, std::thread::hardware_concurrency());
        options.memlimit_threading = 512u << 20;  // beyond it, one thread
        options.memlimit_stop = 2ull << 30;        // a dictionary beyond any xz preset
        if (lzma_stream_decoder_mt(&_stream, &options) != LZMA_OK) throw ExtractionError("Out of memory for xz.");
    }
    ~XzDecoder() override { lzma_end(&_stream); }

    Status decode(const unsigned char* input, std::size_t input_size, bool input_ends, unsigned char* output,
                  std::size_t output_size, std::size_t& used, std::size_t& produced) override {
        _stream.next_in = input;
        _stream.avail_in = input_size;
        _stream.next_out = output;
        _stream.avail_out = output_size;
        // With LZMA_CONCATENATED another stream may always follow, so liblzma reports the end only
        // once LZMA_FINISH says no input is left.
        const lzma_ret status = lzma_code(&_stream, input_ends ? LZMA_FINISH : LZMA_RUN);
        used = input_size - _stream.avail_in;
        produced = output_size - _stream.avail_out;
        switch (status) {
            case LZMA_OK:
                return Status::more;
            case LZMA_STREAM_END:
                return Status::finished;
            // No progress was possible with these buffers. liblzma does not treat this as fatal:
            // decoding goes on when more input or room comes.
            case LZMA_BUF_ERROR:
                if (input_ends) damaged("its xz data ends too early");
                return Status::more;
            case LZMA_MEMLIMIT_ERROR:
            case LZMA_MEM_ERROR:
                throw ExtractionError("The archive needs more memory to decompress than it may take.");
            case LZMA_DATA_ERROR:
                damaged("its xz data cannot be decoded (or its checksum does not match)");
            default:
                damaged("its xz data cannot be decoded");
        }
    }

private:
    lzma_stream _stream = LZMA_STREAM_INIT;
};

// Zstandard: frames, one after another; a window beyond libzstd's default
// limit (128 MiB) is refused.
class ZstdDecoder final : public StreamDecoder {
public:
    ZstdDecoder() : _stream(ZSTD_createDStream()) {
        if (_stream == nullptr) throw ExtractionError("Out of memory for Zstandard.");
    }
    ~ZstdDecoder() override { ZSTD_freeDStream(_stream); }

    Status decode(const unsigned char* input, std::size_t input_size, bool input_ends, unsigned char* output,
                  std::size_t output_size, std::size_t& used, std::size_t& produced) override {
        ZSTD_inBuffer in{input, input_size, 0};
        ZSTD_outBuffer out{output, output_size, 0};
        // The result is an error code, 0 once a frame is decoded and flushed, or else a hint of
        // how much input to give next.
        const std::size_t result = ZSTD_decompressStream(_stream, &out, &in);
        used = in.pos;
        produced = out.pos;
        if (ZSTD_isError(result)) damaged(std::string("its Zstandard data cannot be decoded (") + ZSTD_getErrorName(result) + ")");
        // 0: a frame ended; the next one, if any, starts with the next input.
        if (result == 0 && in.pos == in.size && input_ends) return Status::finished;
        // Output in this call puts the verdict off: if 300 bytes came out, the answer is `more`,
        // and a later call that gives none decides. A full output buffer is not taken for missing
        // input either.
        if (input_ends && in.pos == in.size && out.pos < out.size && produced == 0 && result != 0)
            damaged("its Zstandard data ends too early");
        return Status::more;
    }

private:
    ZSTD_DStream* _stream;
};

}  // namespace

// Null means that none of the three signatures is there, which is no error here. `start` should
// hold at least six bytes where the data has them, or xz goes unrecognised.
std::unique_ptr<StreamDecoder> decoder_for(const unsigned char* start, std::size_t size) {
    if (starts_with(start, size, GZIP_MAGIC)) return std::make_unique<GzipDecoder>();
    if (starts_with(start, size, XZ_MAGIC)) return std::make_unique<XzDecoder>();
    if (starts_with(start, size, ZSTD_MAGIC)) return std::make_unique<ZstdDecoder>();
    return nullptr;
}

}  // namespace ok
