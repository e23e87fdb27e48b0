#pragma once

#include <cstdint>
#include <string>

namespace ok {

// How much memory one decoder may take for the dictionary or window that
// the data declares: half of the machine's memory, at most 4 GiB, and at
// most half of the address space the process may use (ulimit -v). A
// dictionary is allowed as declared (clamped to the data's size where the
// data says its size), up to this; beyond it the archive is refused.
std::uint64_t decoder_memory_limit();

// The failure for data that would need `needed` bytes of memory to decode
// when `limit` are allowed: it names both.
std::string needs_too_much_memory(std::uint64_t needed, std::uint64_t limit);

// Tests stand in for a small machine: while one lives, the limit is `bytes`.
class ScopedDecoderMemoryLimit {
  public:
    explicit ScopedDecoderMemoryLimit(std::uint64_t bytes);
    ~ScopedDecoderMemoryLimit();
    ScopedDecoderMemoryLimit(const ScopedDecoderMemoryLimit&) = delete;
    ScopedDecoderMemoryLimit& operator=(const ScopedDecoderMemoryLimit&) = delete;

  private:
    std::uint64_t _previous;
};

}  // namespace ok
