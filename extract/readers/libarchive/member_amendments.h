#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "readers/member_source.h"

namespace ok {

// What a family knows about the members libarchive reads for it better
// than libarchive does (a directory of its own, the name a file's name
// gives): asked about each member in libarchive's order, it amends the
// member as libarchive describes it.
class MemberAmendments {
  public:
    // A member as libarchive reports it.
    struct Seen {
        std::size_t index = 0;  // among the members libarchive gave, from 0
        // The name as stored, less its letters past ASCII and its "/" and "\"
        // (what survives whatever code page libarchive decoded it in).
        std::string_view ascii_letters;
        std::optional<std::uint64_t> size;
    };

    struct Amended {
        bool named = false;           // the member's name is the family's
        bool target_in_data = false;  // a file whose data is a symbolic link's target
        // The data's checksum as the family read it (an empty member's data
        // is then not decoded at all).
        std::optional<std::uint32_t> crc32;
        // Why the data cannot be read, in words, when it cannot.
        std::optional<std::string> unreadable;
    };

    virtual ~MemberAmendments() = default;
    virtual Amended amend(const Seen& seen, Member& member) const = 0;
};

}  // namespace ok
