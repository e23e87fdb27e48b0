#pragma once

#include <cstddef>
#include <memory>

namespace ok {

// Inflates one raw deflate stream a piece at a time, for members too large
// to hold whole. Built on ISA-L where the build has it (more than twice as
// fast as zlib on text), else on zlib.
class PieceInflater {
  public:
    enum class Status { more, finished, damaged };

    PieceInflater();
    ~PieceInflater();
    PieceInflater(const PieceInflater&) = delete;
    PieceInflater& operator=(const PieceInflater&) = delete;

    // False when the decoder could not be set up (out of memory).
    bool ready() const;

    // The next compressed bytes; they must stay in place until used up.
    void give_input(const unsigned char* data, std::size_t size);
    // How many of them are not taken yet; once the stream has finished, the
    // bytes after its end (the last ones given).
    std::size_t input_left() const;

    // Inflates into out[0, size): `more` when it stopped for want of input
    // or of room, `finished` at the end of the stream. `produced` tells how
    // many bytes it wrote.
    Status inflate(char* out, std::size_t size, std::size_t& produced);

  private:
    struct State;
    std::unique_ptr<State> _state;
};

// Inflates one whole raw deflate stream held in memory into exactly
// `out_size` bytes; false when it is damaged or gives another size. ISA-L
// where the build has it (faster than libdeflate on small members here),
// else libdeflate.
bool inflate_whole(const unsigned char* in, std::size_t in_size, char* out, std::size_t out_size);

}  // namespace ok
