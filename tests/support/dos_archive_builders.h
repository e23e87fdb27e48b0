#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Archives of two DOS-born kinds that no tool here makes, written byte by
// byte with their members stored, names given as the bytes to store: an LHA
// archive of level-0 headers and a one-cabinet CAB.
namespace ok::testing {

using StoredFiles = std::vector<std::pair<std::string, std::string>>;  // name, data

namespace dos_archive_detail {

inline std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// CRC-16 as LHA keeps it (polynomial 0xA001, reflected).
inline std::uint16_t crc16(const std::string& data) {
    std::uint16_t crc = 0;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1);
    }
    return crc;
}

}  // namespace dos_archive_detail

// LHA, level-0 headers, method -lh0- (stored), a DOS time of 2024-01-01.
inline std::string lha_stored(const StoredFiles& files) {
    using namespace dos_archive_detail;
    std::string out;
    for (const auto& [name, data] : files) {
        const auto size = static_cast<std::uint32_t>(data.size());
        std::string header = "-lh0-" + le(size, 4) + le(size, 4) + le(0x58210000, 4) + '\x20' +
                             '\x00' + static_cast<char>(name.size()) + name + le(crc16(data), 2);
        unsigned sum = 0;
        for (const char c : header) sum += static_cast<unsigned char>(c);
        out += static_cast<char>(header.size());
        out += static_cast<char>(sum & 0xFF);
        out += header + data;
    }
    return out + '\0';
}

// A CAB of one folder, stored, its data in one block (no checksums), the
// names without the UTF-8 attribute, their "/" written as CAB's "\".
inline std::string cab_stored(const StoredFiles& files) {
    using namespace dos_archive_detail;
    std::string entries;
    std::string data;
    for (const auto& [given, content] : files) {
        std::string name = given;
        for (char& c : name)
            if (c == '/') c = '\\';
        entries += le(static_cast<std::uint32_t>(content.size()), 4) +
                   le(static_cast<std::uint32_t>(data.size()), 4) + le(0, 2) + le(0x5821, 2) +
                   le(0, 2) + le(0x20, 2) + name + '\0';
        data += content;
    }
    constexpr std::uint32_t HEADER = 36;
    constexpr std::uint32_t FOLDER = 8;
    const auto files_at = HEADER + FOLDER;
    const auto data_at = files_at + static_cast<std::uint32_t>(entries.size());
    const auto total = data_at + 8 + static_cast<std::uint32_t>(data.size());
    std::string out = std::string("MSCF") + le(0, 4) + le(total, 4) + le(0, 4) + le(files_at, 4) +
                      le(0, 4) + '\x03' + '\x01' + le(1, 2) +
                      le(static_cast<std::uint32_t>(files.size()), 2) + le(0, 2) + le(0, 2) +
                      le(0, 2);
    out += le(data_at, 4) + le(1, 2) + le(0, 2);  // the folder: one block, stored
    out += entries;
    out += le(0, 4) + le(static_cast<std::uint32_t>(data.size()), 2) +
           le(static_cast<std::uint32_t>(data.size()), 2) + data;
    return out;
}

}  // namespace ok::testing
