#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ok {

// One compressed stream decoded a piece at a time: gzip (ISA-L where the
// build has it, else zlib), xz (liblzma, on as many threads as there are
// cores when the stream has several blocks), Zstandard (libzstd), and
// LZMA and lzip (liblzma). Each
// one checks the stream's own checksums and reads streams laid end to end
// (gzip members, xz streams, zstd frames) as one.
class StreamDecoder {
  public:
    enum class Status { more, finished };

    virtual ~StreamDecoder() = default;

    // Decodes from [input, input + input_size) into [output, output +
    // output_size); `used` and `produced` tell how much of each it took.
    // `input_ends`: no more input follows this. Throws ExtractionError
    // naming what is wrong with the data.
    virtual Status decode(const unsigned char* input, std::size_t input_size, bool input_ends,
                          unsigned char* output, std::size_t output_size, std::size_t& used,
                          std::size_t& produced) = 0;
};

// What a decoder may need to know beyond a stream's first bytes.
struct StreamFacts {
    // The file's name says it is LZMA "alone" (.lzma, .tlz), a format with
    // no magic bytes of its own.
    bool named_lzma = false;
    // The size of the data of an lzip file of one member, which its
    // trailer states.
    std::optional<std::uint64_t> lzip_data_size;
};

// The decoder for a stream that starts with `start` (its first bytes, at
// least thirteen when the file has them); nullptr when it is none of ours.
// Every decoder keeps to decoder_memory_limit() (see memory_limit.h).
std::unique_ptr<StreamDecoder> decoder_for(const unsigned char* start, std::size_t size,
                                           const StreamFacts& facts = {});

}  // namespace ok
