#include "readers/rar/rar_headers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/extraction_error.h"
#include "input/random_access_file.h"

namespace ok {
namespace {

constexpr unsigned char RAR4_SIGNATURE[] = {'R', 'a', 'r', '!', 0x1A, 0x07, 0x00};
constexpr unsigned char RAR5_SIGNATURE[] = {'R', 'a', 'r', '!', 0x1A, 0x07, 0x01, 0x00};
// Where the header after the one at `at` starts: its `header` bytes, then
// the `data` it announces. nullopt when that is not further on within the
// file (a size that wraps the walk back, or data beyond the end): the file
// is damaged, and libarchive says how.
std::optional<std::uint64_t> next_header(std::uint64_t at, std::uint64_t header, std::uint64_t data,
                                         std::uint64_t file_size) {
    if (header == 0 || header > file_size || data > file_size) return std::nullopt;
    const std::uint64_t next = at + header + data;  // each term below 2^63: no wrap
    if (next > file_size) return std::nullopt;
    return next;
}

// The file read a window at a time: a header and the one after it, when
// the data between them is small, come from one read.
class HeaderWindow {
  public:
    explicit HeaderWindow(const RandomAccessFile& file) : _file(file) {}

    std::uint64_t size() const { return _file.size(); }

    bool read_at(std::uint64_t at, void* out, std::size_t size) {
        if (size > WINDOW) return _file.read_at(at, out, size);
        if (at < _start || at - _start > _filled || size > _filled - (at - _start)) {
            if (at >= _file.size()) return false;
            _filled = static_cast<std::size_t>(std::min<std::uint64_t>(WINDOW, _file.size() - at));
            _start = at;
            if (!_file.read_at(at, _window, _filled)) {
                _filled = 0;
                return false;
            }
            if (size > _filled) return false;
        }
        std::memcpy(out, _window + (at - _start), size);
        return true;
    }

  private:
    static constexpr std::size_t WINDOW = 4096;
    const RandomAccessFile& _file;
    std::uint64_t _start = 0;
    std::size_t _filled = 0;
    unsigned char _window[WINDOW];
};

std::uint32_t u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// RAR4: 7-byte block headers (CRC, type, flags, size), then the data the
// ADD_SIZE field counts.
std::optional<RarVolumeHeaders> walk_rar4(HeaderWindow& file, bool whole) {
    constexpr unsigned char MAIN = 0x73, FILE = 0x74, END = 0x7B;
    constexpr unsigned MAIN_VOLUME = 0x0001, MAIN_ENCRYPTED = 0x0080;
    constexpr unsigned LONG_BLOCK = 0x8000, FILE_SPLIT_AFTER = 0x0002, FILE_LARGE = 0x0100,
                       END_NEXT_VOLUME = 0x0001;
    RarVolumeHeaders headers;
    bool last_split_after = false;
    std::uint64_t at = sizeof RAR4_SIGNATURE;
    // Every header moves the walk forward within the file: it ends.
    for (;;) {
        unsigned char block[40] = {};
        if (!file.read_at(at, block, 7)) break;  // the end of the file
        const unsigned char type = block[2];
        const unsigned flags = static_cast<unsigned>(block[3] | (block[4] << 8));
        const unsigned size = static_cast<unsigned>(block[5] | (block[6] << 8));
        if (size < 7) return std::nullopt;
        std::uint64_t data = 0;
        if (flags & LONG_BLOCK) {
            if (size < 11 || !file.read_at(at, block, size < sizeof block ? size : sizeof block))
                return std::nullopt;
            data = u32(block + 7);
            if (type == FILE && (flags & FILE_LARGE) && size >= 36)
                data |= static_cast<std::uint64_t>(u32(block + 32)) << 32;
        }
        if (type == MAIN) {
            if (flags & MAIN_ENCRYPTED) return std::nullopt;
            headers.volume = (flags & MAIN_VOLUME) != 0;
            if (!whole) return headers;
        } else if (type == FILE) {
            last_split_after = (flags & FILE_SPLIT_AFTER) != 0;
            // The name follows the fixed fields (and the high size words of a large file).
            const std::size_t name_at = (flags & FILE_LARGE) ? 40 : 32;
            const std::size_t name_size = static_cast<std::size_t>(block[26] | (block[27] << 8));
            if (size >= 32 && name_at + name_size <= size) {
                std::string name(name_size, '\0');
                if (name_size > 0 && !file.read_at(at + name_at, name.data(), name_size))
                    return std::nullopt;
                // A name in Unicode follows its plain form after a NUL.
                headers.names.push_back(name.substr(0, name.find('\0')));
            }
        } else if (type == END) {
            headers.more_follow = (flags & END_NEXT_VOLUME) != 0;
            return headers;
        }
        const std::optional<std::uint64_t> next = next_header(at, size, data, file.size());
        if (!next) return std::nullopt;
        at = *next;
    }
    // No end record (an old RAR, or one told to leave it out).
    headers.more_follow = last_split_after;
    return headers;
}

// RAR5: each header is a CRC32, a variable-length size, then type, flags,
// and the sizes of its extra area and of the data after it.
class VintReader {
  public:
    VintReader(const unsigned char* bytes, std::size_t size) : _bytes(bytes), _size(size) {}
    std::optional<std::uint64_t> next() {
        std::uint64_t value = 0;
        for (unsigned shift = 0; _at < _size && shift < 64; shift += 7) {
            const unsigned char byte = _bytes[_at++];
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return value;
        }
        return std::nullopt;
    }
    std::size_t used() const { return _at; }

  private:
    const unsigned char* _bytes;
    std::size_t _size;
    std::size_t _at = 0;
};

// The name in the RAR5 file header at `at`: after the common fields, the
// file's flags, size, attributes, optional time and CRC, compression and
// host, then the name's length and the name (UTF-8).
std::optional<std::string> rar5_file_name(HeaderWindow& file, std::uint64_t at, std::size_t body,
                                          std::uint64_t header_size, std::uint64_t flags) {
    constexpr std::uint64_t HAS_EXTRA = 0x0001, HAS_DATA = 0x0002, HAS_TIME = 0x0002,
                            HAS_CRC = 0x0004;
    std::string header(static_cast<std::size_t>(header_size) + body, '\0');
    if (!file.read_at(at, header.data(), header.size())) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(header.data());
    VintReader fields(bytes + body, header.size() - body);
    fields.next();                         // type
    fields.next();                         // header flags
    if (flags & HAS_EXTRA) fields.next();  // extra area size
    if (flags & HAS_DATA) fields.next();   // data size
    const std::optional<std::uint64_t> file_flags = fields.next();
    if (!file_flags || !fields.next() || !fields.next()) return std::nullopt;  // size, attributes
    const std::size_t skip =
        ((*file_flags & HAS_TIME) ? 4u : 0u) + ((*file_flags & HAS_CRC) ? 4u : 0u);
    VintReader rest(bytes + body + fields.used() + skip,
                    header.size() - body - std::min(header.size() - body, fields.used() + skip));
    if (body + fields.used() + skip > header.size() || !rest.next() || !rest.next())
        return std::nullopt;  // compression, host
    const std::optional<std::uint64_t> length = rest.next();
    const std::size_t name_at = body + fields.used() + skip + rest.used();
    if (!length || *length > header.size() - name_at) return std::nullopt;
    return header.substr(name_at, static_cast<std::size_t>(*length));
}

std::optional<RarVolumeHeaders> walk_rar5(HeaderWindow& file, bool whole) {
    constexpr std::uint64_t MAIN = 1, FILE = 2, ENCRYPTION = 4, END = 5;
    constexpr std::uint64_t HAS_EXTRA = 0x0001, HAS_DATA = 0x0002, SPLIT_AFTER = 0x0010;
    constexpr std::uint64_t MAIN_VOLUME = 0x0001, END_NOT_LAST = 0x0001;
    RarVolumeHeaders headers;
    bool last_split_after = false;
    std::uint64_t at = sizeof RAR5_SIGNATURE;
    for (;;) {
        unsigned char head[64] = {};
        const std::uint64_t left = file.size() > at ? file.size() - at : 0;
        if (left < 7) break;
        const std::size_t want = left < sizeof head ? static_cast<std::size_t>(left) : sizeof head;
        if (!file.read_at(at, head, want)) break;
        VintReader size_reader(head + 4, want - 4);
        const std::optional<std::uint64_t> header_size = size_reader.next();
        if (!header_size || *header_size == 0 || *header_size > (2u << 20)) return std::nullopt;
        const std::size_t body = 4 + size_reader.used();
        VintReader fields(head + body, want - body);
        const std::optional<std::uint64_t> type = fields.next();
        const std::optional<std::uint64_t> flags = fields.next();
        if (!type || !flags) return std::nullopt;
        if (*flags & HAS_EXTRA && !fields.next()) return std::nullopt;
        std::uint64_t data = 0;
        if (*flags & HAS_DATA) {
            const std::optional<std::uint64_t> size = fields.next();
            if (!size) return std::nullopt;
            data = *size;
        }
        if (*type == ENCRYPTION) return std::nullopt;
        if (*type == MAIN || *type == END) {
            const std::optional<std::uint64_t> own_flags = fields.next();
            if (!own_flags) return std::nullopt;
            if (*type == MAIN) {
                headers.volume = (*own_flags & MAIN_VOLUME) != 0;
                if (!whole) return headers;
            }
            if (*type == END) {
                headers.more_follow = (*own_flags & END_NOT_LAST) != 0;
                return headers;
            }
        } else if (*type == FILE) {
            last_split_after = (*flags & SPLIT_AFTER) != 0;
            if (std::optional<std::string> name =
                    rar5_file_name(file, at, body, *header_size, *flags)) {
                headers.names.push_back(std::move(*name));
            }
        }
        const std::optional<std::uint64_t> next =
            next_header(at, 4 + size_reader.used() + *header_size, data, file.size());
        if (!next) return std::nullopt;
        at = *next;
    }
    headers.more_follow = last_split_after;
    return headers;
}

}  // namespace

std::optional<RarVolumeHeaders> read_rar_volume_headers(const std::filesystem::path& path,
                                                        RarHeaderWalk walk) {
    try {
        const RandomAccessFile whole_file(path);
        HeaderWindow file(whole_file);
        unsigned char signature[sizeof RAR5_SIGNATURE] = {};
        if (!file.read_at(0, signature, sizeof RAR4_SIGNATURE)) return std::nullopt;
        if (std::memcmp(signature, RAR4_SIGNATURE, sizeof RAR4_SIGNATURE) == 0)
            return walk_rar4(file, walk == RarHeaderWalk::whole);
        if (!file.read_at(0, signature, sizeof RAR5_SIGNATURE)) return std::nullopt;
        if (std::memcmp(signature, RAR5_SIGNATURE, sizeof RAR5_SIGNATURE) == 0)
            return walk_rar5(file, walk == RarHeaderWalk::whole);
        return std::nullopt;
    } catch (const ExtractionError&) {
        return std::nullopt;  // unreadable: libarchive says why
    }
}

}  // namespace ok
