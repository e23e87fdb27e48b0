#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ok {

// Inflates a Deflate64 stream ("enhanced deflate", ZIP method 9, which 7-Zip,
// WinZip and Windows' own compressed folders write and libarchive cannot
// read): deflate with a 64 KiB window, lengths up to 65538 and two more
// distance codes. Pulls its input and pushes its output through the two
// functions, so a member of any size passes in bounded memory:
//   read(buffer, size)   fills up to `size` bytes, returns how many (0 at the end)
//   write(data, size)    takes `size` bytes; returns false to stop
// Returns true at the end of the stream; false when the data is damaged,
// ends too early, or `write` stopped it.
bool inflate_deflate64(const std::function<std::size_t(unsigned char*, std::size_t)>& read,
                       const std::function<bool(const unsigned char*, std::size_t)>& write);

}  // namespace ok
