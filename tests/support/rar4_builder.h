#pragma once

#include <cstdint>
#include <string>

#include "crc32.h"

namespace ok::testing {

// Writes stored RAR 4.x archives after the published format: the marker,
// a main header, then per member a file header and its data; every header
// carries the low 16 bits of the CRC-32 of its bytes after that field.
class Rar4Builder {
  public:
    Rar4Builder& file(const std::string& name, const std::string& data) {
        _out += block(0x74, name, data, {});
        return *this;
    }
    // An NTFS stream record (a sub-header named "STM") of the file before
    // it: its stream `stream_name` (":name") holds `data`.
    Rar4Builder& stream(const std::string& stream_name, const std::string& data) {
        std::string wide;  // (the stream's name in UTF-16LE, ASCII here)
        for (const char c : stream_name) wide += std::string{c, '\0'};
        _out += block(0x7A, "STM", data, wide);
        return *this;
    }

    std::string bytes() const {
        std::string main = "\x73" + u16(0) + u16(13) + u16(0) + u32(0);
        return std::string("Rar!\x1A\x07\x00", 7) + u16(crc32(main) & 0xFFFF) + main + _out;
    }

  private:
    static std::string u16(std::uint32_t value) {
        return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
    }
    static std::string u32(std::uint32_t value) { return u16(value & 0xFFFF) + u16(value >> 16); }

    // type, flags (a data area follows), size; then the file fields: packed
    // and unpacked size, host (Windows), CRC-32, DOS time, version 2.9,
    // method "store", name length, attributes; the name; a sub-header's data.
    static std::string block(unsigned type, const std::string& name, const std::string& data,
                             const std::string& sub_data) {
        const auto size = static_cast<std::uint32_t>(32 + name.size() + sub_data.size());
        const std::string fields = u32(static_cast<std::uint32_t>(data.size())) +
                                   u32(static_cast<std::uint32_t>(data.size())) + '\0' +
                                   u32(crc32(data)) + u32(0x5A210000) + '\x1D' + '\x30' +
                                   u16(static_cast<std::uint32_t>(name.size())) + u32(0x20);
        const std::string after_crc =
            static_cast<char>(type) + u16(0x8000) + u16(size) + fields + name + sub_data;
        return u16(crc32(after_crc) & 0xFFFF) + after_crc + data;
    }

    std::string _out;
};

}  // namespace ok::testing
