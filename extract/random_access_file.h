#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ok {

// A file read at explicit offsets, safe to share between threads (each read
// names its own offset). Closed on every way out.
class RandomAccessFile {
public:
    // Throws ExtractionError with the platform's text when it cannot be opened.
    explicit RandomAccessFile(const std::filesystem::path& path);
    ~RandomAccessFile();
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;

    std::uint64_t size() const { return _size; }

    // Reads exactly `size` bytes at `offset`; false when the file ends first.
    // Throws ExtractionError on a read error.
    bool read_at(std::uint64_t offset, void* buffer, std::size_t size) const;

private:
    int _descriptor = -1;
    std::uint64_t _size = 0;
};

}  // namespace ok
