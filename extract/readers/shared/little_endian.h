#pragma once

#include <cstddef>
#include <cstdint>

namespace ok {

// The unsigned number stored little-endian in the `width` bytes (at most 8)
// at `bytes`.
inline std::uint64_t little_endian(const char* bytes, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace ok
