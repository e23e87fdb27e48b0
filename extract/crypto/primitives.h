#pragma once

// The few cryptographic primitives archives need, from the system's own
// library: Nettle on Linux (which uses AES-NI and SHA-NI where the processor
// has them), CNG on Windows.

#include <cstddef>
#include <memory>
#include <string_view>

namespace ok {

// AES in the encrypting direction, which counter modes need alone.
class AesEncryption {
  public:
    static constexpr std::size_t BLOCK = 16;
    // `key` is 16, 24 or 32 bytes long.
    AesEncryption(const unsigned char* key, std::size_t key_size);
    ~AesEncryption();
    AesEncryption(const AesEncryption&) = delete;
    AesEncryption& operator=(const AesEncryption&) = delete;

    // Encrypts `size` bytes (whole blocks) from `in` to `out`, each block
    // on its own (ECB), in one call: the library runs many blocks at once.
    void encrypt_blocks(const unsigned char* in, unsigned char* out, std::size_t size);

  private:
    struct State;
    std::unique_ptr<State> _state;
};

class HmacSha1 {
  public:
    static constexpr std::size_t DIGEST = 20;
    HmacSha1(const unsigned char* key, std::size_t key_size);
    ~HmacSha1();
    HmacSha1(const HmacSha1&) = delete;
    HmacSha1& operator=(const HmacSha1&) = delete;

    void update(const unsigned char* data, std::size_t size);
    void digest(unsigned char out[DIGEST]);

  private:
    struct State;
    std::unique_ptr<State> _state;
};

// PBKDF2 with HMAC-SHA1: `size` bytes of key from a password and a salt.
void pbkdf2_hmac_sha1(std::string_view password, const unsigned char* salt, std::size_t salt_size,
                      unsigned iterations, unsigned char* out, std::size_t size);

}  // namespace ok
