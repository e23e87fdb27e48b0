#include <libdeflate.h>
#include <zlib.h>

#include <memory>

#include "codecs/piece_inflater.h"

namespace ok {

struct PieceInflater::State {
    z_stream stream{};
    ~State() { inflateEnd(&stream); }
};

PieceInflater::PieceInflater() : _state(std::make_unique<State>()) {
    // Negative window bits: raw deflate, as ZIP stores it.
    if (inflateInit2(&_state->stream, -MAX_WBITS) != Z_OK) _state.reset();
}

PieceInflater::~PieceInflater() = default;

bool PieceInflater::ready() const { return _state != nullptr; }

void PieceInflater::give_input(const unsigned char* data, std::size_t size) {
    _state->stream.next_in = const_cast<Bytef*>(data);
    _state->stream.avail_in = static_cast<uInt>(size);
}

std::size_t PieceInflater::input_left() const { return _state->stream.avail_in; }

bool inflate_whole(const unsigned char* in, std::size_t in_size, char* out, std::size_t out_size) {
    // One per call (its allocation is nothing beside the inflating): a
    // thread_local one crashed the inflating threads' exit on Windows, where
    // MinGW runs such destructors after freeing their storage.
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    return decompressor != nullptr &&
           libdeflate_deflate_decompress(decompressor.get(), in, in_size, out, out_size, nullptr) ==
               LIBDEFLATE_SUCCESS;
}

PieceInflater::Status PieceInflater::inflate(char* out, std::size_t size, std::size_t& produced) {
    z_stream& stream = _state->stream;
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = static_cast<uInt>(size);
    const int status = ::inflate(&stream, Z_NO_FLUSH);
    produced = size - stream.avail_out;
    if (status == Z_STREAM_END) return Status::finished;
    // Z_BUF_ERROR only says no progress was possible: more input is needed.
    if (status == Z_OK || status == Z_BUF_ERROR) return Status::more;
    return Status::damaged;
}

}  // namespace ok
