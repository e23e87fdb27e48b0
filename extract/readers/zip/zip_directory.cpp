#include "readers/zip/zip_directory.h"

#include <libdeflate.h>

#include <algorithm>
#include <ctime>
#include <string_view>
#include <unordered_map>

#include "common/extraction_error.h"
#include "common/utf8_validation.h"
#include "common/windows_ticks.h"
#include "common/words.h"
#include "input/random_access_file.h"
#include "readers/names/legacy_names.h"
#include "readers/zip/zip_bytes.h"
#include "readers/zip/zip_directory_place.h"
#include "readers/zip/zip_encryption.h"

namespace ok {
namespace {

using namespace zip_bytes;

constexpr std::size_t LOCAL_RECORD = 30;
constexpr std::size_t ENTRY_RECORD = 46;
constexpr std::uint16_t ZIP64_EXTRA = 0x0001;
// The time fields, in the order they are trusted: Windows' (UTC, to 100 ns),
// Info-ZIP's extended timestamp (UTC seconds), its older Unix field; else
// the DOS time (local).
constexpr std::uint16_t NTFS_TIMES = 0x000A;
constexpr std::uint16_t EXTENDED_TIMESTAMP = 0x5455;
constexpr std::uint16_t OLD_UNIX_TIMES = 0x5855;
constexpr std::uint16_t UNICODE_PATH = 0x7075;
// Encrypted, patched, strong encryption, masked headers.
// Patched data, strong encryption, masked headers.
constexpr std::uint16_t UNSUPPORTED_FLAGS = 0x0020 | 0x0040 | 0x2000;
constexpr std::uint16_t ENCRYPTED_FLAG = 0x0001;
constexpr std::uint16_t STRONG_ENCRYPTION_FLAG = 0x0040;
constexpr std::uint16_t DATA_DESCRIPTOR_FLAG = 0x0008;
constexpr std::uint16_t WINZIP_AES_EXTRA = 0x9901;
constexpr std::uint16_t WINZIP_AES_METHOD = 99;
constexpr unsigned HOST_UNIX = 3;
constexpr std::uint32_t ALL_ONES = 0xFFFFFFFF;
// Local headers walked at most from the start (see directory_inside_a_member).
constexpr int MOST_MEMBERS_WALKED = 1 << 20;

// DOS times are local wall-clock times, as every zipper and unzipper takes
// them. mktime reads the time zone anew on each call (a stat of
// /etc/localtime with glibc), so the start of each hour is asked once per
// directory and the minutes and seconds added: the local offset changes
// on the hour. (One per directory read, not a thread_local: MinGW runs the
// destructors of thread_local objects after freeing their storage.)
using HourStarts = std::unordered_map<std::uint32_t, std::int64_t>;

std::int64_t from_dos_time(std::uint16_t time, std::uint16_t date, HourStarts& hour_starts) {
    const std::uint32_t hour_key = (std::uint32_t{date} << 5) | ((time >> 11) & 0x1F);
    auto found = hour_starts.find(hour_key);
    if (found == hour_starts.end()) {
        if (hour_starts.size() > 100000)
            hour_starts.clear();  // (bounded, whatever the archive holds)
        // (A date of 0, month and day 0 included, is the DOS epoch's first
        // day, 1980-01-01, as 7-Zip reads it, not a day before it.)
        std::tm parts{};
        parts.tm_year = ((date >> 9) & 0x7F) + 80;
        parts.tm_mon = std::clamp((date >> 5) & 0x0F, 1, 12) - 1;
        parts.tm_mday = std::max(date & 0x1F, 1);
        parts.tm_hour = (time >> 11) & 0x1F;
        parts.tm_isdst = -1;
        found = hour_starts.emplace(hour_key, static_cast<std::int64_t>(std::mktime(&parts))).first;
    }
    return found->second + ((time >> 5) & 0x3F) * 60 + (time & 0x1F) * 2;
}

// Calls `visit(id, data, size)` for each field of an extra area.
template <typename Visit>
void for_each_extra(const unsigned char* extra, std::size_t length, Visit visit) {
    std::size_t at = 0;
    while (at + 4 <= length) {
        const std::uint16_t id = u16(extra + at);
        const std::uint16_t size = u16(extra + at + 2);
        if (at + 4 + size > length) break;
        visit(id, extra + at + 4, size);
        at += 4 + size;
    }
}

// The directory's bytes, read a window at a time: the records are read in
// order, and a directory of millions of them is never held whole.
class DirectoryWindow {
  public:
    DirectoryWindow(const RandomAccessFile& file, std::uint64_t begin, std::uint64_t end)
        : _file(file), _begin(begin), _end(end) {}

    // The `size` bytes at `at` (counted from the directory's start), valid
    // until the next call; nullptr when they pass its end or cannot be read.
    const unsigned char* bytes(std::uint64_t at, std::size_t size) {
        if (at > _end - _begin || size > _end - _begin - at) return nullptr;
        if (at < _window_at || at + size > _window_at + _window.size()) {
            // A record is at most 46 + 3 * 65535 bytes: a window always holds one.
            const std::size_t want =
                static_cast<std::size_t>(std::min<std::uint64_t>(WINDOW, _end - _begin - at));
            _window.resize(want);
            _window_at = at;
            if (!_file.read_at(_begin + at, _window.data(), want)) {
                _window.clear();
                return nullptr;
            }
        }
        return _window.data() + (at - _window_at);
    }

  private:
    static constexpr std::size_t WINDOW = 1u << 20;
    const RandomAccessFile& _file;
    std::uint64_t _begin;
    std::uint64_t _end;
    std::vector<unsigned char> _window;
    std::uint64_t _window_at = 0;
};

// Reads the record at `at` into `member`, its name as stored,
// and the Info-ZIP Unicode path into `unicode_name` when it matches that
// name; false when the record does not add up.
bool read_record(DirectoryWindow& directory, std::uint64_t& at, std::int64_t shift,
                 const std::vector<std::uint64_t>& disk_starts, ZipMember& member,
                 std::optional<std::string>& unicode_name, HourStarts& hour_starts) {
    const unsigned char* fixed = directory.bytes(at, ENTRY_RECORD);
    if (fixed == nullptr || u32(fixed) != ENTRY_SIGNATURE) return false;
    const std::size_t name_length = u16(fixed + 28);
    const std::size_t extra_length = u16(fixed + 30);
    const std::size_t comment_length = u16(fixed + 32);
    const unsigned char* entry =
        directory.bytes(at, ENTRY_RECORD + name_length + extra_length + comment_length);
    if (entry == nullptr) return false;
    const unsigned char* extra = entry + ENTRY_RECORD + name_length;
    const unsigned host = entry[5];
    const std::uint32_t external = u32(entry + 38);
    const unsigned unix_mode = host == HOST_UNIX ? external >> 16 : 0;
    const std::uint16_t flags = u16(entry + 8);

    member = ZipMember{};
    unicode_name.reset();
    member.method = u16(entry + 10);
    member.crc32 = u32(entry + 16);
    member.compressed_size = u32(entry + 20);
    member.size = u32(entry + 24);
    std::uint64_t local_offset = u32(entry + 42);
    std::uint64_t disk = u16(entry + 34);
    member.name.assign(reinterpret_cast<const char*>(entry + ENTRY_RECORD), name_length);

    bool sizes_known = true;
    bool aes_known = false;
    std::optional<std::int64_t> unix_time;
    std::optional<std::int64_t> old_unix_time;
    std::optional<std::uint64_t> ntfs_time;  // 100 ns since 1601, UTC
    for_each_extra(
        extra, extra_length, [&](std::uint16_t id, const unsigned char* data, std::size_t size) {
            if (id == ZIP64_EXTRA) {
                // Only the fields whose classic value is all ones are there, in this order.
                std::size_t field = 0;
                for (std::uint64_t* value :
                     {&member.size, &member.compressed_size, &local_offset}) {
                    if (*value != ALL_ONES) continue;
                    if (field + 8 > size) {
                        sizes_known = false;
                        return;
                    }
                    *value = u64(data + field);
                    field += 8;
                }
                if (disk == 0xFFFF && field + 4 <= size) disk = u32(data + field);
            } else if (id == WINZIP_AES_EXTRA && size >= 7 && data[2] == 'A' && data[3] == 'E' &&
                       data[4] >= 1 && data[4] <= 3 && member.method == WINZIP_AES_METHOD) {
                member.aes_without_crc = u16(data) == 2;
                member.aes_key_size = static_cast<std::uint8_t>(8u + 8u * data[4]);
                member.method = u16(data + 5);
                aes_known = true;
            } else if (id == EXTENDED_TIMESTAMP && size >= 5 && (data[0] & 1)) {
                unix_time = static_cast<std::int32_t>(u32(data + 1));
            } else if (id == OLD_UNIX_TIMES && size >= 8) {
                old_unix_time =
                    static_cast<std::int32_t>(u32(data + 4));  // (after the access time)
            } else if (id == NTFS_TIMES && size >= 4) {
                // Four reserved bytes, then tagged attributes; tag 1 holds
                // the modification, access and creation times.
                for (std::size_t tag = 4; tag + 4 <= size;) {
                    const std::size_t length = u16(data + tag + 2);
                    if (tag + 4 + length > size) break;
                    if (u16(data + tag) == 1 && length >= 8) ntfs_time = u64(data + tag + 4);
                    tag += 4 + length;
                }
            } else if (id == UNICODE_PATH && size >= 5 && data[0] == 1) {
                // Valid only for the stored name it was written with.
                const std::string_view unicode(reinterpret_cast<const char*>(data + 5), size - 5);
                if (libdeflate_crc32(0, member.name.data(), member.name.size()) == u32(data + 1) &&
                    is_valid_utf8(unicode))
                    unicode_name = std::string(unicode);
            }
        });
    if (!sizes_known || local_offset == ALL_ONES) return false;
    // An offset counts from the start of the part (disk) the member begins on.
    const std::optional<std::uint64_t> on_disk = disk_start(disk_starts, disk == 0xFFFF ? 0 : disk);
    if (!on_disk || local_offset > (std::uint64_t{1} << 62)) return false;  // beyond any file
    local_offset += *on_disk;
    const std::int64_t real_offset = static_cast<std::int64_t>(local_offset) + shift;
    if (real_offset < 0) return false;
    member.local_header_offset = static_cast<std::uint64_t>(real_offset);
    member.folder = member.name.ends_with('/') || member.name.ends_with('\\') ||
                    (unix_mode & 0170000) == 0040000 || (host == 0 && (external & 0x10) != 0);
    member.permissions = unix_mode & 0777;
    if (ntfs_time && *ntfs_time != 0) {
        const UnixTime modified = unix_time_of_ticks(*ntfs_time);
        member.modified_seconds = modified.seconds;
        member.modified_nanoseconds = modified.nanoseconds;
    } else if (unix_time || old_unix_time) {
        member.modified_seconds = unix_time ? *unix_time : *old_unix_time;
    } else {
        member.modified_seconds = from_dos_time(u16(entry + 12), u16(entry + 14), hour_starts);
    }

    const bool link = (unix_mode & 0170000) == 0120000;
    member.symlink = link;
    member.strong_encryption =
        (flags & ENCRYPTED_FLAG) != 0 && (flags & STRONG_ENCRYPTION_FLAG) != 0;
    if ((flags & ENCRYPTED_FLAG) != 0) {
        member.cipher = aes_known ? ZipCipher::aes : ZipCipher::traditional;
        member.check_byte = static_cast<std::uint8_t>(
            (flags & DATA_DESCRIPTOR_FLAG) != 0 ? u16(entry + 12) >> 8 : member.crc32 >> 24);
    }
    // Stored, deflate, and Deflate64, which libarchive cannot read.
    const bool method_known = member.method == 0 || member.method == 8 || member.method == 9;
    const bool encryption_known = member.cipher != ZipCipher::none || !aes_known;
    const std::uint64_t encryption_bytes =
        zip_encryption_header_size(member) + zip_encryption_trailer_size(member);
    member.plain =
        (flags & UNSUPPORTED_FLAGS) == 0 && method_known && encryption_known &&
        member.method != WINZIP_AES_METHOD && member.compressed_size >= encryption_bytes &&
        !(link &&
          (member.folder || member.size > MOST_LINK_TARGET || member.cipher != ZipCipher::none)) &&
        !(member.method == 0 && member.compressed_size - encryption_bytes != member.size) &&
        !(member.folder && member.size != 0);
    at += ENTRY_RECORD + name_length + extra_length + comment_length;
    return true;
}

// Gives every member its UTF-8 name: the Unicode path where one matched,
// the stored name where it is valid UTF-8 (names flagged as UTF-8 that are
// not are legacy names too), else the stored name read in the one code page
// chosen for all legacy names of the archive. The stored name is kept in
// `stored_names` where it differs from the name.
void decode_names(ZipMembers& members,
                  std::vector<std::pair<std::size_t, std::string>>& unicode_names,
                  CodePage& legacy_code_page,
                  std::unordered_map<std::uint64_t, std::string>& stored_names) {
    std::vector<bool> has_unicode(members.size(), false);
    for (const auto& [index, name] : unicode_names) has_unicode[index] = true;
    std::vector<std::string> legacy_names;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!has_unicode[i] && !is_valid_utf8(members[i].name))
            legacy_names.push_back(members[i].name);
    const LegacyNameDecoder decoder(legacy_names, system_legacy_code_pages(NameOrigin::dos));
    legacy_code_page = decoder.code_page();
    legacy_names = {};
    const auto named = [&](ZipMember& member, std::string name) {
        if (name == member.name) return;
        stored_names[member.local_header_offset] = std::exchange(member.name, std::move(name));
    };
    for (auto& [index, name] : unicode_names) named(members[index], std::move(name));
    for (std::size_t i = 0; i < members.size(); ++i) {
        ZipMember& member = members[i];
        if (!has_unicode[i] && !is_valid_utf8(member.name))
            named(member, decoder.decode(member.name));
    }
}

// Members whose stored places overlap share data: an archive of a thousand
// entries pointing at one small compressed member writes a thousand copies
// of it (a "ZIP bomb"). Each member's local header and data must stand
// apart, as Info-ZIP's unzip requires; the data of a member is at least its
// compressed size after its fixed local header.
void refuse_overlapping_members(const ZipMembers& members) {
    // (By place, as indices: half what the spans themselves would take.)
    std::vector<std::uint32_t> order(members.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return members[a].local_header_offset < members[b].local_header_offset;
    });
    // Where each member's data ends at least.
    const auto end_of = [&](const ZipMember& member) {
        return member.local_header_offset + LOCAL_RECORD +
               std::min<std::uint64_t>(member.compressed_size, std::uint64_t{1} << 62);
    };
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (members[order[i]].local_header_offset < end_of(members[order[i - 1]])) {
            throw ExtractionError(OK_WORDS(
                "Extraction",
                "The archive's members overlap: several of them point at the same stored data, as "
                "in an archive "
                "made to fill the disk (a \"ZIP bomb\"). Nothing was extracted."));
        }
    }
}

// Whether the data of a member, found by walking the local headers from
// the file's start, holds the directory at `directory`: then that is an
// archive stored inside this one (a stored .zip member), not its own. The
// walk stops where sizes are not in the local header, or past `directory`.
bool directory_inside_a_member(const RandomAccessFile& file, std::uint64_t directory) {
    std::uint64_t at = 0;
    unsigned char header[LOCAL_RECORD];
    for (int members = 0; at < directory && members < MOST_MEMBERS_WALKED; ++members) {
        if (!file.read_at(at, header, sizeof header) || u32(header) != LOCAL_SIGNATURE)
            return false;
        const std::uint16_t flags = u16(header + 6);
        const std::uint64_t packed = u32(header + 18);
        if ((flags & 0x0008) != 0 || packed == ALL_ONES) return false;
        const std::uint64_t data = at + LOCAL_RECORD + u16(header + 26) + u16(header + 28);
        if (directory >= data && directory < data + packed) return true;
        at = data + packed;
    }
    return false;
}

bool local_header_at(const RandomAccessFile& file, std::uint64_t offset) {
    unsigned char signature[4];
    return file.read_at(offset, signature, sizeof signature) && u32(signature) == LOCAL_SIGNATURE;
}

}  // namespace

bool ZipDirectory::plain() const {
    return std::all_of(members.begin(), members.end(),
                       [](const ZipMember& member) { return member.plain; });
}

std::optional<ZipDirectory> read_zip_directory(const RandomAccessFile& file,
                                               const std::vector<std::uint64_t>& disk_starts) {
    const std::optional<ZipDirectoryPlace> place = find_zip_directory(file, disk_starts);
    if (!place) return std::nullopt;
    // No record is smaller than its fixed part: a count beyond that is a lie.
    const std::uint64_t span = place->limit - place->offset;
    if (place->count > span / ENTRY_RECORD || place->count > UINT32_MAX) return std::nullopt;

    // The stated offsets moved by the shift the directory's place showed;
    // else as stated, for an end record whose own offset alone is off.
    ZipDirectory result;
    ZipMembers& members = result.members;
    members.resize(static_cast<std::size_t>(place->count));
    std::vector<std::pair<std::size_t, std::string>> unicode_names;  // few archives have any
    std::uint64_t at = 0;
    for (const std::int64_t shift : {place->shift, std::int64_t{0}}) {
        DirectoryWindow directory(file, place->offset, place->limit);
        at = 0;
        unicode_names.clear();
        bool read = true;
        std::optional<std::string> unicode;
        HourStarts hour_starts;
        for (std::size_t i = 0; read && i < members.size(); ++i) {
            read = read_record(directory, at, shift, disk_starts, members[i], unicode, hour_starts);
            if (read && unicode) unicode_names.emplace_back(i, std::move(*unicode));
        }
        if (read && (members.empty() || local_header_at(file, members.front().local_header_offset)))
            break;
        if (shift == 0) return std::nullopt;
    }
    // A directory found by correcting the end record, or one that does not
    // reach it, may stand inside a member's data: it is another archive's,
    // stored in this one (whatever the end record says); this one's members
    // are read from its start.
    if ((place->corrected || at != span) && disk_starts.empty() &&
        directory_inside_a_member(file, place->offset)) {
        ZipDirectory stored_inside;
        stored_inside.read_from_the_start = true;
        return stored_inside;
    }
    // A directory we found only by correcting the end record must reach it
    // exactly: a shorter one may be a decoy standing before the real one.
    if (place->corrected && at != span) return std::nullopt;
    refuse_overlapping_members(members);
    if (at != place->stated_size) {
        BytePatch mend{place->stated_size_field, {}};
        for (unsigned i = 0; i < place->stated_size_width; ++i)
            mend.bytes += static_cast<char>((at >> (8 * i)) & 0xFF);
        result.size_mend = std::move(mend);
    }
    decode_names(members, unicode_names, result.legacy_code_page, result.stored_names);
    return result;
}

std::size_t zip_data_start(const unsigned char* record, std::size_t size, const ZipMember& member) {
    if (size < LOCAL_RECORD)
        throw member_error(member.name, OK_WORDS("Extraction", "the archive is cut short."));
    if (u32(record) != LOCAL_SIGNATURE)
        throw member_error(member.name, OK_WORDS("Extraction", "its local header is damaged."));
    return LOCAL_RECORD + u16(record + 26) + u16(record + 28);
}

std::uint64_t zip_data_offset(const RandomAccessFile& file, const ZipMember& member) {
    unsigned char header[LOCAL_RECORD];
    const bool read = file.read_at(member.local_header_offset, header, sizeof header);
    return member.local_header_offset + zip_data_start(header, read ? sizeof header : 0, member);
}

}  // namespace ok
