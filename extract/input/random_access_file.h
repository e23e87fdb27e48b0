#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ok {

// A file read at explicit offsets, safe to share between threads (each read
// names its own offset). It may be made of parts, read as one file laid end
// to end (a set split into pieces). Closed on every way out.
class RandomAccessFile {
  public:
    // Throws ExtractionError with the platform's text when a part cannot be opened.
    explicit RandomAccessFile(const std::filesystem::path& path);
    explicit RandomAccessFile(const std::vector<std::filesystem::path>& parts);
    // One laid together from pieces of files and bytes of its own (an
    // archive presented to a reader in another shape than it is stored).
    struct Piece {
        std::filesystem::path path;  // empty: `bytes`
        std::uint64_t from = 0;      // where in that file the piece starts
        std::uint64_t size = 0;
        std::string bytes;
    };
    explicit RandomAccessFile(const std::vector<Piece>& pieces);
    ~RandomAccessFile();
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;

    std::uint64_t size() const { return _size; }

    // Where each part starts, in the parts' order.
    std::vector<std::uint64_t> part_starts() const;
    // The files it reads, in order, each once.
    std::vector<std::filesystem::path> paths() const;

    // Reads exactly `size` bytes at `offset`; false when the file ends first.
    // Throws ExtractionError on a read error.
    bool read_at(std::uint64_t offset, void* buffer, std::size_t size) const;

    // Reads up to `size` bytes at `offset`: fewer only at the file's end.
    std::size_t read_some_at(std::uint64_t offset, void* buffer, std::size_t size) const;

    // Where the bytes at `offset` lie: in which part's file (its
    // descriptor), where in it, and how many follow there. For a copy
    // inside the kernel; `size` is 0 past the end.
    struct Span {
        int descriptor = -1;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };
    Span span_at(std::uint64_t offset) const;

  private:
    struct Part {
        std::filesystem::path path;
        int descriptor = -1;      // borrowed from _descriptors; -1 for `bytes`
        std::uint64_t start = 0;  // where it starts in this file
        std::uint64_t size = 0;
        std::uint64_t from = 0;  // where it starts in its own
        std::string bytes;
    };
    void _open(const std::filesystem::path& path);
    int _descriptor_of(const std::filesystem::path& path);
    void _close_all();
    bool _read_part(const Part& part, std::uint64_t offset, char* into, std::size_t size) const;

    std::vector<Part> _parts;
    std::vector<int> _descriptors;  // one per file read
    std::uint64_t _size = 0;
};

}  // namespace ok
