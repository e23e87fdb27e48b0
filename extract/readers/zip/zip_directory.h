#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "readers/member_source.h"
#include "readers/names/code_page.h"
#include "readers/shared/byte_patch.h"

namespace ok {

class RandomAccessFile;

// How a member's data is encrypted (see zip_encryption.h).
enum class ZipCipher : std::uint8_t { none, traditional, aes };

// One member as the ZIP central directory describes it. (A directory may
// hold millions: the fields are in the order that leaves no gaps.)
struct ZipMember {
    std::string name;  // decoded to UTF-8 (see ZipDirectory::stored_names)
    std::uint64_t compressed_size = 0;
    std::uint64_t size = 0;
    std::uint64_t local_header_offset = 0;  // where it really is, past any stub before the archive
    std::int64_t modified_seconds = 0;
    std::uint32_t crc32 = 0;
    unsigned permissions = 0;                // rwx bits when a Unix zipper stored them, else 0
    std::uint32_t modified_nanoseconds = 0;  // (from an NTFS time field)
    std::uint16_t method = 0;                // an AES member's: the method under the encryption
    bool folder = false;
    bool symlink = false;  // a Unix symbolic link, its target as its data
    ZipCipher cipher = ZipCipher::none;
    std::uint8_t aes_key_size = 0;   // bytes: 16, 24 or 32
    bool aes_without_crc = false;    // AE-2: no CRC-32 stored, the authentication code alone
    std::uint8_t check_byte = 0;     // traditional: what its header's last byte decrypts to
    bool strong_encryption = false;  // PKWARE's (SecureZIP), which no free tool decrypts
    // The fast path can take it: not encrypted or encrypted in one of the
    // two ways above, stored, deflated or
    // Deflate64, a link's target no longer than MOST_LINK_TARGET, sizes
    // that agree.
    bool plain = false;
};

// (A deque: a listing hands its members out from the front and lets go of
// them, so a directory of millions does not stay whole beside what is made
// of it.)
using ZipMembers = std::deque<ZipMember>;

struct ZipDirectory {
    ZipMembers members;  // in the directory's order
    // The names as stored, where they differ from the decoded ones (a
    // legacy code page, an Info-ZIP Unicode path), by their members' local
    // header offsets: few archives have any.
    std::unordered_map<std::uint64_t, std::string> stored_names;
    CodePage legacy_code_page = CodePage::cp437;  // of the names without the UTF-8 flag
    // The end record's directory size put right, when it was wrong: what
    // libarchive must read in its place to find the directory we found.
    std::optional<BytePatch> size_mend;
    // The directory found does not describe this archive (it is that of an
    // archive stored inside it): its members are to be read from its local
    // headers, one after another. `members` is then empty.
    bool read_from_the_start = false;
    bool plain() const;  // every member is
};

// Reads the central directory (ZIP64 too). Names are decoded as one
// archive: UTF-8 when flagged or valid UTF-8, the Info-ZIP Unicode path
// when it matches, else the one legacy code page chosen from all names.
// An end record whose directory size or offset is off (a self-extractor
// stub before the archive, or a wrong size) is mended when an intact
// directory stands at the corrected place, as Info-ZIP and 7-Zip do.
// nullopt when no directory adds up: libarchive then reports the damage.
// Throws ExtractionError when members overlap (see zip_directory.cpp).
// An archive split by Info-ZIP is read as its parts laid end to end, with
// `disk_starts` saying where each starts (see find_zip_directory).
std::optional<ZipDirectory> read_zip_directory(const RandomAccessFile& file,
                                               const std::vector<std::uint64_t>& disk_starts = {});

// Where a member's data starts, from its local header. Throws
// ExtractionError naming the member when the header is missing or damaged.
std::uint64_t zip_data_offset(const RandomAccessFile& file, const ZipMember& member);

// The same from the member's local header already read into `record`
// (`size` bytes from its start): how far its data starts from the header.
// Throws ExtractionError when the header is damaged or not all there.
std::size_t zip_data_start(const unsigned char* record, std::size_t size, const ZipMember& member);

// The fixed part of a local header, which zip_data_start needs at least.
inline constexpr std::size_t LOCAL_HEADER_RECORD = 30;

}  // namespace ok
