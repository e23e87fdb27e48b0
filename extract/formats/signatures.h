#pragma once

#include <filesystem>
#include <string_view>

namespace ok {

// What a file is by its content, as far as its first bytes (and where a
// format's signature sits elsewhere: an ISO's volume descriptor at 32 KiB,
// a ZIP's directory at its end, an archive after a self-extractor's
// program) tell.
enum class Content {
    unknown,
    zip,
    seven_zip,
    rar,
    szip,
    cabinet,
    tar,
    cpio,
    iso,
    lha,
    xar,
    rpm,
    ar,   // a static library
    deb,  // an ar archive whose first member is "debian-binary"
    chm,  // a compiled help file
    msi,  // a compound file whose root is an installer package's
    squashfs,
    // A compressed stream: a compressed tar or one compressed file, which
    // the name tells apart.
    gzip,
    bzip2,
    xz,
    zstd,
    lz4,
    lzip,
    compress,
    lzop,
};

// The class of a compound file's root storage that makes it a Windows
// Installer package (or merge module), 16 bytes as stored.
inline constexpr std::string_view INSTALLER_PACKAGE_CLASS(
    "\x84\x10\x0C\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);

// Reads what it needs of `file`; unknown when it cannot be read.
Content content_of(const std::filesystem::path& file);

// The table's extension a content is known by (".zip", ".7z", ".tar",
// ".gz" …); "" for unknown.
std::string_view extension_of(Content content);

// Whether `content` is a compressed stream.
bool is_compressed_stream(Content content);

}  // namespace ok
