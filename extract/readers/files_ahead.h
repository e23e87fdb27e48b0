#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ok {

// A file of the destination that holds a member's first bytes before the
// member's turn: a source that decodes members side by side on threads of
// its own writes a later member into one, where it would otherwise wait
// for the writer, and hands it on as the member's first piece (see Piece).
// At the member's turn the writer gives the file the member's name, no
// byte copied, or copies its bytes where the name is taken. It has no name
// until then: a stop or a failure leaves nothing behind.
class FileAhead {
  public:
    virtual ~FileAhead() = default;
    // Appends `size` bytes; false when the disk takes them not (the source
    // then hands the rest of the member on the usual way).
    virtual bool write(const char* data, std::size_t size) = 0;
    // The open file, readable, for the writer (-1 for one that keeps
    // nothing, a test's).
    virtual int descriptor() const = 0;
    // Hands the open file to the writer, which closes it from then on.
    virtual int release() = 0;
};

// A member is worth a file ahead from this size on: below it, waiting for
// its turn costs less than the file's own calls.
constexpr std::uint64_t WRITTEN_AHEAD_FROM = 16ull << 20;

// Where files ahead are made. Called from any thread.
class FilesAhead {
  public:
    virtual ~FilesAhead() = default;
    // A file for a member of `size` bytes, with `permissions` the rwx bits
    // as stored; nullptr where the destination takes none (no room for it,
    // or no files without a name there).
    virtual std::unique_ptr<FileAhead> make(std::uint64_t size, unsigned permissions) = 0;
};

}  // namespace ok
