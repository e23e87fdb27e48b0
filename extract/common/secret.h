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

    // Takes the bytes of `text` and wipes it (a short string keeps its
    // bytes within itself, where moving them out would leave a copy).
    static Secret taken_from(std::string& text) {
        Secret secret(text);
        wipe_text(text);
        return secret;
    }
    static void wipe_text(std::string& text) noexcept {
        // (Through a volatile pointer, so that the compiler keeps the writes.)
        volatile char* at = text.data();
        for (std::size_t i = 0; i < text.capacity(); ++i) at[i] = 0;
        text.clear();
    }

    const std::string& bytes() const { return _bytes; }
    bool empty() const { return _bytes.empty(); }
    bool operator==(const Secret& other) const { return _bytes == other._bytes; }

    void wipe() noexcept { wipe_text(_bytes); }

  private:
    std::string _bytes;
};

}  // namespace ok
