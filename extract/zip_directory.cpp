/*
 * Reads a ZIP's central directory straight from the file, working back from its end. The end
 * record is looked for in the last bytes, its fields say where the directory lies, and the
 * directory is then loaded in one piece and walked entry by entry into ZipMembers. The first entry
 * that is unusual or does not fit makes the whole result nullopt, so a caller never gets a partial
 * list. The position of a member's data is worked out separately, from its local header, and there
 * a failure throws instead.
 */
#include "zip_directory.h"

#include <algorithm>
#include <ctime>
#include <string_view>

#include "extraction_error.h"
#include "random_access_file.h"
#include "stored_name.h"

namespace ok {
namespace {

constexpr std::uint32_t END_SIGNATURE = 0x06054b50;
constexpr std::uint32_t ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
constexpr std::uint32_t ENTRY_SIGNATURE = 0x02014b50;
constexpr std::uint32_t LOCAL_SIGNATURE = 0x04034b50;
// This and the two lengths below cover the fixed part of each record; names, extra fields and
// comments follow it with lengths of their own.
constexpr std::size_t LOCAL_RECORD = 30;
constexpr std::size_t END_RECORD = 22;
constexpr std::size_t ENTRY_RECORD = 46;
constexpr std::uint16_t EXTENDED_TIMESTAMP = 0x5455;
// Encrypted, patched, strong encryption, masked headers.
constexpr std::uint16_t UNSUPPORTED_FLAGS = 0x0001 | 0x0020 | 0x0040 | 0x2000;
constexpr unsigned HOST_UNIX = 3;

// Byte by byte, so neither alignment nor the machine's byte order matters. The caller must have
// checked that the bytes are there.
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const unsigned char* p) {
    // Each byte is widened before the shift: as an int, a top byte of 0x80 or more would not fit
    // when shifted by 24.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// DOS times are local wall-clock times, as every zipper and unzipper takes them.
std::int64_t from_dos_time(std::uint16_t time, std::uint16_t date) {
    std::tm parts{};
    // DOS years count from 1980 and tm_year from 1900. Date 0x5A21 gives 45 + 80 = 125, month 0
    // and day 1: 1 January 2025.
    parts.tm_year = ((date >> 9) & 0x7F) + 80;
    parts.tm_mon = ((date >> 5) & 0x0F) - 1;
    parts.tm_mday = date & 0x1F;
    parts.tm_hour = (time >> 11) & 0x1F;
    parts.tm_min = (time >> 5) & 0x3F;
    // Seconds are stored halved to fit five bits, so odd seconds are lost.
    parts.tm_sec = (time & 0x1F) * 2;
    // Lets mktime decide whether summer time applied on that date.
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

// The Unix modification time of an extended-timestamp extra field, if any.
std::optional<std::int64_t> extended_mtime(const unsigned char* extra, std::size_t length) {
    std::size_t at = 0;
    while (at + 4 <= length) {
        const std::uint16_t id = u16(extra + at);
        const std::uint16_t size = u16(extra + at + 2);
        // A field that claims to run past the end stops the walk, which keeps the reads below
        // inside `extra`.
        if (at + 4 + size > length) break;
        // Five bytes are the flags and one 32-bit time; bit 0 of the flags says that the
        // modification time is present. The time is signed, so dates before 1970 come out
        // negative.
        if (id == EXTENDED_TIMESTAMP && size >= 5 && (extra[at + 4] & 1))
            return static_cast<std::int32_t>(u32(extra + at + 5));
        at += 4 + size;
    }
    return std::nullopt;
}

// Returns the record's offset in the file and leaves the file's last bytes in `tail`, from which
// the caller reads the fields. An archive comment of up to 0xFFFF bytes may follow the record,
// hence the span.
std::optional<std::uint64_t> find_end_record(RandomAccessFile& file, std::vector<unsigned char>& tail) {
    const std::uint64_t size = file.size();
    if (size < END_RECORD) return std::nullopt;
    const std::uint64_t span = std::min<std::uint64_t>(size, END_RECORD + 0xFFFF);
    tail.resize(static_cast<std::size_t>(span));
    if (!file.read_at(size - span, tail.data(), tail.size())) return std::nullopt;
    // Runs backwards from the last place a record fits down to index 0; the test comes before the
    // decrement, so the unsigned index is not used after wrapping.
    for (std::size_t at = tail.size() - END_RECORD + 1; at-- > 0;) {
        // The comment length must lead exactly to the end of the file, which rules out most chance
        // signatures. In a 1000-byte file with a 10-byte comment the record stands at 968: 968 +
        // 22 + 10 = 1000.
        if (u32(&tail[at]) == END_SIGNATURE && at + END_RECORD + u16(&tail[at + 20]) == tail.size())
            return size - span + at;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ZipMember>> read_plain_zip_directory(RandomAccessFile& file) {
    std::vector<unsigned char> tail;
    const std::optional<std::uint64_t> end = find_end_record(file, tail);
    if (!end) return std::nullopt;
    // Turns the file offset back into an index into `tail`.
    const unsigned char* record = &tail[static_cast<std::size_t>(*end - (file.size() - tail.size()))];
    const std::uint16_t count = u16(record + 10);
    const std::uint32_t directory_size = u32(record + 12);
    const std::uint32_t directory_offset = u32(record + 16);
    // Both disk numbers must be 0 and both entry counts equal. All-ones values mean that ZIP64
    // records hold the real ones. The sum is taken in 64 bits so that it cannot wrap, and it also
    // keeps the allocation below within the file's size.
    if (u16(record + 4) != 0 || u16(record + 6) != 0 || u16(record + 8) != count || count == 0xFFFF ||
        directory_size == 0xFFFFFFFF || directory_offset == 0xFFFFFFFF ||
        static_cast<std::uint64_t>(directory_offset) + directory_size > *end)
        return std::nullopt;
    // A ZIP64 locator is 20 bytes long and stands right before the end record; with less room the
    // subtraction would wrap.
    if (*end >= 20) {
        unsigned char locator[4];
        if (file.read_at(*end - 20, locator, 4) && u32(locator) == ZIP64_LOCATOR_SIGNATURE) return std::nullopt;
    }

    std::vector<unsigned char> directory(directory_size);
    if (!file.read_at(directory_offset, directory.data(), directory.size())) return std::nullopt;
    std::vector<ZipMember> members;
    members.reserve(count);
    std::size_t at = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        // The fixed part must fit before its lengths are read; the check after them covers the
        // variable part.
        if (at + ENTRY_RECORD > directory.size() || u32(&directory[at]) != ENTRY_SIGNATURE) return std::nullopt;
        const unsigned char* entry = &directory[at];
        const std::size_t name_length = u16(entry + 28);
        const std::size_t extra_length = u16(entry + 30);
        const std::size_t comment_length = u16(entry + 32);
        if (at + ENTRY_RECORD + name_length + extra_length + comment_length > directory.size()) return std::nullopt;
        const unsigned host = entry[5];
        const std::uint32_t external = u32(entry + 38);
        // Unix zippers keep the mode in the upper half: 0x81A40000 gives 0100644, a regular file
        // with permissions 0644.
        const unsigned unix_mode = host == HOST_UNIX ? external >> 16 : 0;

        ZipMember member;
        member.method = u16(entry + 10);
        member.crc32 = u32(entry + 16);
        member.compressed_size = u32(entry + 20);
        member.size = u32(entry + 24);
        member.local_header_offset = u32(entry + 42);
        const std::string_view raw_name(reinterpret_cast<const char*>(entry + ENTRY_RECORD), name_length);
        member.name = decode_stored_name(raw_name);
        // Zippers mark folders differently: a trailing separator, the Unix file type, or the DOS
        // directory attribute 0x10.
        member.folder = raw_name.ends_with('/') || raw_name.ends_with('\\') || (unix_mode & 0170000) == 0040000 ||
                        (host == 0 && (external & 0x10) != 0);
        member.permissions = unix_mode & 0777;
        member.modified_seconds = extended_mtime(entry + ENTRY_RECORD + name_length, extra_length)
                                      .value_or(from_dos_time(u16(entry + 12), u16(entry + 14)));

        const bool link = (unix_mode & 0170000) == 0120000;
        // All ones means that the real value is in a ZIP64 extra field, which is not read here.
        const bool sizes_overflow = member.compressed_size == 0xFFFFFFFF || member.size == 0xFFFFFFFF ||
                                    member.local_header_offset == 0xFFFFFFFF;
        const bool method_known = member.method == 0 || member.method == 8;
        if ((u16(entry + 8) & UNSUPPORTED_FLAGS) != 0 || !method_known || sizes_overflow || link ||
            u16(entry + 34) != 0 || (member.method == 0 && member.compressed_size != member.size) ||
            (member.folder && member.size != 0))
            return std::nullopt;
        members.push_back(std::move(member));
        at += ENTRY_RECORD + name_length + extra_length + comment_length;
    }
    return members;
}

// The local header has its own name and extra lengths, which may differ from the directory's, so
// they must be read here. A header at 100 with a 5-byte name and 28 extra bytes puts the data at
// 100 + 30 + 5 + 28 = 163.
std::uint64_t zip_data_offset(const RandomAccessFile& file, const ZipMember& member) {
    unsigned char header[LOCAL_RECORD];
    if (!file.read_at(member.local_header_offset, header, sizeof header))
        throw ExtractionError(cannot_extract(member.name, "the archive is cut short."));
    if (u32(header) != LOCAL_SIGNATURE) throw ExtractionError(cannot_extract(member.name, "its local header is damaged."));
    return member.local_header_offset + LOCAL_RECORD + u16(header + 26) + u16(header + 28);
}

}  // namespace ok
