#pragma once

// The format readers. Reached only through extract_archive's dispatch, by
// the reader the format table names for the archive.

#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "zone_mark.h"

#include "archive_handler.h"

namespace ok::detail {

// What a reader is given to read.
struct ArchiveInput {
    std::filesystem::path path;               // as the user gave it
    std::vector<std::filesystem::path> parts;  // the files to read in order: the path itself, or its split set
    std::string_view extension;               // the table's extension it matched (".tar.gz")
    std::string stem;                          // the file name less that extension and any part number
    bool info_zip_split = false;               // parts of a ZIP archive split by Info-ZIP (name.z01 … name.zip)
    std::stop_token stop;                      // checked between pieces (see stop_check.h)
    std::optional<ZoneMark> zone_mark;         // the archive's web mark (Windows), for every file written
};

void _extract_szip(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress);
void _extract_zip(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress);
void _extract_7z(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress);
void _extract_rar(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress);
// tar, cpio, ISO 9660, CAB, LHA and XAR, with any compression.
void _extract_libarchive(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress);
// One compressed file: the file inside, named after the archive less its suffix.
void _extract_compressed_file(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress);

}  // namespace ok::detail
