#include "formats/signatures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace ok {
namespace {

// How far into a program a self-extractor's archive is looked for.
constexpr std::size_t PROGRAM_SCAN = 8u << 20;
// A ZIP's end record lies within this of the file's end (its comment at most 64 KiB).
constexpr std::size_t ZIP_END_SCAN = 22 + 65535;
constexpr std::uint64_t ISO_DESCRIPTOR = 32769;  // "CD001" of the first volume descriptor
// What is read of every file's start: every signature looked for there
// lies within it.
constexpr std::size_t HEAD = 64 * 1024;

bool starts_with(const std::string& bytes, std::string_view signature, std::size_t at = 0) {
    return bytes.size() >= at + signature.size() &&
           std::memcmp(bytes.data() + at, signature.data(), signature.size()) == 0;
}

std::string read_at(std::ifstream& in, std::uint64_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// A tar header: "ustar" at 257, or (old tar) a header whose checksum, in
// octal at 148, holds.
bool is_tar_header(const std::string& head) {
    if (head.size() < 512 || head[0] == '\0') return false;
    if (starts_with(head, "ustar", 257)) return true;
    unsigned sum = 0;
    for (std::size_t i = 0; i < 512; ++i)
        sum += (i >= 148 && i < 156) ? unsigned{' '} : static_cast<unsigned char>(head[i]);
    unsigned stored = 0;
    int digits = 0;
    for (std::size_t i = 148; i < 156; ++i) {
        const char c = head[i];
        if (c == ' ' && digits == 0) continue;
        if (c < '0' || c > '7') break;
        stored = stored * 8 + static_cast<unsigned>(c - '0');
        ++digits;
    }
    return digits > 0 && stored == sum;
}

// Signatures that leave no doubt.
Content by_signature(const std::string& head) {
    if (starts_with(head, "PK\x03\x04") || starts_with(head, "PK\x05\x06") ||
        starts_with(head, "PK\x07\x08"))
        return Content::zip;
    if (starts_with(head, "7z\xBC\xAF\x27\x1C")) return Content::seven_zip;
    if (starts_with(head, "Rar!\x1A\x07")) return Content::rar;
    if (starts_with(head, "SZIP")) return Content::szip;
    if (starts_with(head, "MSCF")) return Content::cabinet;
    if (starts_with(head, "xar!")) return Content::xar;
    if (starts_with(head, "\xED\xAB\xEE\xDB")) return Content::rpm;
    if (starts_with(head, "!<arch>\ndebian-binary")) return Content::deb;
    if (starts_with(head, "!<arch>\n")) return Content::ar;
    if (starts_with(head, "070707") || starts_with(head, "070701") || starts_with(head, "070702"))
        return Content::cpio;
    if (starts_with(head, "\x1F\x8B")) return Content::gzip;
    if (starts_with(head, "BZh")) return Content::bzip2;
    if (starts_with(head,
                    "\xFD"
                    "7zXZ"))
        return Content::xz;
    if (starts_with(head, "\x28\xB5\x2F\xFD")) return Content::zstd;
    if (starts_with(head, "\x04\x22\x4D\x18")) return Content::lz4;
    if (starts_with(head, "LZIP")) return Content::lzip;
    if (starts_with(head, std::string_view("\x89LZO\x00\r\n\x1A\n", 9))) return Content::lzop;
    if (starts_with(head, std::string_view("ITSF\x03\x00\x00\x00", 8))) return Content::chm;
    if (starts_with(head, std::string_view("hsqs", 4)) &&
        starts_with(head, std::string_view("\x04\x00", 2), 28))
        return Content::squashfs;
    return Content::unknown;
}

// Where a compound file keeps its root storage's class (in its first
// directory entry); nullopt for any other file.
std::optional<std::uint64_t> compound_file_class_at(const std::string& head) {
    if (!starts_with(head, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") || head.size() < 512)
        return std::nullopt;
    const unsigned shift = static_cast<unsigned char>(head[0x1E]);
    if (shift != 9 && shift != 12) return std::nullopt;
    std::uint64_t first = 0;
    for (int i = 3; i >= 0; --i)
        first = (first << 8) | static_cast<unsigned char>(head[0x30 + static_cast<std::size_t>(i)]);
    return ((first + 1) << shift) + 0x50;
}

// Whether a compound file is an installer package, by its root's class: in
// the file's first 64 KiB or its last (where some tools write the directory).
bool is_installer_package(std::ifstream& in, std::uint64_t size, const std::string& head) {
    const std::optional<std::uint64_t> at = compound_file_class_at(head);
    if (!at) return false;
    if (*at + INSTALLER_PACKAGE_CLASS.size() <= head.size())
        return starts_with(head, INSTALLER_PACKAGE_CLASS, static_cast<std::size_t>(*at));
    const std::uint64_t tail = size > HEAD ? size - HEAD : 0;
    if (*at < tail || *at + INSTALLER_PACKAGE_CLASS.size() > size) return false;
    return starts_with(read_at(in, tail, HEAD), INSTALLER_PACKAGE_CLASS,
                       static_cast<std::size_t>(*at - tail));
}

// Signatures of a few bytes, or none but a checksum: looked at after the
// others (an ISO's among them).
Content by_weaker_signs(const std::string& head) {
    if (is_tar_header(head)) return Content::tar;
    if (head.size() > 7 && head[2] == '-' && head[3] == 'l' && (head[4] == 'h' || head[4] == 'z') &&
        head[6] == '-')
        return Content::lha;
    if (starts_with(head, "\xC7\x71") || starts_with(head, "\x71\xC7")) return Content::cpio;
    if (starts_with(head, "\x1F\x9D")) return Content::compress;
    return Content::unknown;
}

// A ZIP's end record near the end of the file, for a ZIP whose start is
// something else (a self-extractor, a browser extension's header).
bool ends_as_zip(std::ifstream& in, std::uint64_t size) {
    const std::size_t scan = static_cast<std::size_t>(std::min<std::uint64_t>(size, ZIP_END_SCAN));
    const std::string tail = read_at(in, size - scan, scan);
    return tail.rfind(std::string("PK\x05\x06", 4)) != std::string::npos;
}

// The archive inside a self-extracting program: 7z or RAR after the
// program, or a ZIP by its end record.
Content inside_a_program(std::ifstream& in, std::uint64_t size) {
    const std::string program =
        read_at(in, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size, PROGRAM_SCAN)));
    if (program.find(std::string("7z\xBC\xAF\x27\x1C", 6), 2) != std::string::npos)
        return Content::seven_zip;
    if (program.find(std::string("Rar!\x1A\x07", 6), 2) != std::string::npos) return Content::rar;
    if (ends_as_zip(in, size)) return Content::zip;
    return Content::unknown;
}

}  // namespace

Content content_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Content::unknown;
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
    const std::string head = read_at(in, 0, HEAD);
    if (const Content known = by_signature(head); known != Content::unknown) return known;
    if (starts_with(head, "CD001", ISO_DESCRIPTOR)) return Content::iso;
    if (is_installer_package(in, size, head)) return Content::msi;
    if (const Content known = by_weaker_signs(head); known != Content::unknown) return known;
    if (starts_with(head, "MZ") || starts_with(head,
                                               "\x7F"
                                               "ELF"))
        return inside_a_program(in, size);
    // (A browser extension: "Cr24", its header, then a ZIP.)
    if (starts_with(head, "Cr24") && ends_as_zip(in, size)) return Content::zip;
    return Content::unknown;
}

std::string_view extension_of(Content content) {
    switch (content) {
        case Content::unknown:
            return "";
        case Content::zip:
            return ".zip";
        case Content::seven_zip:
            return ".7z";
        case Content::rar:
            return ".rar";
        case Content::szip:
            return ".szip";
        case Content::cabinet:
            return ".cab";
        case Content::tar:
            return ".tar";
        case Content::cpio:
            return ".cpio";
        case Content::iso:
            return ".iso";
        case Content::lha:
            return ".lzh";
        case Content::xar:
            return ".xar";
        case Content::rpm:
            return ".rpm";
        case Content::ar:
            return ".a";
        case Content::deb:
            return ".deb";
        case Content::gzip:
            return ".gz";
        case Content::bzip2:
            return ".bz2";
        case Content::xz:
            return ".xz";
        case Content::zstd:
            return ".zst";
        case Content::lz4:
            return ".lz4";
        case Content::lzip:
            return ".lz";
        case Content::compress:
            return ".z";
        case Content::lzop:
            return ".lzo";
        case Content::chm:
            return ".chm";
        case Content::msi:
            return ".msi";
        case Content::squashfs:
            return ".squashfs";
    }
    return "";
}

bool is_compressed_stream(Content content) {
    switch (content) {
        case Content::gzip:
        case Content::bzip2:
        case Content::xz:
        case Content::zstd:
        case Content::lz4:
        case Content::lzip:
        case Content::compress:
        case Content::lzop:
            return true;
        default:
            return false;
    }
}

}  // namespace ok
