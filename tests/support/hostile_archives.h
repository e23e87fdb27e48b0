#pragma once

// Archives of the shapes hostile reviews bring, made by hand or by patching
// what libarchive's writer makes (no archiver writes them): for the tests
// and as fuzzing seeds.

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "archive_builder.h"
#include "crc32.h"
#include "raw_zip_builder.h"

namespace ok::testing {

// `archive` with one byte flipped in the middle of `data` where it is
// stored: a member whose checksum no longer matches.
inline std::string damaged(std::string archive, const std::string& data) {
    archive[archive.find(data) + data.size() / 2] ^= 0x20;
    return archive;
}

// Lines of text that compress well but not to nothing; another `seed`
// gives other lines.
inline std::string sample_text(std::size_t size, std::uint32_t seed = 0) {
    std::string text;
    for (std::uint32_t line = 0; text.size() < size; ++line)
        text += "line " + std::to_string((line + seed) * 7919u % 10007u) + "\n";
    text.resize(size);
    return text;
}

// `size` bytes of the generator the fixtures' README names: x = x ·
// 1103515245 + 12345 mod 2^31 from x = `seed`, each byte (x >> 16) & 255.
inline std::string generated_bytes(std::uint32_t seed, std::size_t size) {
    std::string bytes;
    bytes.reserve(size);
    for (std::uint32_t x = seed; bytes.size() < size;) {
        x = (x * 1103515245u + 12345u) & 0x7FFFFFFFu;
        bytes += static_cast<char>((x >> 16) & 0xFF);
    }
    return bytes;
}

// tar ------------------------------------------------------------------

// A tar header's numeric field: octal where it fits, else base-256, as GNU
// tar writes sizes and offsets beyond 8 GiB.
inline void put_tar_number(std::string& header, std::size_t at, std::size_t width,
                           std::uint64_t value) {
    if (value < (std::uint64_t{1} << (3 * (width - 1)))) {
        char text[24];
        std::snprintf(text, sizeof text, "%0*llo", static_cast<int>(width - 1),
                      static_cast<unsigned long long>(value));
        header.replace(at, width, std::string(text, width - 1) + '\0');
        return;
    }
    header[at] = static_cast<char>(0x80);
    for (std::size_t i = width; i-- > 1; value >>= 8)
        header[at + i] = static_cast<char>(value & 0xFF);
}

// Puts the checksum of the 512-byte tar header `header` in place.
inline void put_tar_checksum(std::string& header) {
    header.replace(148, 8, "        ");
    unsigned sum = 0;
    for (std::size_t i = 0; i < 512; ++i) sum += static_cast<unsigned char>(header[i]);
    put_tar_number(header, 148, 7, sum);
}

// A GNU "old" sparse member: of `size` bytes, only `regions` (offset and
// data) are stored; the rest are holes.
inline std::string gnu_sparse_member(
    const std::string& name, std::uint64_t size,
    const std::vector<std::pair<std::uint64_t, std::string>>& regions) {
    std::string header(512, '\0');
    header.replace(0, name.size(), name);
    put_tar_number(header, 100, 8, 0644);
    put_tar_number(header, 108, 8, 0);
    put_tar_number(header, 116, 8, 0);
    std::string data;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        put_tar_number(header, 386 + 24 * i, 12, regions[i].first);
        put_tar_number(header, 398 + 24 * i, 12, regions[i].second.size());
        data += regions[i].second;
    }
    put_tar_number(header, 124, 12, data.size());
    put_tar_number(header, 136, 12, 1700000000);
    header[156] = 'S';
    header.replace(257, 8, std::string("ustar  \0", 8));
    put_tar_number(header, 483, 12, size);
    put_tar_checksum(header);
    data.resize((data.size() + 511) / 512 * 512, '\0');
    return header + data;
}

// A pax extended header giving `path`, then a ustar member it names.
inline std::string pax_member_named(const std::string& path, const std::string& data) {
    std::string record = " path=" + path + "\n";
    std::string length = std::to_string(record.size() + 2);
    length = std::to_string(record.size() + length.size());
    record = length + record;
    const std::string tar =
        ArchiveBuilder(ArchiveBuilder::Format::tar_ustar).file("placeholder", data).bytes();
    std::string extended = tar.substr(0, 512);
    extended.replace(0, 100, std::string(100, '\0'));
    extended.replace(0, 11, "PaxHeaders0");
    put_tar_number(extended, 124, 12, record.size());
    extended[156] = 'x';
    put_tar_checksum(extended);
    record.resize((record.size() + 511) / 512 * 512, '\0');
    return extended + record + tar;
}

// cpio -----------------------------------------------------------------

// One member of a "newc" cpio, made by hand (libarchive's writer wants a
// type, and stores hard links its own way).
inline std::string newc_member(unsigned mode, const std::string& name, const std::string& data,
                               unsigned inode = 1, unsigned links = 1) {
    char header[111];
    std::snprintf(header, sizeof header,
                  "070701%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X", inode, mode, 0u, 0u,
                  links, 1700000000u, static_cast<unsigned>(data.size()), 0u, 0u, 0u, 0u,
                  static_cast<unsigned>(name.size() + 1), 0u);
    std::string bytes = std::string(header, 110) + name + '\0';
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
    bytes += data;
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
    return bytes;
}

inline std::string newc_trailer() { return newc_member(0, "TRAILER!!!", "", 0); }

// ZIP ------------------------------------------------------------------

// A stored member (payload.zip) holding a whole other ZIP, the outer end
// record's offset leading nowhere and its size back from the end landing on
// the inner directory, whose one record's comment runs on to the outer end
// record: read by correcting the end record, the archive would be the inner
// one (inner.txt alone), where it is payload.zip and outer.txt. `inner` is
// payload.zip as stored.
inline std::string zip_with_the_directory_of_a_stored_zip(std::string* inner = nullptr) {
    std::string payload = RawZipBuilder().file("inner.txt", "decoy").bytes();
    const auto outer_with = [](const std::string& stored) {
        return RawZipBuilder().file("payload.zip", stored).file("outer.txt", "real").bytes();
    };
    std::string zip = outer_with(payload);
    const std::size_t inner_directory = zip.find("PK\x01\x02");
    const std::size_t end = zip.rfind("PK\x05\x06");
    const auto comment =
        static_cast<std::uint16_t>(end - (inner_directory + 46 + 9));  // after "inner.txt"
    const std::size_t comment_field = payload.find("PK\x01\x02") + 32;
    payload[comment_field] = static_cast<char>(comment & 0xFF);
    payload[comment_field + 1] = static_cast<char>(comment >> 8);
    zip = outer_with(payload);         // (the same length: every place stays)
    zip[end + 8] = zip[end + 10] = 1;  // one member
    // The size back to the inner directory, and the offset that directory
    // has in the inner archive: the shift the correction finds then leads
    // to the inner local header.
    const auto stated_size = static_cast<std::uint32_t>(end - inner_directory);
    const auto stated_offset =
        static_cast<std::uint32_t>(inner_directory - zip.find("PK\x03\x04", 4));
    for (std::size_t i = 0; i < 4; ++i) {
        zip[end + 12 + i] = static_cast<char>(stated_size >> (8 * i));
        zip[end + 16 + i] = static_cast<char>(stated_offset >> (8 * i));
    }
    if (inner != nullptr) *inner = payload;
    return zip;
}

// Names ----------------------------------------------------------------

// `bytes` with the first "_" of the stored `name` made a NUL (in UTF-16BE
// when `unit` is 2, as Joliet stores names): "evil.exe_.txt" becomes
// "evil.exe<NUL>.txt".
inline std::string with_nul_for_underscore(std::string bytes, const std::string& name,
                                           std::size_t unit = 1) {
    std::string stored;
    for (const char c : name) stored += unit == 2 ? std::string{'\0', c} : std::string(1, c);
    const std::size_t at = bytes.find(stored);
    if (at == std::string::npos) throw std::runtime_error("name not found");
    const std::size_t underscore = at + name.find('_') * unit;
    for (std::size_t i = 0; i < unit; ++i) bytes[underscore + i] = '\0';
    return bytes;
}

// Compressed files whose headers ask for more memory than their data needs
// --------------------------------------------------------------------------

inline std::string compressed(const std::string& filter,
                              const std::string& data = sample_text(20000)) {
    return ArchiveBuilder(ArchiveBuilder::Format::raw)
        .file("data", data)
        .compressed(filter)
        .bytes();
}

// xz: the LZMA2 dictionary of the first block's header (37: 1.5 GiB), its
// CRC-32 redone.
inline std::string xz_with_dictionary(unsigned char coded) {
    std::string xz = compressed("xz");
    const std::size_t block = 12;
    const std::size_t header_size = (std::size_t{static_cast<unsigned char>(xz[block])} + 1) * 4;
    const std::size_t properties = xz.find(std::string("\x21\x01", 2), block) + 2;
    xz[properties] = static_cast<char>(coded);
    const std::uint32_t crc = crc32(xz.substr(block, header_size - 4));
    for (std::size_t i = 0; i < 4; ++i)
        xz[block + header_size - 4 + i] = static_cast<char>(crc >> (8 * i));
    return xz;
}

// Zstandard: a frame of no stated size whose window descriptor asks for
// 2 GiB (zstd --long=31).
inline std::string zstd_with_a_2_gib_window() {
    std::string zst = compressed("zstd");
    if ((zst[4] & 0x20) == 0 && (zst[4] & 0xC0) == 0) zst[5] = static_cast<char>((31 - 10) << 3);
    return zst;
}

// LZMA alone: the dictionary size field, and the data's size when known.
inline std::string lzma_with_dictionary(std::uint32_t dictionary, bool size_known) {
    const std::string data = sample_text(20000);
    std::string lzma = compressed("lzma", data);
    for (std::size_t i = 0; i < 4; ++i) lzma[1 + i] = static_cast<char>(dictionary >> (8 * i));
    if (size_known)
        for (std::size_t i = 0; i < 8; ++i)
            lzma[5 + i] = static_cast<char>(static_cast<std::uint64_t>(data.size()) >> (8 * i));
    return lzma;
}

// lzip: a 512 MiB dictionary; with a second member, the data's size is
// not known from the trailer.
inline std::string lzip_with_a_512_mib_dictionary(bool two_members) {
    std::string lz = compressed("lzip");
    lz[5] = 29;
    return two_members ? lz + lz : lz;
}

// gzip: a header whose name runs to the end of the file.
inline std::string gzip_whose_name_never_ends(std::size_t length) {
    return std::string("\x1F\x8B\x08\x08\0\0\0\0\0\x03", 10) + std::string(length, 'n');
}

}  // namespace ok::testing
