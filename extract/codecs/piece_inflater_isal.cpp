#include <isa-l/igzip_lib.h>

#include <cstdint>

#include "codecs/piece_inflater.h"

namespace ok {

struct PieceInflater::State {
    inflate_state stream;
};

PieceInflater::PieceInflater() : _state(std::make_unique<State>()) {
    isal_inflate_init(&_state->stream);
    _state->stream.crc_flag = ISAL_DEFLATE;  // raw deflate, as ZIP stores it
}

PieceInflater::~PieceInflater() = default;

bool PieceInflater::ready() const { return _state != nullptr; }

void PieceInflater::give_input(const unsigned char* data, std::size_t size) {
    _state->stream.next_in = const_cast<unsigned char*>(data);
    _state->stream.avail_in = static_cast<std::uint32_t>(size);
}

std::size_t PieceInflater::input_left() const {
    // ISA-L reads input ahead into a bit buffer. Once the stream has ended,
    // the whole bytes left there are not the stream's: they are what follows
    // it (a gzip trailer), and count as not taken.
    const inflate_state& stream = _state->stream;
    if (stream.block_state == ISAL_BLOCK_FINISH)
        return stream.avail_in + static_cast<std::size_t>(stream.read_in_length) / 8;
    return stream.avail_in;
}

bool inflate_whole(const unsigned char* in, std::size_t in_size, char* out, std::size_t out_size) {
    // (The state is large; one per thread serves every member.)
    thread_local inflate_state stream;
    isal_inflate_init(&stream);
    stream.crc_flag = ISAL_DEFLATE;
    stream.next_in = const_cast<unsigned char*>(in);
    stream.avail_in = static_cast<std::uint32_t>(in_size);
    stream.next_out = reinterpret_cast<unsigned char*>(out);
    stream.avail_out = static_cast<std::uint32_t>(out_size);
    return isal_inflate_stateless(&stream) == ISAL_DECOMP_OK && stream.total_out == out_size;
}

PieceInflater::Status PieceInflater::inflate(char* out, std::size_t size, std::size_t& produced) {
    inflate_state& stream = _state->stream;
    stream.next_out = reinterpret_cast<unsigned char*>(out);
    stream.avail_out = static_cast<std::uint32_t>(size);
    const int status = isal_inflate(&stream);
    produced = size - stream.avail_out;
    if (status < 0) return Status::damaged;
    return stream.block_state == ISAL_BLOCK_FINISH ? Status::finished : Status::more;
}

}  // namespace ok
