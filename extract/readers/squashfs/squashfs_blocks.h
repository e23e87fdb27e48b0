#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ok {

// The compressors a SquashFS image names in its superblock.
enum class SquashCompression { gzip = 1, lzma = 2, lzo = 3, xz = 4, lz4 = 5, zstd = 6 };

// Decodes one block of an image (of its data or its metadata) into `out`,
// which holds at most `most` bytes afterwards. False when the block does
// not decode, or would decode to more than `most`.
bool decode_squash_block(SquashCompression compression, std::string_view block, std::size_t most,
                         std::string& out);

}  // namespace ok
