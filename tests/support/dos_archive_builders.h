#pragma once

#include <algorithm>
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

namespace ok::testing {

// A set of cabinets `stem`1.cab, `stem`2.cab, … (name, bytes) holding `files`
// in one stored folder of blocks of 32 KiB (the format's size for all but
// the last), each cabinet `per_cabinet` bytes of the folder's data, a block
// cut where a cabinet ends; each file
// listed in every cabinet its data touches, marked as running on from the
// one before or into the next, as makers of cabinet sets list them.
inline std::vector<std::pair<std::string, std::string>> cab_set_stored(const StoredFiles& files,
                                                                       const std::string& stem,
                                                                       std::size_t per_cabinet) {
    using namespace dos_archive_detail;
    constexpr std::size_t block = 32768;
    std::string data;
    for (const auto& file : files) data += file.second;
    const auto name_of = [&](std::size_t k) { return stem + std::to_string(k + 1) + ".cab"; };
    const std::size_t count =
        std::max<std::size_t>(1, (data.size() + per_cabinet - 1) / per_cabinet);
    std::vector<std::pair<std::string, std::string>> set;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t begin = k * per_cabinet;
        const std::size_t end = std::min(data.size(), begin + per_cabinet);
        std::string blocks;
        std::uint32_t block_count = 0;
        for (std::size_t at = begin / block * block; at < end; at += block) {
            const std::size_t from = std::max(at, begin);
            const std::size_t to = std::min({at + block, end, data.size()});
            const bool whole_here = std::min(at + block, data.size()) <= end;
            blocks +=
                le(0, 4) + le(static_cast<std::uint32_t>(to - from), 2) +
                le(whole_here ? static_cast<std::uint32_t>(std::min(block, data.size() - at)) : 0,
                   2) +
                data.substr(from, to - from);
            ++block_count;
        }
        std::string entries;
        std::uint32_t entry_count = 0;
        std::size_t offset = 0;
        for (const auto& [given, content] : files) {
            const std::size_t first = offset;
            const std::size_t last = offset + content.size();  // (past its end)
            offset = last;
            const bool here = content.empty() ? (first >= begin && (first < end || k + 1 == count))
                                              : (first < end && last > begin);
            if (!here) continue;
            const bool from_before = first < begin;
            const bool on_after = last > end;
            const std::uint32_t folder =
                from_before ? (on_after ? 0xFFFF : 0xFFFD) : (on_after ? 0xFFFE : 0);
            std::string name = given;
            for (char& c : name)
                if (c == '/') c = '\\';
            entries += le(static_cast<std::uint32_t>(content.size()), 4) +
                       le(static_cast<std::uint32_t>(first), 4) + le(folder, 2) + le(0x5821, 2) +
                       le(0, 2) + le(0x20, 2) + name + '\0';
            ++entry_count;
        }
        std::string names;
        if (k > 0) names += name_of(k - 1) + '\0' + '\0';
        if (k + 1 < count) names += name_of(k + 1) + '\0' + '\0';
        const std::uint32_t flags = (k > 0 ? 1u : 0u) | (k + 1 < count ? 2u : 0u);
        const auto files_at = static_cast<std::uint32_t>(36 + names.size() + 8);
        const auto data_at = files_at + static_cast<std::uint32_t>(entries.size());
        const auto total = data_at + static_cast<std::uint32_t>(blocks.size());
        std::string out = std::string("MSCF") + le(0, 4) + le(total, 4) + le(0, 4) +
                          le(files_at, 4) + le(0, 4) + '\x03' + '\x01' + le(1, 2) +
                          le(entry_count, 2) + le(flags, 2) + le(0x1234, 2) +
                          le(static_cast<std::uint32_t>(k), 2) + names;
        out += le(data_at, 4) + le(block_count, 2) + le(0, 2) + entries + blocks;
        set.emplace_back(name_of(k), std::move(out));
    }
    return set;
}

}  // namespace ok::testing
