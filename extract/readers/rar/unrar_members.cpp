#include "readers/rar/unrar_members.h"

#include <algorithm>
#include <cwchar>

#include "common/extraction_error.h"
#include "common/wide_text.h"
#include "common/windows_ticks.h"
#include "common/words.h"
#include "readers/rar/unrar_source.h"

namespace ok {
namespace {

constexpr unsigned HOST_UNIX = 3;

// A name as the library gives it. Bytes it could not convert (a RAR 4
// name in a legacy code page, on Unix) it keeps as U+E080…U+E0FF, the
// name marked with U+FFFE: those go back to bytes, read as UTF-8 when they
// are, else in the code page of the archive's legacy names. (On Windows
// the library reads such names in the system's OEM page, as WinRAR does.)
std::string name_from_library(const wchar_t* wide, const LegacyNameDecoder& names) {
    if (std::wcschr(wide, static_cast<wchar_t>(0xFFFE)) == nullptr) return utf8_from_wide(wide);
    std::string raw;
    for (const wchar_t* at = wide; *at != L'\0'; ++at) {
        const auto c = static_cast<std::uint32_t>(*at);
        if (c == 0xFFFE) continue;
        if (c >= 0xE080 && c <= 0xE0FF) {
            raw += static_cast<char>(c - 0xE000);
        } else {
            raw += utf8_from_wide(std::wstring_view(at, 1));
        }
    }
    return names.decode(raw);
}

}  // namespace

UnrarHeader unrar_header_of(const RARHeaderDataEx& data, const wchar_t* target,
                            const LegacyNameDecoder& names, bool solid) {
    UnrarHeader header;
    header.name = name_from_library(data.FileNameW, names);
    header.link_target = name_from_library(target, names);
#ifdef _WIN32
    std::replace(header.name.begin(), header.name.end(), '\\', '/');
#endif
    header.flags = data.Flags;
    header.redirection = data.RedirType;
    header.host = data.HostOS;
    header.attributes = data.FileAttr;
    header.size = (std::uint64_t{data.UnpSizeHigh} << 32) | data.UnpSize;
    header.packed = (std::uint64_t{data.PackSizeHigh} << 32) | data.PackSize;
    header.modified = (std::uint64_t{data.MtimeHigh} << 32) | data.MtimeLow;
    header.dictionary = std::uint64_t{data.DictSize} * 1024;
    header.solid_archive = solid;
    return header;
}

bool is_plain_file(const UnrarHeader& header) {
    return header.redirection == NO_LINK && (header.flags & RHDF_DIRECTORY) == 0;
}

std::uint64_t dictionary_needed(const UnrarHeader& header) {
    std::uint64_t needed = header.dictionary;
    if (!header.solid_archive)
        while (needed > (std::uint64_t{1} << 18) && needed / 2 >= header.size) needed /= 2;
    return needed;
}

Member unrar_member_of(const UnrarHeader& header) {
    Member member;
    member.name = header.name;
    member.encrypted = (header.flags & RHDF_ENCRYPTED) != 0;
    if (header.modified != 0) {
        const UnixTime modified = unix_time_of_ticks(header.modified);
        member.modified_seconds = modified.seconds;
        member.modified_nanoseconds = modified.nanoseconds;
    }
    const bool folder = (header.flags & RHDF_DIRECTORY) != 0;
    if (header.host == HOST_UNIX) {
        member.permissions = header.attributes & 0777u;
    } else {
        member.permissions = folder ? 0775u : 0664u;
        if ((header.attributes & 1u) != 0) member.permissions &= ~0222u;  // read-only
    }
    std::string target = header.link_target;
    std::replace(target.begin(), target.end(), '\\', '/');
    switch (header.redirection) {
        case UNIX_SYMLINK:
        case WINDOWS_SYMLINK:
        case JUNCTION:
            member.kind = Member::Kind::symlink;
            member.link_target = target;  // (empty for a RAR 4 link: its data)
            return member;
        case HARD_LINK:
        case FILE_COPY:  // (a copy of an earlier member: made as a hard link to it)
            member.kind = Member::Kind::hardlink;
            member.link_target = target;
            return member;
        default:
            break;
    }
    if (folder) {
        member.kind = Member::Kind::folder;
        return member;
    }
    member.kind = Member::Kind::file;
    member.size = header.size;
    if ((header.flags & (RHDF_SPLITBEFORE | RHDF_SPLITAFTER)) == 0)
        member.packed_size = header.packed;
    if (const std::uint64_t needed = dictionary_needed(header); needed > MOST_RAR_DICTIONARY)
        throw member_error(member.name,
                           //: %1 is the dictionary's size; "MiB" as sizes are written elsewhere.
                           fill_in(OK_WORDS("Extraction",
                                            "it was compressed with a dictionary of %1 MiB, more "
                                            "than the 1024 MiB this program allows."),
                                   shown_number(needed >> 20)));
    return member;
}

std::wstring wide_path(const std::filesystem::path& path) {
#ifdef _WIN32
    return path.wstring();
#else
    return wide_from_utf8(path.native());
#endif
}

void copy_wide_from_utf8(const std::string& utf8, wchar_t* out, std::size_t room) {
    if (room == 0) return;
    const std::wstring wide = wide_from_utf8(utf8);
    std::size_t count = std::min(wide.size(), room - 1);
    if constexpr (sizeof(wchar_t) == 2)
        if (count > 0 && count < wide.size() && wide[count - 1] >= 0xD800 &&
            wide[count - 1] <= 0xDBFF)
            --count;
    std::copy_n(wide.data(), count, out);
    out[count] = L'\0';
}

}  // namespace ok
