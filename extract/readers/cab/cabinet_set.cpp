/*
 * Presents a cabinet, or the whole set it belongs to, as one cabinet made of a new header in
 * memory and stretches of the original files. cabinet_for_libarchive drives the steps: whole_set
 * collects the cabinets, presented_folders joins their folders and fills the table `presented`,
 * presented_files picks and renumbers the files by that table, present_names_as_utf8 rewrites
 * names, and one_cabinet writes the header. The order matters: the table must be filled before
 * files are mapped, and names must be final before offsets are worked out from their lengths.
 */
#include "readers/cab/cabinet_set.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <system_error>
#include <vector>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/utf8_validation.h"
#include "common/words.h"
#include "input/sibling_names.h"
#include "readers/cab/cabinet_headers.h"
#include "readers/names/legacy_names.h"
#include "readers/names/stored_name.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using Piece = RandomAccessFile::Piece;

constexpr std::uint16_t HAS_RESERVE = 0x0004;
// A block's checksum (4 bytes), packed size (2) and plain size (2); the reserved bytes, if any,
// follow these.
constexpr std::size_t BLOCK_HEADER = 8;
constexpr std::size_t MOST_PRESENTED_NAME = 255;    // libarchive's reader takes no longer one
constexpr std::uint32_t MOST_IN_A_HEADER = 0xFFFF;  // folders, files, a folder's blocks

[[noreturn]] void not_one_set() {
    throw ExtractionError(OK_WORDS(
        "Extraction", "The archive cannot be read: the cabinets of its set do not fit together."));
}

[[noreturn]] void too_large() {
    throw ExtractionError(OK_WORDS(
        "Extraction",
        "The archive cannot be read: its set of cabinets is larger than this program's cabinet "
        "reader takes (4 GB, 65,535 files)."));
}

// The lowest `bytes` bytes of `value`, little-endian: le(0x1234, 2) gives 34 12. Higher bytes are
// dropped silently, so callers check the range first.
std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// The cabinet a cabinet names as its neighbour in the set: a file beside it
// (a name that leads elsewhere is refused), its case as the folder has it
// (the names were written for Windows, which ignores case).
fs::path neighbour(const Cabinet& cabinet, const std::string& stored) {
    const std::string name = decode_stored_name(stored);
    // Tested after decoding, on the name that is then joined to the folder.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\:") != std::string::npos)
        not_one_set();
    // Empty when the cabinet was given as a bare file name; the listing then needs "." while the
    // path joined below stays relative.
    const fs::path folder = cabinet.path.parent_path();
    const SiblingsByFoldedName siblings(folder.empty() ? fs::path(".") : folder, name);
    const fs::path found = folder / path_from_utf8(siblings.actual(name));
    std::error_code error;
    if (fs::is_regular_file(found, error)) return found;
    throw ExtractionError(
        fill_in(OK_WORDS("Extraction",
                         "The archive is a set of cabinets, and its cabinet %1 is "
                         "missing."),
                shown_name(name)),
        ExtractionError::Kind::cut_short);
}

// The file is open only during this call: the Cabinet keeps its path and offsets, by which the
// data is read later.
Cabinet read_cabinet(const fs::path& path) {
    const RandomAccessFile file(path);
    if (!looks_like_cabinet(file)) not_one_set();
    return read_cabinet_headers(file, path);
}

// The set `given` belongs to, in order. Each cabinet names the one after
// it; the one it names before it is where its first file begins, which
// may lie further back: the set is gone back to its first cabinet, then
// read on from there.
std::deque<Cabinet> whole_set(Cabinet given) {
    Cabinet first = given;
    // Each step back must lower the index, which also ends the loop when cabinets name each other
    // in a circle. Gaps are allowed here, since `previous` may lead several cabinets back.
    while (first.has_previous) {
        Cabinet previous = read_cabinet(neighbour(first, first.previous));
        if (previous.set_id != first.set_id || previous.index >= first.index || !previous.has_next)
            not_one_set();
        first = std::move(previous);
    }
    std::deque<Cabinet> set;
    set.push_back(std::move(first));
    while (set.back().has_next) {
        if (set.back().index == 0xFFFF) not_one_set();
        Cabinet next = read_cabinet(neighbour(set.back(), set.back().next));
        // Going forward, the index must rise by exactly one, so no cabinet is left out and the
        // loop must end.
        if (next.set_id != set.back().set_id || next.index != set.back().index + 1 ||
            !next.has_previous)
            not_one_set();
        set.push_back(std::move(next));
    }
    // The way forward may end before the cabinet the user gave: from index 2 back to 0, then 0 and
    // 1 with no next, is refused.
    if (given.index < set.front().index || given.index > set.back().index) not_one_set();
    return set;
}

// Whether the last folder of `left` runs on into the first of `right`.
bool runs_on(const Cabinet& left, const Cabinet& right) {
    const auto has = [](const Cabinet& cabinet, std::uint16_t a, std::uint16_t b) {
        return std::any_of(
            cabinet.files.begin(), cabinet.files.end(),
            [&](const CabinetFile& file) { return file.folder == a || file.folder == b; });
    };
    // A last block with plain size 0 is enough to show that the folder goes on, even when no file
    // entry says so.
    const bool cut = !left.folders.empty() && !left.folders.back().blocks.empty() &&
                     left.folders.back().blocks.back().plain == 0;
    const bool runs = cut || has(left, CAB_TO_NEXT, CAB_BOTH_WAYS) ||
                      has(right, CAB_FROM_PREVIOUS, CAB_BOTH_WAYS);
    // A folder cannot run on from or into a cabinet that has none; this also lets the caller join
    // onto an existing folder.
    if (runs && (left.folders.empty() || right.folders.empty())) not_one_set();
    return runs;
}

// One folder of the cabinet to be written. `blocks` counts a block cut across cabinets once, as
// its header must.
struct PresentedFolder {
    std::uint16_t compression = 0;
    std::uint32_t blocks = 0;
    std::vector<Piece> data;  // its blocks, headers and all
};

// Adds a piece, or lengthens the last one when the new piece follows it directly in the same file:
// 508 bytes from 100, then a piece from 608, become one. Pieces held in memory have an empty path
// and are not merged.
void append(std::vector<Piece>& pieces, Piece piece) {
    if (!pieces.empty() && !piece.path.empty() && pieces.back().path == piece.path &&
        pieces.back().from + pieces.back().size == piece.from) {
        pieces.back().size += piece.size;
        return;
    }
    pieces.push_back(std::move(piece));
}

// The set's folders as one cabinet holds them, a folder that runs on
// across cabinets made one, a block cut at a cabinet's end joined again;
// `presented[k][f]`: where folder f of cabinet k went.
std::vector<PresentedFolder> presented_folders(const std::deque<Cabinet>& set,
                                               std::vector<std::vector<std::size_t>>& presented) {
    std::vector<PresentedFolder> folders;
    std::vector<Piece> cut;  // the parts of a block cut, so far
    std::uint32_t cut_size = 0;
    const std::uint8_t reserve = set.front().block_reserve;
    for (std::size_t k = 0; k < set.size(); ++k) {
        const Cabinet& cabinet = set[k];
        // The written header has a single reserve size for the blocks of the whole set, and uncut
        // blocks keep their stored headers, so the sizes must agree.
        if (cabinet.block_reserve != reserve) not_one_set();
        // Added even for a cabinet without folders, so that `presented[k]` stays in step with
        // `set[k]`.
        presented.emplace_back();
        for (std::size_t f = 0; f < cabinet.folders.size(); ++f) {
            // Only a cabinet's first folder can continue an earlier one. If cabinet 0 has three
            // folders and the last runs on, folder 0 of cabinet 1 gets number 2 as well.
            const bool continued = f == 0 && k > 0 && runs_on(set[k - 1], cabinet);
            if (!continued) {
                // A new folder starts while a block still waits for its rest, which can then no
                // longer come.
                if (!cut.empty()) not_one_set();
                folders.push_back({cabinet.folders[f].compression, 0, {}});
            }
            presented.back().push_back(folders.size() - 1);
            PresentedFolder& into = folders.back();
            if (into.compression != cabinet.folders[f].compression) not_one_set();
            for (const CabinetBlock& block : cabinet.folders[f].blocks) {
                // Either a part with more to follow, or the last part of a block already begun.
                // The parts' data is taken without their headers, because one new header will
                // stand before it.
                if (block.plain == 0 || !cut.empty()) {
                    cut.push_back(
                        {cabinet.path, block.offset + BLOCK_HEADER + reserve, block.packed, {}});
                    cut_size += block.packed;
                    if (block.plain == 0) continue;
                    // The joined size has to fit the header's 2-byte field.
                    if (cut_size > 0xFFFF) not_one_set();
                    // (a checksum of 0 is none: the parts' own do not add up)
                    Piece header;
                    // The joined header takes the sum of the packed sizes and the plain size of
                    // the last part, the only one that is not 0. Parts of 1000 and 500 bytes give
                    // a packed size of 1500.
                    header.bytes = le(0, 4) + le(cut_size, 2) + le(block.plain, 2) +
                                   std::string(reserve, '\0');
                    into.data.push_back(std::move(header));
                    for (Piece& part : cut) append(into.data, std::move(part));
                    cut.clear();
                    cut_size = 0;
                } else {
                    append(into.data,
                           {cabinet.path, block.offset, BLOCK_HEADER + reserve + block.packed, {}});
                }
                // Parts still waiting skip this by the `continue` above, so a joined block counts
                // once.
                if (++into.blocks > MOST_IN_A_HEADER) too_large();
            }
        }
    }
    // The set ended in the middle of a block.
    if (!cut.empty()) not_one_set();
    return folders;
}

// `folder` is the number among the presented folders and replaces `file.folder`, which counts
// within its own cabinet.
struct PresentedFile {
    CabinetFile file;
    std::size_t folder = 0;
};

// The set's files once each, from the cabinet where each begins.
std::vector<PresentedFile> presented_files(const std::deque<Cabinet>& set,
                                           const std::vector<std::vector<std::size_t>>& presented) {
    std::vector<PresentedFile> files;
    for (std::size_t k = 0; k < set.size(); ++k) {
        for (const CabinetFile& file : set[k].files) {
            // These begin in an earlier cabinet, whose own entry for the file is the one used.
            if (file.folder == CAB_FROM_PREVIOUS || file.folder == CAB_BOTH_WAYS) continue;
            // A file running on into the next cabinet lies in this one's last folder. With no
            // folders the subtraction wraps round, which the emptiness test below catches before
            // the value is used.
            const std::size_t local =
                file.folder == CAB_TO_NEXT ? presented[k].size() - 1 : file.folder;
            if (presented[k].empty() || local >= presented[k].size()) not_one_set();
            files.push_back({file, presented[k][local]});
        }
    }
    if (files.size() > MOST_IN_A_HEADER) too_large();
    return files;
}

bool is_ascii(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Gives the names stored in a legacy code page as UTF-8, marked so; true
// when there was one.
bool present_names_as_utf8(std::vector<PresentedFile>& files) {
    // The names that can tell the code page: unmarked, not ASCII and not valid UTF-8. They are
    // gathered first so that the decoder is built from all of them together.
    std::vector<std::string> legacy;
    for (const PresentedFile& presented : files) {
        const CabinetFile& file = presented.file;
        if ((file.attributes & CAB_NAME_IS_UTF8) == 0 && !is_ascii(file.name) &&
            !is_valid_utf8(file.name))
            legacy.push_back(file.name);
    }
    bool changed = false;
    const LegacyNameDecoder decoder(legacy, system_legacy_code_pages(NameOrigin::dos));
    for (PresentedFile& presented : files) {
        CabinetFile& file = presented.file;
        // Unmarked names that are valid UTF-8 gave no evidence above, but they are decoded and
        // marked here like the rest.
        if ((file.attributes & CAB_NAME_IS_UTF8) != 0 || is_ascii(file.name)) continue;
        std::string name = decoder.decode(file.name);
        // (A name too long as UTF-8 is left to libarchive as it was.)
        if (name.size() > MOST_PRESENTED_NAME) continue;
        // Name and mark change together: either one alone would make the stored bytes be read in
        // the wrong encoding.
        file.name = std::move(name);
        file.attributes |= CAB_NAME_IS_UTF8;
        changed = true;
    }
    return changed;
}

std::vector<Piece> one_cabinet(const Cabinet& first, const std::vector<PresentedFolder>& folders,
                               const std::vector<PresentedFile>& files) {
    const std::uint8_t reserve = first.block_reserve;
    // The fixed header takes 36 bytes, and the reserve sizes 4 more when present. Without a
    // reserve, one folder and one file "a.txt" put the folders at 36, the files at 44 and the data
    // at 44 + 16 + 5 + 1 = 66.
    const std::uint64_t folders_at = 36 + (reserve != 0 ? 4 : 0);
    const std::uint64_t files_at = folders_at + 8 * folders.size();
    std::uint64_t data_at = files_at;
    for (const PresentedFile& presented : files) data_at += 16 + presented.file.name.size() + 1;
    std::uint64_t total = data_at;
    for (const PresentedFolder& folder : folders)
        for (const Piece& piece : folder.data)
            total += piece.path.empty() ? piece.bytes.size() : piece.size;
    // Tested before anything is narrowed: the offsets written below are no greater than `total`,
    // so they fit their 4-byte fields too.
    if (total > 0xFFFFFFFFu || folders.size() > MOST_IN_A_HEADER) too_large();

    // The flags name no neighbours and the index is 0, so the result reads as a cabinet standing
    // alone.
    std::string header = "MSCF" + le(0, 4) + le(static_cast<std::uint32_t>(total), 4) + le(0, 4) +
                         le(static_cast<std::uint32_t>(files_at), 4) + le(0, 4) + '\x03' + '\x01' +
                         le(static_cast<std::uint32_t>(folders.size()), 2) +
                         le(static_cast<std::uint32_t>(files.size()), 2) +
                         le(reserve != 0 ? HAS_RESERVE : 0, 2) + le(first.set_id, 2) + le(0, 2);
    // Reserved bytes are declared for blocks only, none for the header or the folders, which is
    // why a folder entry takes just 8 bytes above.
    if (reserve != 0) header += le(0, 2) + '\0' + static_cast<char>(reserve);
    // Runs through the folders in the same order as their pieces are added at the end; a different
    // order there would make these offsets wrong. With data at 66 and a first folder of 1000
    // bytes, the second starts at 1066.
    std::uint64_t at = data_at;
    for (const PresentedFolder& folder : folders) {
        header += le(static_cast<std::uint32_t>(at), 4) + le(folder.blocks, 2) +
                  le(folder.compression, 2);
        for (const Piece& piece : folder.data)
            at += piece.path.empty() ? piece.bytes.size() : piece.size;
    }
    for (const PresentedFile& presented : files) {
        const CabinetFile& file = presented.file;
        header += le(file.size, 4) + le(file.offset, 4) +
                  le(static_cast<std::uint32_t>(presented.folder), 2) + le(file.date, 2) +
                  le(file.time, 2) + le(file.attributes, 2) + file.name + '\0';
    }

    std::vector<Piece> pieces;
    Piece head;
    head.bytes = std::move(header);
    pieces.push_back(std::move(head));
    for (const PresentedFolder& folder : folders)
        pieces.insert(pieces.end(), folder.data.begin(), folder.data.end());
    return pieces;
}

}  // namespace

std::shared_ptr<const RandomAccessFile> cabinet_for_libarchive(const fs::path& path) {
    Cabinet given;
    // Only the given cabinet's own headers are covered: once they have been read, errors about the
    // rest of the set reach the caller.
    try {
        const RandomAccessFile file(path);
        if (!looks_like_cabinet(file)) return nullptr;
        given = read_cabinet_headers(file, path);
    } catch (const ExtractionError&) {
        return nullptr;  // (libarchive says what is wrong with it)
    }
    const std::deque<Cabinet> set = whole_set(std::move(given));
    std::vector<std::vector<std::size_t>> presented;
    const std::vector<PresentedFolder> folders = presented_folders(set, presented);
    std::vector<PresentedFile> files = presented_files(set, presented);
    const bool renamed = present_names_as_utf8(files);
    // A single cabinet with no name changed gains nothing from a new header, so the file itself is
    // used.
    if (set.size() == 1 && !renamed) return nullptr;
    return std::make_shared<RandomAccessFile>(one_cabinet(set.front(), folders, files));
}

}  // namespace ok
