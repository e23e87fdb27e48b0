/*
 * Implements the primitives on Nettle, whose contexts are plain structs: the State types hold them
 * by value and need no cleanup of their own. The AES key's length is checked once, in the
 * constructor, and then decides which of Nettle's three AES variants works on the data.
 */
#include <nettle/aes.h>
#include <nettle/hmac.h>
#include <nettle/pbkdf2.h>
// (Nettle's name for it is a macro, which would rename ours.)
#undef pbkdf2_hmac_sha1

#include <stdexcept>

#include "crypto/primitives.h"

namespace ok {

struct AesEncryption::State {
    // Tells which member of the union is in use; the others must not be read.
    std::size_t key_size = 0;
    union {
        aes128_ctx aes128;
        aes192_ctx aes192;
        aes256_ctx aes256;
    };
};

AesEncryption::AesEncryption(const unsigned char* key, std::size_t key_size)
    : _state(std::make_unique<State>()) {
    _state->key_size = key_size;
    switch (key_size) {
        case 16:
            aes128_set_encrypt_key(&_state->aes128, key);
            break;
        case 24:
            aes192_set_encrypt_key(&_state->aes192, key);
            break;
        case 32:
            aes256_set_encrypt_key(&_state->aes256, key);
            break;
        default:
            throw std::invalid_argument("AES takes a key of 16, 24 or 32 bytes");
    }
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// State.
AesEncryption::~AesEncryption() = default;

void AesEncryption::encrypt_blocks(const unsigned char* in, unsigned char* out, std::size_t size) {
    switch (_state->key_size) {
        // Nettle takes the length first and the output before the input, the reverse of this
        // method's own order. The length must be whole blocks.
        case 16:
            aes128_encrypt(&_state->aes128, size, out, in);
            break;
        case 24:
            aes192_encrypt(&_state->aes192, size, out, in);
            break;
        // This can only be 32, since the constructor throws on other lengths.
        default:
            aes256_encrypt(&_state->aes256, size, out, in);
            break;
    }
}

struct HmacSha1::State {
    hmac_sha1_ctx context;
};

HmacSha1::HmacSha1(const unsigned char* key, std::size_t key_size)
    : _state(std::make_unique<State>()) {
    hmac_sha1_set_key(&_state->context, key_size, key);
}

HmacSha1::~HmacSha1() = default;

void HmacSha1::update(const unsigned char* data, std::size_t size) {
    hmac_sha1_update(&_state->context, size, data);
}

void HmacSha1::digest(unsigned char out[DIGEST]) {
    // Nettle also resets the context here, keeping the key, so the next update() begins a new
    // message.
    hmac_sha1_digest(&_state->context, DIGEST, out);
}

void pbkdf2_hmac_sha1(std::string_view password, const unsigned char* salt, std::size_t salt_size,
                      unsigned iterations, unsigned char* out, std::size_t size) {
    // The prefixed name is the library's real symbol; the short one is our own function once the
    // macro is undefined.
    nettle_pbkdf2_hmac_sha1(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()),
                            iterations, salt_size, salt, size, out);
}

}  // namespace ok
