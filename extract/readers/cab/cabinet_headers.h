#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "input/random_access_file.h"

// The headers of one Windows cabinet (CAB): its place in a set, its folders
// (each one compressed stream, cut in blocks of at most 32 KiB) and its
// files, as stored.
namespace ok {

// Where a file's data lies, when not in a folder of this cabinet alone.
constexpr std::uint16_t CAB_FROM_PREVIOUS = 0xFFFD;  // begins in an earlier cabinet
constexpr std::uint16_t CAB_TO_NEXT = 0xFFFE;        // runs on into the next one
constexpr std::uint16_t CAB_BOTH_WAYS = 0xFFFF;

constexpr std::uint16_t CAB_NAME_IS_UTF8 = 0x80;  // a file's attribute

struct CabinetBlock {
    std::uint64_t offset = 0;  // of its header
    std::uint16_t packed = 0;  // bytes of data after the header
    std::uint16_t plain = 0;   // 0: cut, its rest the first block of the next cabinet
};

struct CabinetFolder {
    std::uint16_t compression = 0;
    std::vector<CabinetBlock> blocks;
};

struct CabinetFile {
    std::uint32_t size = 0;
    std::uint32_t offset = 0;  // in its folder's plain data
    std::uint16_t folder = 0;  // an index, or one of CAB_FROM_PREVIOUS…
    std::uint16_t date = 0;
    std::uint16_t time = 0;
    std::uint16_t attributes = 0;
    std::string name;  // as stored
};

struct Cabinet {
    std::filesystem::path path;
    std::uint16_t set_id = 0;
    std::uint16_t index = 0;         // in its set
    std::uint8_t block_reserve = 0;  // bytes every block's header carries for its maker
    std::string previous;            // file names of the cabinets beside it, if any
    std::string next;
    bool has_previous = false;
    bool has_next = false;
    std::vector<CabinetFolder> folders;
    std::vector<CabinetFile> files;
};

// Whether `file` starts as a cabinet does.
bool looks_like_cabinet(const RandomAccessFile& file);

// The headers of the cabinet `file` (read from `path`). Throws ExtractionError
// when they are cut short or lead outside the file.
Cabinet read_cabinet_headers(const RandomAccessFile& file, const std::filesystem::path& path);

}  // namespace ok
