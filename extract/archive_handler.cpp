#include "archive_handler.h"

#include <algorithm>
#include <filesystem>

#include "extraction_error.h"
#include "formats.h"
#include "lone_folder.h"
#include "long_path.h"
#include "path_gate.h"
#include "readers.h"
#include "split_sets.h"
#include "utf8_path.h"
#include "zone_stream.h"

namespace ok {
namespace {

// Added to an archive's whole file name when its name less the extension
// cannot name a folder.
constexpr std::string_view FOLDER_SUFFIX = "_files";

using Reader = void (*)(const detail::ArchiveInput&, const std::string&, const ProgressCallback&);

Reader reader_for(ReaderKind kind) {
    switch (kind) {
        case ReaderKind::szip:
            return &detail::_extract_szip;
        case ReaderKind::zip:
            return &detail::_extract_zip;
        case ReaderKind::seven_zip:
            return &detail::_extract_7z;
        case ReaderKind::rar:
            return &detail::_extract_rar;
        case ReaderKind::libarchive:
            return &detail::_extract_libarchive;
        case ReaderKind::compressed_file:
            return &detail::_extract_compressed_file;
    }
    return nullptr;
}

std::string unsupported_message(const std::string& extension) {
    std::string supported;
    for (const std::string_view known : all_extensions()) supported += (supported.empty() ? "" : "  ") + std::string(known);
    return "Unsupported archive format: '" + extension + "'\nSupported: " + supported;
}

std::string file_name_of(const std::string& archive_path) {
    return utf8_from_path(path_from_utf8(archive_path).filename());
}

// The archive's web mark (of its strictest part), for every file it gives;
// Windows alone has them.
std::optional<ZoneMark> zone_mark_of(const std::vector<std::filesystem::path>& parts) {
    std::optional<ZoneMark> mark;
#ifdef _WIN32
    for (const std::filesystem::path& part : parts)
        if (const std::optional<ZoneMark> found = read_zone_mark(part)) mark = mark ? stricter(*mark, *found) : *found;
#else
    (void)parts;
#endif
    return mark;
}

}  // namespace

std::string archive_extension(const std::string& archive_path) {
    const std::string name = file_name_of(archive_path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return {};
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return extension;
}

void extract_archive(const std::string& src, const std::string& dest, const ProgressCallback& progress,
                     const ExtractionOptions& options) {
    const std::string name = file_name_of(src);  // (the match's views point into it)
    const std::optional<FormatMatch> match = format_of(name);
    if (!match) throw ExtractionError(unsupported_message(archive_extension(src)));
    detail::ArchiveInput input;
    input.path = path_from_utf8(src);
    input.extension = match->extension;
    input.stem = name.substr(0, name.size() - match->part_suffix.size() - match->extension.size());
    const bool zip = match->format->reader == ReaderKind::zip;
    if (zip && (match->part_suffix.size() == 4 && (match->part_suffix[1] | 0x20) == 'z')) {
        input.parts = info_zip_split_parts(input.path);  // name.z01 …
        input.info_zip_split = true;
    } else if (!match->part_suffix.empty() && match->format->reader != ReaderKind::rar) {
        input.parts = plain_split_parts(input.path);  // name.7z.001 …
    } else if (zip) {
        input.parts = info_zip_split_parts(input.path);  // the last part of an Info-ZIP set, or a whole archive
        input.info_zip_split = input.parts.size() > 1;
    } else {
        input.parts = {input.path};
    }
    input.stop = options.stop;
    input.zone_mark = zone_mark_of(input.parts);
    std::error_code error;
    const bool destination_was_there = std::filesystem::exists(path_from_utf8(dest), error);
    reader_for(match->format->reader)(input, dest, progress);
    if (options.no_doubled_folder && !destination_was_there) lift_lone_folder(long_path_form(path_from_utf8(dest)));
}

std::string guess_extract_dir(const std::string& archive_path, const std::string& mode) {
    const std::filesystem::path archive = path_from_utf8(archive_path);
    const std::filesystem::path parent = archive.parent_path();
    std::filesystem::path result;
    if (mode == "here") {
        // A bare file name lives in the current folder.
        result = parent.empty() ? std::filesystem::path(".") : parent;
    } else {
        // Named after the archive less the extension it is known by
        // (backup.tar.gz and backup.tgz give backup, movie.7z.001 gives
        // movie), else less its last suffix.
        const std::string name = utf8_from_path(archive.filename());
        std::string stem;
        if (const std::optional<FormatMatch> match = format_of(name); match && !match->extension.empty()) {
            stem = name.substr(0, name.size() - match->part_suffix.size() - match->extension.size());
        } else {
            const std::size_t dot = name.rfind('.');
            stem = (dot == std::string::npos || dot == 0) ? name : name.substr(0, dot);
        }
        // A stem the system cannot take as a folder's name ("..zip" would
        // give "..", the folder above): the whole file name and a suffix.
        if (!is_usable_file_name(stem)) stem = name + std::string(FOLDER_SUFFIX);
        result = parent / path_from_utf8(stem);
    }
    return utf8_from_path(result.make_preferred());
}

}  // namespace ok
