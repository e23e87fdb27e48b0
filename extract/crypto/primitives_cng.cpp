/*
 * Implements the primitives on Windows' CNG. Two algorithm providers, AES in ECB mode and SHA-1 as
 * HMAC, are opened on first use and shared by the objects made later; each object owns just its
 * key or hash handle. Failing calls end in check(), which turns the status into an exception.
 */
#include <windows.h>
// (after windows.h, which it needs)
#include <bcrypt.h>

#include <stdexcept>
#include <vector>

#include "common/words.h"
#include "crypto/primitives.h"

namespace ok {
namespace {

void check(NTSTATUS status) {
    if (!BCRYPT_SUCCESS(status)) throw std::runtime_error("the system's cryptography failed");
}

// The algorithm providers, opened once for the program's life.
BCRYPT_ALG_HANDLE provider(const wchar_t* algorithm, ULONG flags) {
    BCRYPT_ALG_HANDLE handle = nullptr;
    check(BCryptOpenAlgorithmProvider(&handle, algorithm, nullptr, flags));
    return handle;
}

BCRYPT_ALG_HANDLE aes_ecb() {
    // A local static is initialised once even when threads race to it; if opening throws, the next
    // call tries again. The handle is never closed, since keys may be using it until the program
    // ends.
    static const BCRYPT_ALG_HANDLE handle = [] {
        BCRYPT_ALG_HANDLE aes = provider(BCRYPT_AES_ALGORITHM, 0);
        // CNG's AES chains blocks (CBC) by default, which would make each block depend on the one
        // before it. The mode is set before any key is made from the handle. sizeof counts the
        // literal's bytes, its closing zero included.
        check(
            BCryptSetProperty(aes, BCRYPT_CHAINING_MODE,
                              reinterpret_cast<PUCHAR>(const_cast<wchar_t*>(BCRYPT_CHAIN_MODE_ECB)),
                              sizeof(BCRYPT_CHAIN_MODE_ECB), 0));
        return aes;
    }();
    return handle;
}

BCRYPT_ALG_HANDLE hmac_sha1() {
    // The HMAC flag makes this provider's hashes take a key; both HmacSha1 and the PBKDF2 call
    // below depend on it.
    static const BCRYPT_ALG_HANDLE handle =
        provider(BCRYPT_SHA1_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    return handle;
}

}  // namespace

struct AesEncryption::State {
    BCRYPT_KEY_HANDLE key = nullptr;
    // This also runs when the owner's constructor throws after making its State, and the key may
    // still be null then.
    ~State() {
        if (key != nullptr) BCryptDestroyKey(key);
    }
};

AesEncryption::AesEncryption(const unsigned char* key, std::size_t key_size)
    : _state(std::make_unique<State>()) {
    if (key_size != 16 && key_size != 24 && key_size != 32)
        throw std::invalid_argument("AES takes a key of 16, 24 or 32 bytes");
    // With no buffer given for the key object, CNG allocates it and frees it along with the key.
    check(BCryptGenerateSymmetricKey(aes_ecb(), &_state->key, nullptr, 0, const_cast<PUCHAR>(key),
                                     static_cast<ULONG>(key_size), 0));
}

AesEncryption::~AesEncryption() = default;

void AesEncryption::encrypt_blocks(const unsigned char* in, unsigned char* out, std::size_t size) {
    ULONG written = 0;
    // Without an initialisation vector or padding flag the output is as long as the input, and a
    // size that is not a multiple of 16 makes the call fail and check() throw.
    check(BCryptEncrypt(_state->key, const_cast<PUCHAR>(in), static_cast<ULONG>(size), nullptr,
                        nullptr, 0, out, static_cast<ULONG>(size), &written, 0));
}

struct HmacSha1::State {
    BCRYPT_HASH_HANDLE hash = nullptr;
    ~State() {
        if (hash != nullptr) BCryptDestroyHash(hash);
    }
};

HmacSha1::HmacSha1(const unsigned char* key, std::size_t key_size)
    : _state(std::make_unique<State>()) {
    check(BCryptCreateHash(hmac_sha1(), &_state->hash, nullptr, 0, const_cast<PUCHAR>(key),
                           static_cast<ULONG>(key_size), 0));
}

HmacSha1::~HmacSha1() = default;

void HmacSha1::update(const unsigned char* data, std::size_t size) {
    check(BCryptHashData(_state->hash, const_cast<PUCHAR>(data), static_cast<ULONG>(size), 0));
}

// Finishing uses up the hash, as it was not created reusable: a later update() or digest() on this
// object throws, and the next message needs a new HmacSha1.
void HmacSha1::digest(unsigned char out[DIGEST]) {
    check(BCryptFinishHash(_state->hash, out, DIGEST, 0));
}

void pbkdf2_hmac_sha1(std::string_view password, const unsigned char* salt, std::size_t salt_size,
                      unsigned iterations, unsigned char* out, std::size_t size) {
    check(BCryptDeriveKeyPBKDF2(
        hmac_sha1(), reinterpret_cast<PUCHAR>(const_cast<char*>(password.data())),
        static_cast<ULONG>(password.size()), const_cast<PUCHAR>(salt),
        static_cast<ULONG>(salt_size), iterations, out, static_cast<ULONG>(size), 0));
}

}  // namespace ok
