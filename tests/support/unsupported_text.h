#pragma once

#include <string>

namespace ok::testing {

// Every extension the program reads, as the unsupported-format text lists
// them, and that text for a file named "notes.txt".
inline const std::string SUPPORTED_LIST =
    "Supported: .szip  .zip  .jar  .war  .ear  .apk  .aab  .xpi  .crx  .whl  .egg  .nupkg  .vsix  "
    ".ipa  .appx  .msix  .epub  .kmz  .cbz  .7z  .cb7  .rar  .cbr  .tar  .pax  .cbt  .tar.gz  .tgz "
    " "
    ".tar.bz2  .tbz2  .tbz  .tar.xz  .txz  .tar.zst  .tzst  .tar.lz4  .tar.lzma  .tlz  .tar.lz  "
    ".tar.z  .taz  .tz  .tar.lzo  .tzo  .iso  .cab  .lzh  .lha  .cpio  .xar  .rpm  .deb  .a  .chm  "
    ".msi  .squashfs  .sqfs  .snap  .gz  .bz2  .xz  .zst  .lz4  .lzma  .lz  .z  .lzo";
inline const std::string UNSUPPORTED_TXT = "Unsupported archive format: '.txt'\n" + SUPPORTED_LIST;

}  // namespace ok::testing
