#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/stream_decoders.h"
#include "input/random_access_file.h"
#include "pipe/pipe.h"
#include "pipe/spare_buffers.h"

namespace ok {

// The plain bytes of a compressed file (a .tar.gz, a .xz), decoded on a
// thread of its own ahead of the one that reads them, so that decoding and
// writing the members use both cores. At most BUDGET bytes wait decoded;
// the decoding stops with the object.
class DecodedStream {
  public:
    static constexpr std::size_t PIECE = 1u << 20;
    static constexpr std::size_t BUDGET = 16 * PIECE;
    // Input kept for a decoder that took none of it, waiting for more.
    static constexpr std::size_t MOST_HELD_INPUT = 16 * PIECE;

    // The stream of `file`; nullptr when its compression is none of ours
    // (libarchive's own filters then read it). `extension` is the one the
    // file is known by (".tar.lzma"), for formats without magic bytes.
    // `stop` ends the decoding between pieces.
    static std::unique_ptr<DecodedStream> open(std::shared_ptr<const RandomAccessFile> file,
                                               std::stop_token stop = {},
                                               std::string_view extension = {});

    DecodedStream(std::shared_ptr<const RandomAccessFile> file,
                  std::unique_ptr<StreamDecoder> decoder, std::stop_token stop = {});
    DecodedStream(const DecodedStream&) = delete;
    DecodedStream& operator=(const DecodedStream&) = delete;

    // The next decoded piece, valid until the next call; empty at the end.
    // Throws ExtractionError when the data is damaged, ExtractionStopped
    // when asked to stop.
    const std::vector<unsigned char>& next();

    // How many bytes of the compressed file have been decoded so far.
    std::uint64_t compressed_read() const { return _compressed_read.load(); }

    // How large the compressed file is.
    std::uint64_t compressed_size() const { return _file->size(); }

  private:
    void _decode(Pipe<std::vector<unsigned char>>& pipe);

    std::shared_ptr<const RandomAccessFile> _file;
    std::unique_ptr<StreamDecoder> _decoder;
    std::atomic<std::uint64_t> _compressed_read{0};
    std::vector<unsigned char> _current;
    SpareBuffers<std::vector<unsigned char>> _spares{4, PIECE};
    // Last, so that it ends first: the decoding thread uses all of the above.
    PipeThread<std::vector<unsigned char>> _ahead;
};

}  // namespace ok
