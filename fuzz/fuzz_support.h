#pragma once

// Shared by the fuzz targets: a private work folder per process, and the
// invariants every extraction must keep whatever the input.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "api/archive_handler.h"
#include "codecs/memory_limit.h"
#include "common/extraction_error.h"
#include "formats/formats.h"

namespace ok::fuzzing {

namespace fs = std::filesystem;

// The extensions the "archives" target reads its input under, chosen by
// the input's first byte: 0 .zip, 1 .7z, 2 .rar, then every other extension
// of the format table but .szip, then the first part of a split set.
inline std::vector<std::string> archive_extensions() {
    std::vector<std::string> list = {".zip", ".7z", ".rar"};
    for (const std::string_view extension : all_extensions()) {
        const std::string text(extension);
        if (text != ".szip" && text != ".zip" && text != ".7z" && text != ".rar")
            list.push_back(text);
    }
    list.push_back(".tar.gz.001");
    return list;
}

[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "INVARIANT BROKEN: %s\n", what.c_str());
    std::abort();
}

inline const fs::path& work_folder() {
    static const fs::path folder = [] {
        const fs::path path =
            fs::temp_directory_path() / ("ombrelkastavel-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path / "sandbox");
        return path;
    }();
    return folder;
}

// Where extract_and_check() saves its input.
inline fs::path saved_input(const std::string& extension) {
    return work_folder() / "sandbox" / ("in" + extension);
}

// Extracts `data`, saved as "in<extension>" inside a sandbox folder, into
// sandbox/out, and checks: the only failure is an ExtractionError with a
// text; nothing but the archive and out/ appears in the sandbox; no link
// below out/ leads outside it, symbolic or hard (a file below out/ with more
// names than out/ holds shares its data with a file elsewhere). Returns the
// total size of the files written.
inline std::uintmax_t extract_and_check(const std::uint8_t* data, std::size_t size,
                                        const std::string& extension) {
    const fs::path sandbox = work_folder() / "sandbox";
    fs::remove_all(sandbox);
    fs::create_directories(sandbox);
    const fs::path archive = saved_input(extension);
    {
        std::ofstream out(archive, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const fs::path dest = sandbox / "out";
    // A small machine: libFuzzer takes a large allocation for running out
    // of memory, however little of it is touched, and a dictionary the
    // data declares is allowed up to the machine's limit.
    static const ScopedDecoderMemoryLimit small_machine(256u << 20);
    try {
        extract_archive(archive.string(), dest.string());
    } catch (const ExtractionError& error) {
        if (std::string(error.what()).empty()) broken("a failure without a text");
    } catch (const std::exception& error) {
        broken(std::string("a failure that is not an ExtractionError: ") + error.what());
    }
    for (const auto& item : fs::directory_iterator(sandbox)) {
        if (item.path() != archive && item.path() != dest)
            broken("written outside the destination: " + item.path().string());
    }
    std::uintmax_t written = 0;
    if (!fs::exists(dest)) return written;
    const fs::path root = fs::canonical(dest);
    std::map<std::pair<dev_t, ino_t>, std::uintmax_t> names_inside;  // files with several names
    for (const auto& item : fs::recursive_directory_iterator(dest)) {
        if (item.is_symlink()) {
            std::error_code error;
            const fs::path target = fs::weakly_canonical(item.path(), error);
            const auto relative = target.lexically_relative(root);
            if (!error && (relative.empty() || *relative.begin() == ".."))
                broken("a link leading outside: " + item.path().string());
        } else if (item.is_regular_file()) {
            written += item.file_size();
            struct stat info {};
            if (::lstat(item.path().c_str(), &info) == 0 && info.st_nlink > 1)
                ++names_inside[{info.st_dev, info.st_ino}];
        }
    }
    for (const auto& [file, names] : names_inside) {
        struct stat info {};
        for (const auto& item : fs::recursive_directory_iterator(dest)) {
            if (::lstat(item.path().c_str(), &info) == 0 && info.st_dev == file.first &&
                info.st_ino == file.second) {
                if (info.st_nlink > names)
                    broken("a hard link to a file outside: " + item.path().string());
                break;
            }
        }
    }
    return written;
}

}  // namespace ok::fuzzing
