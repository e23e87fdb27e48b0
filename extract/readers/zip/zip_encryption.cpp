/*
 * Decrypts the data of encrypted ZIP members and finds the password that opens one. A password is
 * first turned into the byte strings it may stand for; open_zip_decryption then tries each against
 * the member's header and hands back the first decryption that passes, already placed at the first
 * byte after the header. From there the data must come in order and without gaps, in pieces of
 * whatever size, since both ciphers carry state from one call to the next.
 */
#include "readers/zip/zip_encryption.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "crypto/primitives.h"
#include "readers/names/code_page.h"
#include "readers/zip/zip_directory.h"

namespace ok {
namespace {

constexpr std::size_t TRADITIONAL_HEADER = 12;
constexpr std::size_t AES_CHECK_VALUE = 2;
constexpr std::size_t AES_AUTHENTICATION_CODE = 10;
constexpr unsigned AES_ROUNDS = 1000;

// The CRC-32 table (reflected polynomial), worked out at compile time, one entry for each byte
// value. Entry 128 is shifted down to 1 in seven steps, and the eighth makes it 0xEDB88320.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// The traditional cipher: three keys stirred by every plain byte.
class TraditionalDecryption final : public ZipDecryption {
  public:
    explicit TraditionalDecryption(const Secret& password) {
        for (const char c : password.bytes()) _stir(static_cast<unsigned char>(c));
    }
    ~TraditionalDecryption() override {
        // Volatile, or the compiler could drop these writes to an object about to end and leave
        // the keys in memory.
        volatile std::uint32_t* keys = _keys;
        for (int i = 0; i < 3; ++i) keys[i] = 0;
    }

    void decrypt(unsigned char* data, std::size_t size) override {
        // The keys in locals: the data, bytes, could be them for all the
        // compiler knows, which would make it reload them at every byte.
        std::uint32_t key0 = _keys[0];
        std::uint32_t key1 = _keys[1];
        std::uint32_t key2 = _keys[2];
        for (std::size_t i = 0; i < size; ++i) {
            // Only 16 bits are kept, so the product below is at most 65535 * 65534, which still
            // fits in 32 bits.
            const std::uint32_t temp = (key2 | 2) & 0xFFFF;
            const auto plain = static_cast<unsigned char>(
                data[i] ^ static_cast<unsigned char>((temp * (temp ^ 1)) >> 8));
            data[i] = plain;
            // The keys take in the plain byte, not the encrypted one, so each byte depends on
            // those before it. These steps must stay the same as in _stir.
            key0 = CRC_TABLE[(key0 ^ plain) & 0xFF] ^ (key0 >> 8);
            key1 = (key1 + (key0 & 0xFF)) * 134775813u + 1;
            key2 = CRC_TABLE[(key2 ^ (key1 >> 24)) & 0xFF] ^ (key2 >> 8);
        }
        _keys[0] = key0;
        _keys[1] = key1;
        _keys[2] = key2;
    }

    bool authentic(const unsigned char*) override { return true; }

  private:
    void _stir(unsigned char plain) {
        _keys[0] = CRC_TABLE[(_keys[0] ^ plain) & 0xFF] ^ (_keys[0] >> 8);
        _keys[1] = (_keys[1] + (_keys[0] & 0xFF)) * 134775813u + 1;
        _keys[2] = CRC_TABLE[(_keys[2] ^ (_keys[1] >> 24)) & 0xFF] ^ (_keys[2] >> 8);
    }

    std::uint32_t _keys[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

// WinZip AES: AES in counter mode, the counter a little-endian number
// starting at 1, and HMAC-SHA1 over the encrypted bytes. The key stream is
// made many blocks at a time, so that the library's AES runs at its speed.
class AesDecryption final : public ZipDecryption {
  public:
    // `keys` holds the encryption key, then the HMAC key, each `key_size` long: with 32, bytes 0
    // to 31 and 32 to 63.
    AesDecryption(const unsigned char* keys, std::size_t key_size)
        : _aes(keys, key_size), _hmac(keys + key_size, key_size) {}

    // The code is over the encrypted bytes: each stretch is hashed, then
    // decrypted, while it is still in the processor's cache.
    void decrypt(unsigned char* data, std::size_t size) override {
        for (std::size_t done = 0; done < size;) {
            // What is left of the key stream carries over between calls. A first call with 20000
            // bytes takes 16384, makes a new stretch, takes 3616 and leaves _used at 3616.
            if (_used == _stream.size()) _next_stream();
            const std::size_t now = std::min(size - done, _stream.size() - _used);
            _hmac.update(data + done, now);
            xor_into(data + done, _stream.data() + _used, now);
            _used += now;
            done += now;
        }
    }

    bool authentic(const unsigned char* trailer) override {
        unsigned char digest[HmacSha1::DIGEST];
        _hmac.digest(digest);
        return std::memcmp(digest, trailer, AES_AUTHENTICATION_CODE) == 0;
    }

  private:
    static constexpr std::size_t STREAM = 16384;

    // Sixteen bytes at a time where the processor has SSE2 (every x86-64),
    // else eight: a byte loop would take longer than the AES.
    static void xor_into(unsigned char* data, const unsigned char* stream, std::size_t size) {
        std::size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
        for (; i + 16 <= size; i += 16) {
            const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i key = _mm_loadu_si128(reinterpret_cast<const __m128i*>(stream + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(data + i), _mm_xor_si128(word, key));
        }
#endif
        // Takes what the wider loop left, or everything without SSE2; memcpy because neither
        // pointer need be aligned. With SSE2, 29 bytes go as 16, 8 and 5 single ones.
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            std::uint64_t key = 0;
            std::memcpy(&word, data + i, 8);
            std::memcpy(&key, stream + i, 8);
            word ^= key;
            std::memcpy(data + i, &word, 8);
        }
        for (; i < size; ++i) data[i] ^= stream[i];
    }

    // The next STREAM bytes of key stream: the counter blocks (a 64-bit
    // little-endian count, then zeros) encrypted in one call.
    void _next_stream() {
        for (std::size_t block = 0; block < STREAM; block += AesEncryption::BLOCK) {
            // Raised before use, so the first block holds 1. It runs on from one stretch to the
            // next, as a repeated count would repeat the key stream.
            ++_counter;
            std::uint64_t value = _counter;
            for (std::size_t i = 0; i < 8; ++i, value >>= 8)
                _counters[block + i] = static_cast<unsigned char>(value);
        }
        _aes.encrypt_blocks(_counters.data(), _stream.data(), STREAM);
        _used = 0;
    }

    AesEncryption _aes;
    HmacSha1 _hmac;
    std::array<unsigned char, STREAM> _counters{};  // (the high halves stay zero)
    std::array<unsigned char, STREAM> _stream{};
    // Starts as if used up, so the first decrypt makes the key stream.
    std::size_t _used = STREAM;
    std::uint64_t _counter = 0;
};

std::size_t aes_salt_size(const ZipMember& member) { return member.aes_key_size / 2; }

}  // namespace

std::size_t zip_encryption_header_size(const ZipMember& member) {
    switch (member.cipher) {
        case ZipCipher::traditional:
            return TRADITIONAL_HEADER;
        case ZipCipher::aes:
            return aes_salt_size(member) + AES_CHECK_VALUE;
        case ZipCipher::none:
            break;
    }
    return 0;
}

std::size_t zip_encryption_trailer_size(const ZipMember& member) {
    return member.cipher == ZipCipher::aes ? AES_AUTHENTICATION_CODE : 0;
}

std::unique_ptr<ZipDecryption> open_zip_decryption(const ZipMember& member,
                                                   const unsigned char* header,
                                                   const std::vector<Secret>& passwords) {
    for (const Secret& password : passwords) {
        if (member.cipher == ZipCipher::traditional) {
            auto decryption = std::make_unique<TraditionalDecryption>(password);
            // A copy, as decrypt writes in place and the next password needs the header unchanged.
            unsigned char check[TRADITIONAL_HEADER];
            std::memcpy(check, header, TRADITIONAL_HEADER);
            // This also moves the keys past the header, where the member's data needs them.
            decryption->decrypt(check, TRADITIONAL_HEADER);
            if (check[TRADITIONAL_HEADER - 1] == member.check_byte) return decryption;
        } else if (member.cipher == ZipCipher::aes) {
            const std::size_t key_size = member.aes_key_size;
            const std::size_t salt_size = aes_salt_size(member);
            // Room for two keys of the longest size, 32 bytes, and the check value: 66 bytes. A
            // 16-byte key fills 34.
            std::array<unsigned char, 2 * 32 + AES_CHECK_VALUE> keys{};
            const std::size_t made = 2 * key_size + AES_CHECK_VALUE;
            pbkdf2_hmac_sha1(password.bytes(), header, salt_size, AES_ROUNDS, keys.data(), made);
            const bool passes =
                std::memcmp(keys.data() + 2 * key_size, header + salt_size, AES_CHECK_VALUE) == 0;
            std::unique_ptr<ZipDecryption> decryption;
            if (passes) decryption = std::make_unique<AesDecryption>(keys.data(), key_size);
            // Wiped whether the password passed or not, but only after the decryption has been
            // keyed from it.
            volatile unsigned char* wipe = keys.data();
            for (std::size_t i = 0; i < keys.size(); ++i) wipe[i] = 0;
            if (decryption) return decryption;
        }
    }
    return nullptr;
}

std::vector<Secret> zip_password_forms(const Secret& password, const ZipDirectory& directory) {
    std::vector<Secret> forms{password};
    // An é is C3 A9 in UTF-8 but E9 in cp1252, so such a password gives more than one form. A page
    // it cannot be encoded in adds none.
    for (const CodePage page : {directory.legacy_code_page, CodePage::cp1252}) {
        std::optional<std::string> encoded = encode_code_page(password.bytes(), page);
        if (!encoded) continue;
        Secret form(std::move(*encoded));
        // A plain ASCII password comes out of cp1252 as it went in; without this check the same
        // bytes would be tried twice.
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    }
    return forms;
}

}  // namespace ok
