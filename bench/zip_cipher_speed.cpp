// zip_cipher_speed [MiB]: how fast one core decrypts the traditional ZIP
// cipher ("ZipCrypto") through the fast path's own decryption, beside
// WinZip AES-256 (authentication included). Each byte of the traditional
// cipher's key stream depends on the byte before it, so one member cannot
// be decrypted faster than this, whatever the number of cores.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "crypto/primitives.h"
#include "readers/zip/zip_directory.h"
#include "readers/zip/zip_encryption.h"

namespace {

// A decryption that passes the traditional header's one-byte check (one
// password in 256 does; what the data decrypts to does not matter here).
std::unique_ptr<ok::ZipDecryption> traditional_decryption() {
    ok::ZipMember member;
    member.cipher = ok::ZipCipher::traditional;
    const std::vector<unsigned char> header(12, 0x5A);
    for (int n = 0;; ++n)
        if (auto decryption = ok::open_zip_decryption(member, header.data(),
                                                      {ok::Secret("p" + std::to_string(n))}))
            return decryption;
}

// AES-256 under "p": a salt, and the check value derived from it.
std::unique_ptr<ok::ZipDecryption> aes256_decryption() {
    ok::ZipMember member;
    member.cipher = ok::ZipCipher::aes;
    member.aes_key_size = 32;
    std::vector<unsigned char> header(18, 0x5A);
    unsigned char keys[66];
    ok::pbkdf2_hmac_sha1("p", header.data(), 16, 1000, keys, sizeof keys);
    header[16] = keys[64];
    header[17] = keys[65];
    return ok::open_zip_decryption(member, header.data(), {ok::Secret("p")});
}

double megabytes_a_second(ok::ZipDecryption& decryption, std::vector<unsigned char>& data) {
    constexpr std::size_t CALL = 1u << 20;  // as the fast path reads
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t done = 0; done < data.size(); done += CALL)
        decryption.decrypt(data.data() + done, CALL);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return static_cast<double>(data.size()) / took.count() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 256;
    std::vector<unsigned char> data(mebibytes << 20);
    std::uint32_t noise = 1;
    for (unsigned char& byte : data) {
        noise = noise * 1664525u + 1013904223u;
        byte = static_cast<unsigned char>(noise >> 24);
    }
    const double zipcrypto = megabytes_a_second(*traditional_decryption(), data);
    const double aes256 = megabytes_a_second(*aes256_decryption(), data);
    std::printf("one core, %zu MiB: ZipCrypto %.0f MB/s, AES-256 with HMAC-SHA1 %.0f MB/s\n",
                mebibytes, zipcrypto, aes256);
}
