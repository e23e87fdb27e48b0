/*
 * Decodes single SquashFS blocks, handing each to the library for its compressor.
 * decode_squash_block first stretches `out` to the largest size allowed, and each decoder takes
 * that length as its room, then shrinks `out` to what it wrote. After a false result the contents
 * of `out` mean nothing: they may be part of the block or filler.
 */
#include "readers/squashfs/squashfs_blocks.h"

#include <lz4.h>
#include <lzma.h>
#include <lzo/lzo1x.h>
#include <zlib.h>
#include <zstd.h>

#include <cstdint>
#include <mutex>

namespace ok {
namespace {

bool inflated(std::string_view block, std::string& out) {
    // Goes in as the room in `out` and comes back as the bytes written.
    uLongf size = static_cast<uLongf>(out.size());
    const int status =
        uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(block.data()), static_cast<uLong>(block.size()));
    out.resize(size);
    return status == Z_OK;
}

// xz: one whole stream per block; lzma: the old LZMA format, its header
// first. Either within a memory bound no block of an image needs more of.
bool lzma_decoded(std::string_view block, std::string& out, bool alone) {
    // 128 MiB; a block whose header asks for more makes lzma_code fail, and so counts as not
    // decoded.
    constexpr std::uint64_t MEMORY = 128u << 20;
    lzma_stream stream = LZMA_STREAM_INIT;
    const lzma_ret ready =
        alone ? lzma_alone_decoder(&stream, MEMORY) : lzma_stream_decoder(&stream, MEMORY, 0);
    if (ready != LZMA_OK) return false;
    stream.next_in = reinterpret_cast<const std::uint8_t*>(block.data());
    stream.avail_in = block.size();
    stream.next_out = reinterpret_cast<std::uint8_t*>(out.data());
    stream.avail_out = out.size();
    // One call is enough, as the whole input and all the room for output are given at once.
    lzma_ret status = lzma_code(&stream, LZMA_FINISH);
    const std::size_t size = out.size() - stream.avail_out;
    // (A full output with input left: the block is larger than it may be.)
    const bool whole =
        status == LZMA_STREAM_END || (alone && status == LZMA_OK && stream.avail_in == 0);
    lzma_end(&stream);
    out.resize(size);
    return whole;
}

bool lzo_decoded(std::string_view block, std::string& out) {
    // lzo_init must run before any other LZO call, and blocks may be decoded on several threads.
    static std::once_flag started;
    std::call_once(started, [] { lzo_init(); });
    lzo_uint size = out.size();
    const int status =
        lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(block.data()), block.size(),
                              reinterpret_cast<unsigned char*>(out.data()), &size, nullptr);
    out.resize(size);
    return status == LZO_E_OK;
}

bool lz4_decoded(std::string_view block, std::string& out) {
    // SquashfsImage passes at most 1 MiB either way, so the sizes fit an int.
    const int size = LZ4_decompress_safe(block.data(), out.data(), static_cast<int>(block.size()),
                                         static_cast<int>(out.size()));
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    return true;
}

bool zstd_decoded(std::string_view block, std::string& out) {
    const std::size_t size = ZSTD_decompress(out.data(), out.size(), block.data(), block.size());
    if (ZSTD_isError(size)) return false;
    out.resize(size);
    return true;
}

}  // namespace

bool decode_squash_block(SquashCompression compression, std::string_view block, std::size_t most,
                         std::string& out) {
    // Must come before the switch: the decoders read their limit from out.size().
    out.resize(most);
    switch (compression) {
        case SquashCompression::gzip:
            return inflated(block, out);
        case SquashCompression::lzma:
            return lzma_decoded(block, out, true);
        case SquashCompression::xz:
            return lzma_decoded(block, out, false);
        case SquashCompression::lzo:
            return lzo_decoded(block, out);
        case SquashCompression::lz4:
            return lz4_decoded(block, out);
        case SquashCompression::zstd:
            return zstd_decoded(block, out);
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

}  // namespace ok
