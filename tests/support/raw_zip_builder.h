#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crc32.h"

namespace ok::testing {

// Where a hand-made archive's end record may lie.
struct RawZipLayout {
    std::string prefix;             // bytes before the archive (a stub), offsets left unadjusted
    std::int64_t size_error = 0;    // added to the directory size the end record states
    std::int64_t offset_error = 0;  // added to the directory offset it states
};

// Writes stored ZIP archives byte by byte, so that names can be any bytes
// (legacy code pages, no UTF-8 flag) and the end record can lie, as real
// archivers and self-extractor stubs leave them.
class RawZipBuilder {
  public:
    // A stored file whose name is `raw_name` exactly; `utf8_flag` sets bit 11.
    RawZipBuilder& file(const std::string& raw_name, const std::string& data,
                        bool utf8_flag = false) {
        _members.push_back(
            {raw_name, data, utf8_flag ? std::uint16_t{0x0800} : std::uint16_t{0}, 0100644});
        return *this;
    }
    // The last member's stored CRC-32 made `crc`, whatever its data is.
    RawZipBuilder& stating_crc(std::uint32_t crc) {
        _members.back().stated_crc = crc;
        return *this;
    }
    // A Unix symbolic link: such an archive is not one the fast path takes.
    RawZipBuilder& symlink(const std::string& raw_name, const std::string& target) {
        _members.push_back({raw_name, target, 0, 0120777});
        return *this;
    }

    std::string bytes(const RawZipLayout& layout = {}) const {
        std::string body;
        std::string directory;
        for (const Member& member : _members) {
            const std::uint32_t offset = static_cast<std::uint32_t>(body.size());
            const std::uint32_t crc = member.stated_crc ? *member.stated_crc : crc32(member.data);
            const auto size = static_cast<std::uint32_t>(member.data.size());
            const auto name_length = static_cast<std::uint16_t>(member.name.size());
            body += u32(0x04034b50) + u16(20) + u16(member.flags) + u16(0) + u16(0) + u16(0x5821) +
                    u32(crc) + u32(size) + u32(size) + u16(name_length) + u16(0) + member.name +
                    member.data;
            directory += central_record(member.name, crc, size, offset, member.flags, member.mode);
        }
        const auto count = static_cast<std::uint16_t>(_members.size());
        const auto stated_size = static_cast<std::uint32_t>(
            static_cast<std::int64_t>(directory.size()) + layout.size_error);
        const auto stated_offset = static_cast<std::uint32_t>(
            static_cast<std::int64_t>(body.size()) + layout.offset_error);
        const std::string end = u32(0x06054b50) + u16(0) + u16(0) + u16(count) + u16(count) +
                                u32(stated_size) + u32(stated_offset) + u16(0);
        return layout.prefix + body + directory + end;
    }

    // One central directory record of a stored member whose local header is
    // at `offset`.
    static std::string central_record(const std::string& raw_name, std::uint32_t crc,
                                      std::uint32_t size, std::uint32_t offset,
                                      std::uint16_t flags = 0, unsigned mode = 0100644) {
        return u32(0x02014b50) + u16(0x0314) + u16(20) + u16(flags) + u16(0) + u16(0) +
               u16(0x5821) + u32(crc) + u32(size) + u32(size) +
               u16(static_cast<std::uint16_t>(raw_name.size())) + u16(0) + u16(0) + u16(0) +
               u16(0) + u32(static_cast<std::uint32_t>(mode) << 16) + u32(offset) + raw_name;
    }

  private:
    struct Member {
        std::string name;
        std::string data;
        std::uint16_t flags;
        unsigned mode;
        std::optional<std::uint32_t> stated_crc = std::nullopt;
    };
    static std::string u16(std::uint16_t value) {
        return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    }
    static std::string u32(std::uint32_t value) {
        return u16(static_cast<std::uint16_t>(value & 0xFFFF)) +
               u16(static_cast<std::uint16_t>(value >> 16));
    }
    std::vector<Member> _members;
};

}  // namespace ok::testing
