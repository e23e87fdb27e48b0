#pragma once

// Every archive format the program reads, in one table: the dispatch, the
// destination rule, the unsupported-format text, the open-file dialog, the
// right-click verbs on Windows and Linux, the desktop file and the
// installer all read it. A new format is a row here (and, at most, a
// source of its own, which registers itself under the row's `source`).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/words.h"

namespace ok {

struct Format {
    std::string_view display_name;  // as dialogs show it
    std::string_view
        extensions;  // lower case, with their dots, blank-separated; compound ones too (".tar.gz")
    std::string_view mime_types;  // as shared-mime-info names them, blank-separated
    std::string_view source;  // the reader, by the name it registers (readers/source_registry.h)
};

inline constexpr std::array FORMATS = {
    Format{OK_MARKED("Formats", "SZIP archive"), ".szip", "application/x-szip", "szip"},
    Format{OK_MARKED("Formats", "ZIP archive"), ".zip", "application/zip", "zip"},
    // ZIP archives under the names of what they package: opened as archives
    // by the user's choice, as every peer does (office documents open by
    // their content alone, with no verbs of ours on them).
    Format{OK_MARKED("Formats", "ZIP-based package"),
           ".jar .war .ear .apk .aab .xpi .crx .whl .egg .nupkg .vsix .ipa .appx .msix .epub .kmz "
           ".cbz",
           "application/java-archive application/vnd.android.package-archive "
           "application/x-xpinstall application/x-chrome-extension application/epub+zip "
           "application/vnd.google-earth.kmz application/vnd.comicbook+zip",
           "zip"},
    Format{OK_MARKED("Formats", "7-Zip archive"), ".7z .cb7",
           "application/x-7z-compressed application/x-cb7", "7z"},
    Format{OK_MARKED("Formats", "RAR archive"), ".rar .cbr",
           "application/vnd.rar application/x-rar application/vnd.comicbook-rar", "rar"},
    Format{OK_MARKED("Formats", "Tar archive"), ".tar .pax .cbt",
           "application/x-tar application/x-cbt", "archive"},
    Format{OK_MARKED("Formats", "Tar archive (gzip)"), ".tar.gz .tgz",
           "application/x-compressed-tar", "archive"},
    Format{OK_MARKED("Formats", "Tar archive (bzip2)"), ".tar.bz2 .tbz2 .tbz",
           "application/x-bzip-compressed-tar application/x-bzip2-compressed-tar", "archive"},
    Format{OK_MARKED("Formats", "Tar archive (xz)"), ".tar.xz .txz",
           "application/x-xz-compressed-tar", "archive"},
    Format{OK_MARKED("Formats", "Tar archive (Zstandard)"), ".tar.zst .tzst",
           "application/x-zstd-compressed-tar", "archive"},
    Format{OK_MARKED("Formats", "Tar archive (LZ4)"), ".tar.lz4",
           "application/x-lz4-compressed-tar", "archive"},
    Format{OK_MARKED("Formats", "Tar archive (LZMA)"), ".tar.lzma .tlz",
           "application/x-lzma-compressed-tar", "archive"},
    Format{OK_MARKED("Formats", "Tar archive (lzip)"), ".tar.lz",
           "application/x-lzip-compressed-tar", "archive"},
    Format{OK_MARKED("Formats", "Tar archive (compress)"), ".tar.z .taz .tz", "application/x-tarz",
           "archive"},
    Format{OK_MARKED("Formats", "Tar archive (LZO)"), ".tar.lzo .tzo", "application/x-tzo",
           "archive"},
    Format{OK_MARKED("Formats", "Disk image (ISO 9660)"), ".iso",
           "application/x-cd-image application/x-iso9660-image", "archive"},
    Format{OK_MARKED("Formats", "Windows cabinet"), ".cab", "application/vnd.ms-cab-compressed",
           "cabinet"},
    Format{OK_MARKED("Formats", "LHA archive"), ".lzh .lha",
           "application/x-lha application/x-lzh-compressed", "archive"},
    Format{OK_MARKED("Formats", "cpio archive"), ".cpio", "application/x-cpio", "archive"},
    Format{OK_MARKED("Formats", "XAR archive"), ".xar", "application/x-xar", "archive"},
    // An RPM package is its payload, a compressed cpio archive.
    Format{OK_MARKED("Formats", "RPM package"), ".rpm", "application/x-rpm", "archive"},
    Format{OK_MARKED("Formats", "Debian package"), ".deb", "application/vnd.debian.binary-package",
           "deb"},
    Format{OK_MARKED("Formats", "ar archive (static library)"), ".a", "application/x-archive",
           "ar"},
    Format{OK_MARKED("Formats", "Compiled help file"), ".chm", "application/vnd.ms-htmlhelp",
           "chm"},
    Format{OK_MARKED("Formats", "Windows Installer package"), ".msi", "application/x-msi", "msi"},
    Format{OK_MARKED("Formats", "SquashFS image"), ".squashfs .sqfs .snap",
           "application/vnd.squashfs application/vnd.snap", "squashfs"},
    Format{OK_MARKED("Formats", "gzip file"), ".gz", "application/gzip", "compressed file"},
    Format{OK_MARKED("Formats", "bzip2 file"), ".bz2", "application/x-bzip2 application/x-bzip",
           "compressed file"},
    Format{OK_MARKED("Formats", "xz file"), ".xz", "application/x-xz", "compressed file"},
    Format{OK_MARKED("Formats", "Zstandard file"), ".zst", "application/zstd", "compressed file"},
    Format{OK_MARKED("Formats", "LZ4 file"), ".lz4", "application/x-lz4", "compressed file"},
    Format{OK_MARKED("Formats", "LZMA file"), ".lzma", "application/x-lzma", "compressed file"},
    Format{OK_MARKED("Formats", "lzip file"), ".lz", "application/x-lzip", "compressed file"},
    Format{OK_MARKED("Formats", "compress file"), ".z", "application/x-compress",
           "compressed file"},
    Format{OK_MARKED("Formats", "LZO file"), ".lzo", "application/x-lzop", "compressed file"},
};

// The blank-separated words of a table field.
std::vector<std::string_view> words_of(std::string_view field);

// How a file name reads against the table.
struct FormatMatch {
    const Format* format = nullptr;
    std::string_view extension;  // the table's extension the name ends with (before a part number)
    // A part of a set split in plain pieces ("name.7z.001"), or of a ZIP
    // archive split by Info-ZIP ("name.z01" … "name.zip"): the part's number
    // suffix, for the reader to find the others; empty otherwise.
    std::string_view part_suffix;
};

// The format a file name says (the match's part suffix is a view into
// `file_name`, which must outlive it): the longest extension of the table it ends
// with, letter case ignored, after a part number ".001" if there is one
// (the format of "name.7z.001" is 7z); an Info-ZIP part "name.z01" is ZIP;
// an old-style RAR volume "name.r00" is RAR. nullopt for any other name,
// and for a name that is only an extension (".zip").
std::optional<FormatMatch> format_of(std::string_view file_name);

// Every extension of the table, in its order.
std::vector<std::string_view> all_extensions();

// The last suffix of every extension, each once (".tar.gz" gives ".gz"):
// what Windows, which knows only a name's last suffix, associates verbs with;
// ".001", the first part of a split set, among them.
std::vector<std::string_view> last_suffixes();

// Every MIME type of the table, each once.
std::vector<std::string_view> all_mime_types();

}  // namespace ok
