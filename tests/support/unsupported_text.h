#pragma once

#include <string>

namespace ok::testing {

// Every extension the program reads, as the unsupported-format text lists
// them, and that text for a file named "notes.txt".
inline const std::string SUPPORTED_LIST =
    "Supported: .szip  .zip  .7z  .rar  .tar  .tar.gz  .tgz  .tar.bz2  .tbz2  .tbz  .tar.xz  .txz  "
    ".tar.zst  "
    ".tzst  .tar.lz4  .tar.lzma  .tlz  .tar.lz  .tar.z  .iso  .cab  .lzh  .lha  .cpio  .xar  .gz  "
    ".bz2  .xz  .zst  "
    ".lz4  .lzma  .lz  .z";
inline const std::string UNSUPPORTED_TXT = "Unsupported archive format: '.txt'\n" + SUPPORTED_LIST;

}  // namespace ok::testing
