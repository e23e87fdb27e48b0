#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace ok::testing {

// A ZIP of two or more members cut in two as Info-ZIP's `zip -s` writes a
// split set: the first part (name.z01) holds the members before the second
// one's local header, the last part (name.zip) the rest and the directory,
// whose disk numbers and offsets count from each part. For archives of
// stored members whose second record starts the second part.
inline std::pair<std::string, std::string> info_zip_split(const std::string& zip) {
    const std::size_t cut = zip.find(std::string("PK\x03\x04", 4), 4);  // the second local header
    const std::size_t directory = zip.find(std::string("PK\x01\x02", 4));
    std::string first = zip.substr(0, cut);
    std::string last = zip.substr(cut);
    const auto put16 = [](std::string& bytes, std::size_t at, std::uint32_t value) {
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>(value >> 8);
    };
    const auto put32 = [&](std::string& bytes, std::size_t at, std::uint32_t value) {
        put16(bytes, at, value & 0xFFFF);
        put16(bytes, at + 2, value >> 16);
    };
    // Records: the first member on disk 0 at 0, the second on disk 1 at 0;
    // the directory on disk 1.
    const std::size_t second_record = last.find(std::string("PK\x01\x02", 4), directory - cut + 4);
    put16(last, second_record + 34, 1);
    put32(last, second_record + 42, 0);
    const std::size_t end = last.rfind(std::string("PK\x05\x06", 4));
    put16(last, end + 4, 1);  // this disk
    put16(last, end + 6, 1);  // the directory's disk
    put16(last, end + 8, 1);  // records on this disk
    put32(last, end + 16,
          static_cast<std::uint32_t>(directory - cut));  // the directory's offset on it
    return {first, last};
}

}  // namespace ok::testing
