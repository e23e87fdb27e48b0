#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "readers/member_source.h"
#include "readers/names/legacy_names.h"
#include "readers/rar/unrar_library.h"

// The library's headers as our members: names, links, modes, times, the
// dictionary a member needs.
namespace ok {

// What links are in RAR 5 (and a RAR 4 Unix link).
enum Redirection : unsigned {
    NO_LINK = 0,
    UNIX_SYMLINK = 1,
    WINDOWS_SYMLINK = 2,
    JUNCTION = 3,
    HARD_LINK = 4,
    FILE_COPY = 5,
};

// A header as the library's thread read it.
struct UnrarHeader {
    bool tested = false;  // its data follows in the queue, then its end
    std::string name;
    std::string link_target;
    unsigned flags = 0;
    unsigned redirection = NO_LINK;
    unsigned host = 0;
    unsigned attributes = 0;
    std::uint64_t size = 0;
    std::uint64_t packed = 0;
    std::uint64_t modified = 0;  // Windows' 100 ns since 1601; 0 when not kept
    std::uint64_t dictionary = 0;
    bool solid_archive = false;
};

// The header the library filled in, `target` its link target, in an
// archive solid or not; legacy names decoded by `names`.
UnrarHeader unrar_header_of(const RARHeaderDataEx& data, const wchar_t* target,
                            const LegacyNameDecoder& names, bool solid);

bool is_plain_file(const UnrarHeader& header);

// The memory a file's dictionary takes; outside a solid stream, no more
// than the file's own size (see our patch to the library).
std::uint64_t dictionary_needed(const UnrarHeader& header);

// The member a header stands for. A RAR 4 link, whose target is its data,
// comes with no target: the caller reads it. Throws ExtractionError for a
// member whose dictionary is larger than we allow.
Member unrar_member_of(const UnrarHeader& header);

// A path as the library takes it, in its wide characters.
std::wstring wide_path(const std::filesystem::path& path);

// UTF-8 into the library's wide characters, at most `room` - 1 of them and
// a NUL (a pair of surrogates is never cut).
void copy_wide_from_utf8(const std::string& utf8, wchar_t* out, std::size_t room);

}  // namespace ok
