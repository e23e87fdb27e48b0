#pragma once

#include <filesystem>
// What every format's reader is: a source of members. The extraction loop
// (loop/extraction_loop.h) takes members and their data from one and hands
// them to a sink that writes, tests or lists them; no reader writes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "readers/files_ahead.h"

namespace ok {

// Longer than any path a system takes: a link target past it is refused
// (or, in ZIP, left to libarchive's reading, which refuses it).
constexpr std::size_t MOST_LINK_TARGET = 64u << 10;

// One member as the archive lists it, its names already in UTF-8.
struct Member {
    enum class Kind { file, folder, symlink, hardlink, other };
    Kind kind = Kind::file;
    std::string name;
    std::string link_target;            // symlink: where it points; hardlink: the member it shares
    std::optional<std::uint64_t> size;  // when the archive states it
    std::optional<std::uint64_t>
        packed_size;  // what it takes in the archive, when the format tells
    // The bytes the archive stores for it, when fewer than its size: a
    // sparse file, whose holes read as zeros and take no room on disk.
    std::optional<std::uint64_t> stored_size;
    unsigned permissions = 0;  // the rwx bits as stored
    std::optional<std::int64_t> modified_seconds;
    std::uint32_t modified_nanoseconds = 0;
    bool encrypted = false;
};

// One piece of a member's data, `offset` bytes into the member; a sparse
// file's holes lie between its pieces. `data` is valid until the source's
// next call. `owned`, when the source has one, is a buffer holding exactly
// this piece that a sink may take rather than copy. `ahead`, when set,
// holds the piece's bytes in its place (`data` is null): the member's first
// `size` bytes, written into the destination before the member's turn.
struct Piece {
    const char* data = nullptr;
    std::size_t size = 0;
    std::uint64_t offset = 0;
    std::vector<char>* owned = nullptr;
    FileAhead* ahead = nullptr;
};

// How far the reading is, in bytes: of the members' data where the source
// knows every size ahead (a ZIP's directory), else of the archive read.
struct ReadProgress {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
};

// What a pass over an archive wants of it.
enum class Reading {
    data,   // every member with its data (extracting)
    check,  // every member's data decoded and checked, wanted by nobody (testing)
    names,  // the members alone (listing): data not decoded where the format allows
};

class MemberSource {
  public:
    virtual ~MemberSource() = default;

    // Moves to the next member, skipping what the last one left of its
    // data. False at the end of the archive. Throws ExtractionError.
    virtual bool next(Member& member) = 0;

    // The next piece of the current member's data; false at its end, with
    // `piece.offset` where the archive says the member ends (past the last
    // piece when a sparse file ends in a hole). By then the source has
    // checked what its format lets it check (a checksum, the size): the
    // data is whole. Throws ExtractionError naming the member.
    virtual bool read(Piece& piece) = 0;

    // Moves up to `size` of the current member's next bytes through `copy`,
    // which copies from a file inside the kernel (descriptor, offset, size)
    // and says how much it moved; returns how much moved. A source whose
    // data lies stored in the archive file can; the others move nothing,
    // and the loop reads pieces.
    using DirectCopy =
        std::function<std::uint64_t(int descriptor, std::uint64_t offset, std::uint64_t size)>;
    virtual std::uint64_t copy_directly(const DirectCopy& copy, std::uint64_t size) {
        (void)copy;
        (void)size;
        return 0;
    }

    // Where the sink lets the source write members ahead of their turn
    // (see FilesAhead); called once, before the first member, with
    // nullptr where it does not. A source that decodes members side by
    // side may then hand a member's first bytes on in a file ahead.
    virtual void write_ahead_into(std::shared_ptr<FilesAhead> files) { (void)files; }

    virtual ReadProgress progress() const = 0;

    // Whether it decrypts its encrypted members (asking for the password
    // as it needs one); the loop refuses them from a source that does not.
    virtual bool decrypts() const { return false; }

    // After read() failed with a wrong password (ExtractionError of kind
    // wrong_password): asks for another and starts the current member's
    // data again. False when it cannot. Throws ExtractionError of kind
    // password_not_given when the user gives none.
    virtual bool retry_member() { return false; }

    // After read() failed for the current member (damaged data, a
    // password refused): whether next() still reaches the members after
    // it. A format whose members hang together past the failure (a
    // compressed stream broken, a file cut short) says no: the pass ends.
    virtual bool goes_on_after_failure() const { return false; }

    // Whether reading costs the calling thread much (decoding on it): the
    // writer then writes on a thread of its own, behind the reading. A
    // source that decodes ahead on threads of its own, or copies stored
    // data, says no.
    virtual bool decodes_on_the_calling_thread() const { return true; }

    // The files the archive is read from, where the source found more than
    // the one named (a set's volumes or parts): each may carry its own web
    // mark. Empty when it reads the file named alone.
    virtual std::vector<std::filesystem::path> files() const { return {}; }
};

}  // namespace ok
