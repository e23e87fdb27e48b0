#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crc32.h"

namespace ok::testing {

// Writes stored (uncompressed) RAR5 archives after the published format:
// a signature, a main header, one file header (and its data) per member,
// and an end header; every header carries the CRC-32 of its own bytes.
// Nothing on this machine can make RAR archives, so hostile ones are built here.
class Rar5Builder {
public:
    Rar5Builder& file(const std::string& name, const std::string& data) {
        _members.push_back({name, data, 0, {}});
        return *this;
    }
    Rar5Builder& symlink(const std::string& name, const std::string& target) {
        _members.push_back({name, {}, 1, target});  // redirection type 1: Unix symlink
        return *this;
    }
    Rar5Builder& hardlink(const std::string& name, const std::string& target) {
        _members.push_back({name, {}, 4, target});  // redirection type 4: hard link
        return *this;
    }

    std::string bytes() const {
        std::string out("Rar!\x1A\x07\x01\x00", 8);
        out += header(1, 0, vint(0));  // main archive header, no archive flags
        for (const Member& member : _members) out += file_header(member) + member.data;
        out += header(5, 0, vint(0));  // end of archive
        return out;
    }

private:
    struct Member {
        std::string name;
        std::string data;
        unsigned redirection;  // 0 for a plain file
        std::string target;
    };

    static std::string vint(std::uint64_t value) {
        std::string out;
        do {
            char byte = static_cast<char>(value & 0x7F);
            value >>= 7;
            if (value != 0) byte = static_cast<char>(byte | 0x80);
            out += byte;
        } while (value != 0);
        return out;
    }

    static std::string u32(std::uint32_t value) {
        std::string out;
        for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    }

    // type, header flags, then `rest` (the type's own fields, extra area included).
    static std::string header(std::uint64_t type, std::uint64_t flags, const std::string& rest) {
        const std::string body = vint(type) + vint(flags) + rest;
        const std::string sized = vint(body.size()) + body;
        return u32(crc32(sized)) + sized;
    }

    static std::string file_header(const Member& member) {
        std::string extra;
        if (member.redirection != 0) {
            const std::string record = vint(5) + vint(member.redirection) + vint(0) +
                                       vint(member.target.size()) + member.target;
            extra = vint(record.size()) + record;
        }
        std::uint64_t flags = 0x0002;  // a data area follows
        std::string sizes;
        if (!extra.empty()) {
            flags |= 0x0001;
            sizes += vint(extra.size());
        }
        sizes += vint(member.data.size());
        const std::uint64_t unix_mode = member.redirection == 1 ? 0120777 : 0100644;
        const std::string fields = vint(0x0004)  // file flags: data CRC present
                                   + vint(member.data.size()) + vint(unix_mode) + u32(crc32(member.data)) +
                                   vint(0)  // compression: version 0, stored
                                   + vint(1)  // host OS: Unix
                                   + vint(member.name.size()) + member.name;
        return header(2, flags, sizes + fields + extra);
    }

    std::vector<Member> _members;
};

}  // namespace ok::testing
