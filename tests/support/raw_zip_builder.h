#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crc32.h"
#include "crypto/primitives.h"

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
    // The last member encrypted with `password`: the traditional cipher, or
    // WinZip AES-256 (AE-2: no CRC-32, the authentication code alone).
    enum class Cipher { traditional, aes256 };
    RawZipBuilder& encrypted_with(const std::string& password, Cipher cipher) {
        _members.back().password = password;
        _members.back().cipher = cipher;
        return *this;
    }
    // The last member's extra fields (in its local header and its record)
    // and DOS time and date (local wall-clock time).
    RawZipBuilder& with_extra(const std::string& extra) {
        _members.back().extra = extra;
        return *this;
    }
    // General purpose flags added to the last member's.
    RawZipBuilder& flagged(std::uint16_t flags) {
        _members.back().flags = static_cast<std::uint16_t>(_members.back().flags | flags);
        return *this;
    }
    RawZipBuilder& dated(std::uint16_t dos_time, std::uint16_t dos_date) {
        _members.back().dos_time = dos_time;
        _members.back().dos_date = dos_date;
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
            std::uint32_t crc = member.stated_crc ? *member.stated_crc : crc32(member.data);
            std::uint16_t flags = member.flags;
            std::uint16_t method = 0;
            std::string data = member.data;
            std::string extra = member.extra;
            if (member.password) {
                flags |= 1;
                if (member.cipher == Cipher::traditional) {
                    data = traditional_encrypted(*member.password, data, crc);
                } else {
                    data = aes256_encrypted(*member.password, data);
                    crc = 0;
                    method = 99;
                    extra = u16(0x9901) + u16(7) + u16(2) + "AE" + '\x03' + u16(0);
                }
            }
            const auto size = static_cast<std::uint32_t>(data.size());
            const auto plain_size = static_cast<std::uint32_t>(member.data.size());
            const auto name_length = static_cast<std::uint16_t>(member.name.size());
            const auto extra_length = static_cast<std::uint16_t>(extra.size());
            body += u32(0x04034b50) + u16(20) + u16(flags) + u16(method) + u16(member.dos_time) +
                    u16(member.dos_date) + u32(crc) + u32(size) + u32(plain_size) +
                    u16(name_length) + u16(extra_length) + member.name + extra + data;
            directory += central_record(member.name, crc, size, offset, flags, member.mode, method,
                                        plain_size, extra, member.dos_time, member.dos_date);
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
                                      std::uint16_t flags = 0, unsigned mode = 0100644,
                                      std::uint16_t method = 0,
                                      std::optional<std::uint32_t> plain_size = std::nullopt,
                                      const std::string& extra = {}, std::uint16_t dos_time = 0,
                                      std::uint16_t dos_date = 0x5821) {
        return u32(0x02014b50) + u16(0x0314) + u16(20) + u16(flags) + u16(method) + u16(dos_time) +
               u16(dos_date) + u32(crc) + u32(size) + u32(plain_size.value_or(size)) +
               u16(static_cast<std::uint16_t>(raw_name.size())) +
               u16(static_cast<std::uint16_t>(extra.size())) + u16(0) + u16(0) + u16(0) +
               u32(static_cast<std::uint32_t>(mode) << 16) + u32(offset) + raw_name + extra;
    }

  private:
    struct Member {
        std::string name;
        std::string data;
        std::uint16_t flags;
        unsigned mode;
        std::optional<std::uint32_t> stated_crc = std::nullopt;
        std::optional<std::string> password = std::nullopt;
        Cipher cipher = Cipher::traditional;
        std::string extra = {};
        std::uint16_t dos_time = 0;
        std::uint16_t dos_date = 0x5821;  // 2024-01-01
    };

    // The traditional cipher's 12-byte header (its last byte the CRC's
    // high byte, for the password check) and the data, encrypted.
    static std::string traditional_encrypted(const std::string& password, const std::string& data,
                                             std::uint32_t crc) {
        std::uint32_t keys[3] = {0x12345678u, 0x23456789u, 0x34567890u};
        const auto stir = [&](unsigned char plain) {
            keys[0] = crc32_byte(keys[0], plain);
            keys[1] = (keys[1] + (keys[0] & 0xFF)) * 134775813u + 1;
            keys[2] = crc32_byte(keys[2], static_cast<unsigned char>(keys[1] >> 24));
        };
        for (const char c : password) stir(static_cast<unsigned char>(c));
        std::string plain = std::string(11, '\x5A') + static_cast<char>(crc >> 24) + data;
        for (char& c : plain) {
            const std::uint32_t temp = (keys[2] | 2) & 0xFFFF;
            const auto byte = static_cast<unsigned char>(c);
            c = static_cast<char>(byte ^ static_cast<unsigned char>((temp * (temp ^ 1)) >> 8));
            stir(byte);
        }
        return plain;
    }
    // CRC-32's step on one byte, as the traditional cipher stirs its keys.
    static std::uint32_t crc32_byte(std::uint32_t crc, unsigned char byte) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        return crc;
    }

    // WinZip AES-256: salt, password check value, the data in AES-CTR (a
    // little-endian counter from 1), the first 10 bytes of HMAC-SHA1.
    static std::string aes256_encrypted(const std::string& password, const std::string& data) {
        const std::string salt = "0123456789abcdef";
        unsigned char keys[66];
        pbkdf2_hmac_sha1(password, reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                         1000, keys, sizeof keys);
        AesEncryption aes(keys, 32);
        std::string sealed = data;
        for (std::size_t block = 0; block * 16 < sealed.size(); ++block) {
            unsigned char counter[16] = {};
            for (std::size_t i = 0, n = block + 1; i < 8; ++i, n >>= 8)
                counter[i] = static_cast<unsigned char>(n);
            unsigned char stream[16];
            aes.encrypt_blocks(counter, stream, 16);
            for (std::size_t i = 0; i < 16 && block * 16 + i < sealed.size(); ++i)
                sealed[block * 16 + i] = static_cast<char>(sealed[block * 16 + i] ^ stream[i]);
        }
        HmacSha1 hmac(keys + 32, 32);
        hmac.update(reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size());
        unsigned char code[HmacSha1::DIGEST];
        hmac.digest(code);
        return salt + std::string(reinterpret_cast<const char*>(keys + 64), 2) + sealed +
               std::string(reinterpret_cast<const char*>(code), 10);
    }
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
