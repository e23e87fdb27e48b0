#pragma once

#include <string>
#include <utility>

namespace ok {

// A password, or a key made from one: held in memory only, and its bytes
// overwritten when it goes, so that no copy of it lingers in freed memory.
// Never written, logged or passed on.
class Secret {
  public:
    Secret() = default;
    explicit Secret(std::string bytes) : _bytes(std::move(bytes)) {}
    Secret(const Secret& other) : _bytes(other._bytes) {}
    Secret(Secret&& other) noexcept : _bytes(std::move(other._bytes)) { other.wipe(); }
    Secret& operator=(Secret other) noexcept {
        wipe();
        _bytes.swap(other._bytes);
        return *this;
    }
    ~Secret() { wipe(); }

    const std::string& bytes() const { return _bytes; }
    bool empty() const { return _bytes.empty(); }
    bool operator==(const Secret& other) const { return _bytes == other._bytes; }

    void wipe() noexcept {
        // (Through a volatile pointer, so that the compiler keeps the writes.)
        volatile char* at = _bytes.data();
        for (std::size_t i = 0; i < _bytes.capacity(); ++i) at[i] = 0;
        _bytes.clear();
    }

  private:
    std::string _bytes;
};

}  // namespace ok
