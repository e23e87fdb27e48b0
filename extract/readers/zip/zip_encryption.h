#pragma once

// The two ways ZIP members are encrypted that archivers write: the
// traditional PKWARE cipher ("ZipCrypto") and WinZip's AES. A member's
// encrypted data starts with a header (the traditional cipher's 12 bytes;
// AES's salt and password check value) and, for AES, ends with an
// authentication code; the member's packed size counts both.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/secret.h"

namespace ok {

struct ZipMember;

// The bytes before and after a member's encrypted data.
std::size_t zip_encryption_header_size(const ZipMember& member);
std::size_t zip_encryption_trailer_size(const ZipMember& member);

// Decrypts one member's data, in order, in place.
class ZipDecryption {
  public:
    virtual ~ZipDecryption() = default;
    virtual void decrypt(unsigned char* data, std::size_t size) = 0;
    // Whether the data decrypted matches `trailer` (AES's authentication
    // code; the traditional cipher has none and leaves it to the CRC-32).
    virtual bool authentic(const unsigned char* trailer) = 0;
};

// A decryption of `member` whose encryption header is `header`, with the
// first of `passwords` (as bytes) that passes the header's check; null when
// none does. A password that passes may still be wrong (the traditional
// cipher's check is one byte): the CRC-32 or authentication code tells.
std::unique_ptr<ZipDecryption> open_zip_decryption(const ZipMember& member,
                                                   const unsigned char* header,
                                                   const std::vector<Secret>& passwords);

// The byte strings a password may have been encrypted with: as typed
// (UTF-8), and in the code pages the archiver may have used: the one the
// archive's names are in, and Windows' Western ANSI page.
struct ZipDirectory;
std::vector<Secret> zip_password_forms(const Secret& password, const ZipDirectory& directory);

}  // namespace ok
