#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace ok {

// An archive opened for binary reading, closed on every way out. It may be
// made of parts, read one after the other (a set split into pieces).
class InputFile {
public:
    // Throws ExtractionError with the platform's text when a part cannot be opened.
    explicit InputFile(const std::vector<std::filesystem::path>& parts);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads up to `size` bytes; fewer only at the end of the last part.
    // Throws ExtractionError when the platform reports a read error.
    std::size_t read_some(void* buffer, std::size_t size);

    // True when all `size` bytes were there.
    bool read_exact(void* buffer, std::size_t size) { return read_some(buffer, size) == size; }

    // Hands up to `size` bytes straight to `out` inside the kernel where the
    // platform can (a copy of a large stored file then never passes through
    // our memory), and returns how many it moved; the rest, if any, is for
    // read_some. Leaves the file positioned after what was moved.
    std::uint64_t copy_directly(class OutputFile& out, std::uint64_t size);

private:
    // One read buffer of READ_AHEAD bytes for every part (they are read one
    // after the other): an archive of small members is read in large
    // blocks, not a few calls per member.
    static constexpr std::size_t READ_AHEAD = 1u << 20;
    std::vector<char> _read_ahead;
    std::vector<std::FILE*> _parts;
    std::size_t _current = 0;  // the part being read
};

}  // namespace ok
