/*
 * Opens a compound file and lets the streams of its root storage be read by chain. The constructor
 * builds its state in a fixed order, since each step needs the one before: header, allocation
 * table, directory, mini stream and its table, then the list of streams. After that, bytes_of and
 * file_of turn a listed stream into data: small ones come out of the mini stream held in memory,
 * larger ones from sectors on disk. Both rely on _chain to follow the tables, and a number that
 * does not fit ends in the same ExtractionError.
 */
#include "readers/msi/compound_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/extraction_error.h"
#include "common/words.h"
#include "readers/shared/little_endian.h"

namespace ok {
namespace {

constexpr char SIGNATURE[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::uint32_t END_OF_CHAIN = 0xFFFFFFFE;
constexpr std::uint32_t NO_ENTRY = 0xFFFFFFFF;
// 109 numbers of 4 bytes from 0x4C on fill the 512-byte header exactly (76 + 436 = 512).
constexpr std::size_t HEADER_FAT_SECTORS = 109;
constexpr std::size_t ENTRY = 128;
constexpr unsigned MINI_SHIFT = 6;
// More than any installer package holds: a listing or table past these is
// no package's.
constexpr std::uint64_t MOST_ENTRIES = 1u << 16;
// The mini stream is kept in memory as long as the object lives, so this bounds what a stated size
// can make it take.
constexpr std::uint64_t MOST_MINI_STREAM = 64u << 20;

enum EntryType : unsigned char { STREAM = 2, ROOT = 5 };

ExtractionError damaged() {
    return ExtractionError(OK_WORDS(
        "Extraction", "The archive is not a Windows Installer package, or it is damaged."));
}

// The bounds check lets callers pass offsets taken from the file's own numbers.
std::uint32_t u32(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw damaged();
    return static_cast<std::uint32_t>(little_endian(bytes.data() + at, 4));
}

std::uint16_t u16(const std::string& bytes, std::size_t at) {
    if (at + 2 > bytes.size()) throw damaged();
    return static_cast<std::uint16_t>(little_endian(bytes.data() + at, 2));
}

// The numbers a sector of a table holds.
void append_numbers(std::vector<std::uint32_t>& into, const std::string& sector) {
    for (std::size_t at = 0; at + 4 <= sector.size(); at += 4) into.push_back(u32(sector, at));
}

}  // namespace

CompoundFile::CompoundFile(const std::filesystem::path& path)
    : _path(path), _file(std::make_shared<RandomAccessFile>(path)) {
    std::string header(512, '\0');
    // Eight bytes are compared, not sizeof SIGNATURE, which counts the literal's closing zero as
    // well.
    if (!_file->read_at(0, header.data(), header.size()) ||
        std::memcmp(header.data(), SIGNATURE, 8) != 0)
        throw damaged();
    _sector_shift = u16(header, 0x1E);
    if (_sector_shift != 9 && _sector_shift != 12) throw damaged();
    if (u16(header, 0x20) != MINI_SHIFT) throw damaged();
    const std::uint64_t sector_size = std::uint64_t{1} << _sector_shift;
    _sectors_in_file = _file->size() / sector_size;  // (the header's included)
    _mini_cutoff = u32(header, 0x38);
    if (_mini_cutoff != 4096) throw damaged();

    // The allocation table's sectors: 109 named in the header, the rest in
    // a chain of sectors that each name more.
    const std::uint32_t fat_sectors = u32(header, 0x2C);
    // Each table sector takes a sector of the file, so a larger count is refused before any list
    // grows to it.
    if (fat_sectors > _sectors_in_file) throw damaged();
    std::vector<std::uint32_t> fat_places;
    for (std::size_t i = 0; i < HEADER_FAT_SECTORS && fat_places.size() < fat_sectors; ++i)
        fat_places.push_back(u32(header, 0x4C + 4 * i));
    std::uint32_t more = u32(header, 0x44);
    // The last number of each sector here names the next such sector, so one of 512 bytes gives
    // 127 places. For 300 table sectors, the header gives 109, the first hop 127 and the second
    // the last 64. With 109 or fewer the loop does not run, and `more` is not looked at.
    for (std::uint32_t hops = 0; fat_places.size() < fat_sectors; ++hops) {
        if (more >= _sectors_in_file || hops > _sectors_in_file) throw damaged();
        std::string sector(sector_size, '\0');
        if (!_file->read_at(_sector_at(more), sector.data(), sector.size())) throw damaged();
        for (std::size_t at = 0; at + 4 < sector.size() && fat_places.size() < fat_sectors; at += 4)
            fat_places.push_back(u32(sector, at));
        more = u32(sector, sector.size() - 4);
    }
    // The order of the places matters: a number's position in _fat is the sector it speaks for.
    // With 512-byte sectors, sector 200 is entry 72 of the second table sector.
    for (const std::uint32_t place : fat_places) {
        if (place >= _sectors_in_file) throw damaged();
        std::string sector(sector_size, '\0');
        if (!_file->read_at(_sector_at(place), sector.data(), sector.size())) throw damaged();
        append_numbers(_fat, sector);
    }

    // The directory: entries of 128 bytes in its own chain.
    const std::string directory =
        _read_chain(_chain(_fat, u32(header, 0x30), MOST_ENTRIES * ENTRY / sector_size));
    // The directory read stops after 65536 entries, so a longer one is cut there, and a link to an
    // entry past the cut is refused in the walk below.
    const std::size_t entries = directory.size() / ENTRY;
    if (entries == 0 || static_cast<unsigned char>(directory[0x42]) != ROOT) throw damaged();
    _root_class = directory.substr(0x50, 16);
    // With 512-byte sectors only the low half of the size counts, as writers of such files may
    // leave the high half unset.
    const auto entry_size = [&](std::size_t at) {
        const std::uint64_t low = u32(directory, at + 0x78);
        return _sector_shift == 9 ? low : low | (std::uint64_t{u32(directory, at + 0x7C)} << 32);
    };

    // The small streams lie in the root's stream, in mini sectors of 64 bytes.
    const std::uint64_t mini_size = entry_size(0);
    if (mini_size > MOST_MINI_STREAM) throw damaged();
    _mini_stream = _read_chain(
        _chain(_fat, u32(directory, 0x74), (mini_size + sector_size - 1) >> _sector_shift));
    // _chain may return fewer sectors than asked for, so the length is checked here.
    if (_mini_stream.size() < mini_size) throw damaged();
    const std::uint32_t mini_fat_sectors = u32(header, 0x40);
    if (mini_fat_sectors > 0)
        append_numbers(_mini_fat, _read_chain(_chain(_fat, u32(header, 0x3C), mini_fat_sectors)));

    // The root storage's members: a tree of siblings below its child,
    // walked without recursion, each entry once.
    std::vector<bool> seen(entries, false);
    std::vector<std::uint32_t> waiting{u32(directory, 0x4C)};
    while (!waiting.empty()) {
        const std::uint32_t index = waiting.back();
        waiting.pop_back();
        if (index == NO_ENTRY) continue;
        if (index >= entries || seen[index]) throw damaged();
        seen[index] = true;
        const std::size_t at = index * ENTRY;
        waiting.push_back(u32(directory, at + 0x44));
        waiting.push_back(u32(directory, at + 0x48));
        // The siblings are already waiting by now, so a storage inside the root is passed over
        // without losing its neighbours; its own child is not followed, so its contents stay
        // unlisted.
        if (static_cast<unsigned char>(directory[at + 0x42]) != STREAM) continue;
        // The stored length is in bytes and counts the closing zero: "AB" has 6. The name field
        // holds 64 bytes, and a larger length would run into the fields after it.
        const std::size_t name_bytes = std::min<std::size_t>(u16(directory, at + 0x40), 64);
        std::u16string name;
        for (std::size_t i = 0; i + 1 < name_bytes; i += 2) {
            const char16_t unit = u16(directory, at + i);
            if (unit == 0) break;
            name.push_back(unit);
        }
        _streams.push_back({name, entry_size(at), u32(directory, at + 0x74)});
    }
}

// The header takes the place of one sector, so sector 0 starts at 512 and sector 3 at 2048 when
// sectors have 512 bytes.
std::uint64_t CompoundFile::_sector_at(std::uint32_t sector) const {
    return (std::uint64_t{sector} + 1) << _sector_shift;
}

// Stops at `count` sectors even if the chain goes on, and returns fewer if it ends early, so
// callers that need the full length must check it. The table is told by its address: pass _fat
// itself, as a copy would be measured against the mini stream.
std::vector<std::uint32_t> CompoundFile::_chain(const std::vector<std::uint32_t>& table,
                                                std::uint32_t start, std::uint64_t count) const {
    // Every sector in the file, and each once: a chain that comes back to
    // a sector loops, and one that leaves the file is broken (so that no
    // chain asks for more than the file holds).
    const std::uint64_t in_file =
        &table == &_fat ? _sectors_in_file : _mini_stream.size() >> MINI_SHIFT;
    std::vector<std::uint32_t> sectors;
    std::vector<bool> met(table.size(), false);
    for (std::uint32_t at = start; at != END_OF_CHAIN && sectors.size() < count;) {
        if (at >= table.size() || at >= in_file || met[at]) throw damaged();
        met[at] = true;
        sectors.push_back(at);
        at = table[at];
    }
    return sectors;
}

// Returns whole sectors, with whatever fills the last one past the data; callers cut it to size.
std::string CompoundFile::_read_chain(const std::vector<std::uint32_t>& sectors) const {
    const std::size_t sector_size = std::size_t{1} << _sector_shift;
    std::string bytes(sectors.size() * sector_size, '\0');
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (sectors[i] >= _sectors_in_file ||
            !_file->read_at(_sector_at(sectors[i]), bytes.data() + i * sector_size, sector_size))
            throw damaged();
    }
    return bytes;
}

std::string CompoundFile::bytes_of(const Stream& stream, std::uint64_t most) const {
    if (stream.size > most) throw damaged();
    if (stream.size < _mini_cutoff) {
        // Rounds up to whole mini sectors: 100 bytes take 2, and the 128 bytes read are cut back
        // to 100.
        const std::uint64_t count = (stream.size + 63) >> MINI_SHIFT;
        std::string bytes;
        for (const std::uint32_t mini : _chain(_mini_fat, stream.start, count)) {
            const std::uint64_t at = std::uint64_t{mini} << MINI_SHIFT;
            if (at + 64 > _mini_stream.size()) throw damaged();
            bytes.append(_mini_stream, at, 64);
        }
        // Without this check, resize would fill out a chain that ended early with zeros and pass
        // them off as data.
        if (bytes.size() < stream.size) throw damaged();
        bytes.resize(stream.size);
        return bytes;
    }
    const std::uint64_t count = (stream.size + (1u << _sector_shift) - 1) >> _sector_shift;
    std::string bytes = _read_chain(_chain(_fat, stream.start, count));
    if (bytes.size() < stream.size) throw damaged();
    bytes.resize(stream.size);
    return bytes;
}

std::shared_ptr<const RandomAccessFile> CompoundFile::file_of(const Stream& stream) const {
    // A small stream is copied into a single piece in memory, as its mini sectors have to be
    // gathered through a second table.
    if (stream.size < _mini_cutoff) {
        return std::make_shared<RandomAccessFile>(std::vector<RandomAccessFile::Piece>{
            {{}, 0, stream.size, bytes_of(stream, _mini_cutoff)}});
    }
    const std::uint64_t sector_size = std::uint64_t{1} << _sector_shift;
    const std::uint64_t count = (stream.size + sector_size - 1) >> _sector_shift;
    const std::vector<std::uint32_t> sectors = _chain(_fat, stream.start, count);
    if (sectors.size() < count) throw damaged();
    // Runs of sectors that follow each other on disk, as one piece each.
    std::vector<RandomAccessFile::Piece> pieces;
    std::uint64_t left = stream.size;
    for (const std::uint32_t sector : sectors) {
        if (sector >= _sectors_in_file) throw damaged();
        // The last sector counts only for what is left: of 5000 bytes in 512-byte sectors, the
        // tenth holds 392.
        const std::uint64_t size = std::min(left, sector_size);
        left -= size;
        // Sectors 5, 6 and 9 of 512 bytes become two pieces: 1024 bytes from 3072, which end at
        // 4096, and another from 5120.
        if (!pieces.empty() && pieces.back().from + pieces.back().size == _sector_at(sector)) {
            pieces.back().size += size;
            continue;
        }
        pieces.push_back({_path, _sector_at(sector), size, {}});
    }
    return std::make_shared<RandomAccessFile>(pieces);
}

}  // namespace ok
