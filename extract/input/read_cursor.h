#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "input/random_access_file.h"

namespace ok {

// Reads a file front to back through a window of WINDOW bytes, so that an
// archive of many small records costs a read per window, not a few per
// record.
class ReadCursor {
  public:
    static constexpr std::size_t WINDOW = 1u << 20;

    explicit ReadCursor(const RandomAccessFile& file) : _file(file) {}

    std::uint64_t position() const { return _position; }

    // Up to `size` bytes; fewer only at the file's end.
    std::size_t read(void* into, std::size_t size) {
        std::size_t got = 0;
        while (got < size) {
            const std::size_t here = _fill(size - got);
            if (here == 0) break;
            std::memcpy(static_cast<char*>(into) + got, _window.data() + _at, here);
            _consume(here);
            got += here;
        }
        return got;
    }

    // Up to `most` of the next bytes where they stand in the window, valid
    // until the next call; empty at the file's end. Taken once taken.
    const char* take(std::size_t most, std::size_t& size) {
        size = _fill(most);
        const char* bytes = _window.data() + _at;
        _consume(size);
        return bytes;
    }

    // Moves on `count` bytes, read or not.
    void skip(std::uint64_t count) {
        const std::uint64_t in_window = std::min<std::uint64_t>(count, _filled - _at);
        _at += static_cast<std::size_t>(in_window);
        _position += count;
        if (in_window < count) _at = _filled = 0;  // past the window: read anew from there
    }

  private:
    // Bytes ready in the window, at most `most`, reading a window's worth
    // when none are.
    std::size_t _fill(std::size_t most) {
        if (_at == _filled) {
            if (_window.empty()) _window.resize(WINDOW);
            _filled = _file.read_some_at(_position, _window.data(), _window.size());
            _at = 0;
        }
        return std::min(most, _filled - _at);
    }
    void _consume(std::size_t count) {
        _at += count;
        _position += count;
    }

    const RandomAccessFile& _file;
    std::vector<char> _window;
    std::size_t _at = 0;      // the next byte in the window
    std::size_t _filled = 0;  // bytes in the window
    std::uint64_t _position = 0;
};

}  // namespace ok
