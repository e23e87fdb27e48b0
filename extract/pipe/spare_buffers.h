#pragma once

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace ok {

// Buffers the taking side of a pipe is done with, kept for the putting
// side's next items: fresh memory for every piece costs a page fault every
// 4 KiB and a clearing of the whole, which the data then overwrites.
template <typename Buffer>
class SpareBuffers {
  public:
    // At most `most` are kept, each of at most `most_bytes`.
    SpareBuffers(std::size_t most, std::size_t most_bytes) : _most(most), _most_bytes(most_bytes) {}

    // A buffer of `size` elements: a spare one if any (only what it grows
    // by is cleared).
    Buffer take(std::size_t size) {
        Buffer buffer;
        {
            const std::lock_guard<std::mutex> hold(_lock);
            if (!_spares.empty()) {
                buffer = std::move(_spares.back());
                _spares.pop_back();
            }
        }
        buffer.resize(size);
        return buffer;
    }

    void give(Buffer&& buffer) {
        if (!_worth_keeping(buffer)) return;
        const std::lock_guard<std::mutex> hold(_lock);
        if (_spares.size() < _most) _spares.push_back(std::move(buffer));
    }

    // All of `buffers` at once (emptied): one lock for a batch, where the
    // putting side takes a buffer for every small item.
    void give_all(std::vector<Buffer>& buffers) {
        {
            const std::lock_guard<std::mutex> hold(_lock);
            for (Buffer& buffer : buffers)
                if (_worth_keeping(buffer) && _spares.size() < _most)
                    _spares.push_back(std::move(buffer));
        }
        buffers.clear();
    }

  private:
    bool _worth_keeping(const Buffer& buffer) const {
        return buffer.capacity() > 0 && buffer.capacity() <= _most_bytes;
    }

    const std::size_t _most;
    const std::size_t _most_bytes;
    std::mutex _lock;
    std::vector<Buffer> _spares;
};

}  // namespace ok
