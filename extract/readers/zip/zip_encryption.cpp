#include "readers/zip/zip_encryption.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "crypto/primitives.h"
#include "readers/zip/code_page.h"
#include "readers/zip/zip_directory.h"

namespace ok {
namespace {

constexpr std::size_t TRADITIONAL_HEADER = 12;
constexpr std::size_t AES_CHECK_VALUE = 2;
constexpr std::size_t AES_AUTHENTICATION_CODE = 10;
constexpr unsigned AES_ROUNDS = 1000;

// The traditional cipher: three keys stirred by every plain byte.
class TraditionalDecryption final : public ZipDecryption {
  public:
    explicit TraditionalDecryption(const Secret& password) {
        for (const char c : password.bytes()) _stir(static_cast<unsigned char>(c));
    }
    ~TraditionalDecryption() override {
        volatile std::uint32_t* keys = _keys;
        for (int i = 0; i < 3; ++i) keys[i] = 0;
    }

    void decrypt(unsigned char* data, std::size_t size) override {
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint32_t temp = (_keys[2] | 2) & 0xFFFF;
            data[i] ^= static_cast<unsigned char>((temp * (temp ^ 1)) >> 8);
            _stir(data[i]);
        }
    }

    bool authentic(const unsigned char*) override { return true; }

  private:
    static const std::array<std::uint32_t, 256>& crc_table() {
        static const std::array<std::uint32_t, 256> table = [] {
            std::array<std::uint32_t, 256> built{};
            for (std::uint32_t n = 0; n < 256; ++n) {
                std::uint32_t c = n;
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                built[n] = c;
            }
            return built;
        }();
        return table;
    }
    static std::uint32_t crc_step(std::uint32_t crc, unsigned char byte) {
        return crc_table()[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    void _stir(unsigned char plain) {
        _keys[0] = crc_step(_keys[0], plain);
        _keys[1] = (_keys[1] + (_keys[0] & 0xFF)) * 134775813u + 1;
        _keys[2] = crc_step(_keys[2], static_cast<unsigned char>(_keys[1] >> 24));
    }

    std::uint32_t _keys[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

// WinZip AES: AES in counter mode, the counter a little-endian number
// starting at 1, and HMAC-SHA1 over the encrypted bytes. The key stream is
// made many blocks at a time, so that the library's AES runs at its speed.
class AesDecryption final : public ZipDecryption {
  public:
    AesDecryption(const unsigned char* keys, std::size_t key_size)
        : _aes(keys, key_size), _hmac(keys + key_size, key_size) {}

    void decrypt(unsigned char* data, std::size_t size) override {
        _hmac.update(data, size);
        for (std::size_t done = 0; done < size;) {
            if (_used == _stream.size()) _next_stream();
            const std::size_t now = std::min(size - done, _stream.size() - _used);
            for (std::size_t i = 0; i < now; ++i) data[done + i] ^= _stream[_used + i];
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
    static constexpr std::size_t STREAM = 4096;

    void _next_stream() {
        std::array<unsigned char, STREAM> counters;
        for (std::size_t block = 0; block < STREAM; block += AesEncryption::BLOCK) {
            ++_counter;
            std::uint64_t value = _counter;
            for (std::size_t i = 0; i < 8; ++i, value >>= 8)
                counters[block + i] = static_cast<unsigned char>(value);
            std::memset(counters.data() + block + 8, 0, 8);
        }
        _aes.encrypt_blocks(counters.data(), _stream.data(), STREAM);
        _used = 0;
    }

    AesEncryption _aes;
    HmacSha1 _hmac;
    std::array<unsigned char, STREAM> _stream{};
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
            unsigned char check[TRADITIONAL_HEADER];
            std::memcpy(check, header, TRADITIONAL_HEADER);
            decryption->decrypt(check, TRADITIONAL_HEADER);
            if (check[TRADITIONAL_HEADER - 1] == member.check_byte) return decryption;
        } else if (member.cipher == ZipCipher::aes) {
            const std::size_t key_size = member.aes_key_size;
            const std::size_t salt_size = aes_salt_size(member);
            std::array<unsigned char, 2 * 32 + AES_CHECK_VALUE> keys{};
            const std::size_t made = 2 * key_size + AES_CHECK_VALUE;
            pbkdf2_hmac_sha1(password.bytes(), header, salt_size, AES_ROUNDS, keys.data(), made);
            const bool passes =
                std::memcmp(keys.data() + 2 * key_size, header + salt_size, AES_CHECK_VALUE) == 0;
            std::unique_ptr<ZipDecryption> decryption;
            if (passes) decryption = std::make_unique<AesDecryption>(keys.data(), key_size);
            volatile unsigned char* wipe = keys.data();
            for (std::size_t i = 0; i < keys.size(); ++i) wipe[i] = 0;
            if (decryption) return decryption;
        }
    }
    return nullptr;
}

std::vector<Secret> zip_password_forms(const Secret& password, const ZipDirectory& directory) {
    std::vector<Secret> forms{password};
    for (const CodePage page : {directory.legacy_code_page, CodePage::cp1252}) {
        std::optional<std::string> encoded = encode_code_page(password.bytes(), page);
        if (!encoded) continue;
        Secret form(std::move(*encoded));
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    }
    return forms;
}

}  // namespace ok
