#include "archive_handler.h"

#include <algorithm>
#include <filesystem>

#include "extraction_error.h"
#include "readers.h"
#include "utf8_path.h"

namespace ok {
namespace {

using Reader = void (*)(const std::string&, const std::string&, const ProgressCallback&);

struct DispatchEntry {
    std::string_view extension;
    Reader reader;
};

constexpr std::array DISPATCH_TABLE = {
    DispatchEntry{".szip", &detail::_extract_szip},
    DispatchEntry{".zip", &detail::_extract_zip},
    DispatchEntry{".7z", &detail::_extract_7z},
    DispatchEntry{".rar", &detail::_extract_rar},
};

}  // namespace

std::string archive_extension(const std::string& archive_path) {
    const std::string name = utf8_from_path(path_from_utf8(archive_path).filename());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return {};
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return extension;
}

bool is_old_style_rar_volume_extension(std::string_view extension) {
    return extension.size() == 4 && extension[0] == '.' && (extension[1] | 0x20) >= 'r' &&
           (extension[1] | 0x20) <= 'z' && extension[2] >= '0' && extension[2] <= '9' && extension[3] >= '0' &&
           extension[3] <= '9';
}

void extract_archive(const std::string& src, const std::string& dest,
                     const ProgressCallback& progress) {
    const std::string extension = archive_extension(src);
    for (const DispatchEntry& entry : DISPATCH_TABLE) {
        if (entry.extension == extension) {
            entry.reader(src, dest, progress);
            return;
        }
    }
    if (is_old_style_rar_volume_extension(extension)) {
        detail::_extract_rar(src, dest, progress);
        return;
    }
    throw ExtractionError("Unsupported archive format: '" + extension +
                          "'\nSupported: .szip  .zip  .7z  .rar");
}

std::string guess_extract_dir(const std::string& archive_path, const std::string& mode) {
    const std::filesystem::path archive = path_from_utf8(archive_path);
    const std::filesystem::path parent = archive.parent_path();
    std::filesystem::path result;
    if (mode == "here") {
        // A bare file name lives in the current folder.
        result = parent.empty() ? std::filesystem::path(".") : parent;
    } else {
        // The stem drops the last suffix only: backup.tar.gz gives backup.tar.
        const std::string name = utf8_from_path(archive.filename());
        const std::size_t dot = name.rfind('.');
        const std::string stem = (dot == std::string::npos || dot == 0) ? name : name.substr(0, dot);
        result = parent / path_from_utf8(stem);
    }
    return utf8_from_path(result.make_preferred());
}

}  // namespace ok
