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
    // An NTFS stream record (a service header named "STM") of the member
    // before it: its stream `stream_name` (":name") holds `data`.
    Rar5Builder& stream(const std::string& stream_name, const std::string& data) {
        _members.push_back({"STM", data, 0, {}, stream_name});
        return *this;
    }
    // A solid archive whose members declare a dictionary of 128 KiB << `power`.
    Rar5Builder& solid_with_dictionary(unsigned power) {
        _solid = true;
        _dictionary_power = power;
        return *this;
    }

    // Members that declare a dictionary of 128 KiB << `power`, not solid.
    Rar5Builder& dictionary(unsigned power) {
        _dictionary_power = power;
        return *this;
    }
    // Members marked compressed with `method` (1 to 5; their data is then
    // whatever file() was given, to be decoded as such).
    Rar5Builder& method(unsigned method) {
        _method = method;
        return *this;
    }

    std::string bytes() const {
        std::string out("Rar!\x1A\x07\x01\x00", 8);
        out += header(1, 0, vint(_solid ? 0x0004 : 0));  // main archive header: solid or not
        for (const Member& member : _members)
            out +=
                file_header(member, member.data.size(), crc32(member.data), 0, compression_info()) +
                member.data;
        out += header(5, 0, vint(0));  // end of archive
        return out;
    }

    // The archive as a set of `count` volumes: every member but the last in
    // the first volume, the last one's data split across all of them, as
    // RAR splits a file that does not fit.
    std::vector<std::string> volumes(std::size_t count) const {
        std::vector<std::string> out;
        const Member& last = _members.back();
        const std::size_t piece = last.data.size() / count;
        for (std::size_t index = 0; index < count; ++index) {
            std::string volume("Rar!\x1A\x07\x01\x00", 8);
            // Archive flags: a volume; later ones carry their number.
            volume += header(1, 0, index == 0 ? vint(0x0001) : vint(0x0003) + vint(index));
            if (index == 0)
                for (std::size_t i = 0; i + 1 < _members.size(); ++i)
                    volume += file_header(_members[i]) + _members[i].data;
            const std::size_t from = index * piece;
            const std::size_t to = index + 1 == count ? last.data.size() : from + piece;
            const bool more = index + 1 < count;
            // A part's header holds its own data's CRC-32, the last one the whole file's.
            Member part = last;
            part.data = last.data.substr(from, to - from);
            volume +=
                file_header(part, last.data.size(), more ? crc32(part.data) : crc32(last.data),
                            (index > 0 ? 0x0008u : 0u) | (more ? 0x0010u : 0u)) +
                part.data;
            volume += header(5, 0, vint(more ? 0x0001 : 0));  // end of archive: not the last volume
            out.push_back(volume);
        }
        return out;
    }

    // RAR5's variable-length number.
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

  private:
    struct Member {
        std::string name;
        std::string data;
        unsigned redirection;  // 0 for a plain file
        std::string target;
        std::string stream_name = {};  // a stream record's (its header is a service header)
    };

    static std::string file_header(const Member& member) {
        return file_header(member, member.data.size(), crc32(member.data), 0);
    }

    // `split` holds the header flags of a part of a split file (0x0008 data
    // goes on from the previous volume, 0x0010 it goes on in the next).
    // Compression information: version 0, stored, the solid flag and the
    // dictionary's size.
    std::uint64_t compression_info() const {
        return (_solid ? 0x0040u : 0u) | (std::uint64_t{_method} << 7) |
               (std::uint64_t{_dictionary_power} << 10);
    }

    static std::string file_header(const Member& member, std::size_t unpacked_size,
                                   std::uint32_t crc, std::uint64_t split,
                                   std::uint64_t compression = 0) {
        std::string extra;
        if (!member.stream_name.empty()) {
            const std::string record = vint(7) + member.stream_name;  // service data
            extra = vint(record.size()) + record;
        } else if (member.redirection != 0) {
            const std::string record = vint(5) + vint(member.redirection) + vint(0) +
                                       vint(member.target.size()) + member.target;
            extra = vint(record.size()) + record;
        }
        std::uint64_t flags = 0x0002 | split;  // a data area follows
        std::string sizes;
        if (!extra.empty()) {
            flags |= 0x0001;
            sizes += vint(extra.size());
        }
        sizes += vint(member.data.size());
        const std::uint64_t unix_mode = member.redirection == 1 ? 0120777 : 0100644;
        const std::string fields = vint(0x0004)  // file flags: data CRC present
                                   + vint(unpacked_size) + vint(unix_mode) + u32(crc) +
                                   vint(compression) + vint(1)  // host OS: Unix
                                   + vint(member.name.size()) + member.name;
        return header(member.stream_name.empty() ? 2 : 3, flags, sizes + fields + extra);
    }

    std::vector<Member> _members;
    bool _solid = false;
    unsigned _dictionary_power = 0;
    unsigned _method = 0;
};

}  // namespace ok::testing
