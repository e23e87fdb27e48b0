/*
 * Builds numbers byte by byte, so neither pointer alignment nor host byte order matters; the
 * caller must ensure the bytes exist.
 */
#pragma once

// Little-endian fields of ZIP records.

#include <cstdint>

namespace ok::zip_bytes {

inline std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t u32(const unsigned char* p) {
    // Widened before shifting: a promoted int would reach its sign bit with p[3] at 0x80 or more.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::uint64_t u64(const unsigned char* p) {
    return static_cast<std::uint64_t>(u32(p)) | (static_cast<std::uint64_t>(u32(p + 4)) << 32);
}

// Signatures are written as u32 returns them: this one is stored as 50 4B 05 06.
inline constexpr std::uint32_t END_SIGNATURE = 0x06054b50;
inline constexpr std::uint32_t ZIP64_END_SIGNATURE = 0x06064b50;
inline constexpr std::uint32_t ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
inline constexpr std::uint32_t ENTRY_SIGNATURE = 0x02014b50;
inline constexpr std::uint32_t LOCAL_SIGNATURE = 0x04034b50;

}  // namespace ok::zip_bytes
