/*
 * Converts archive names between raw bytes, UTF-8 and wide text. Going to UTF-8, a validity check
 * comes first and a table look-up that cannot fail takes what is left. Going back from wide text,
 * each character is taken to carry one stored byte, and one character that cannot do so rejects
 * the whole name. The bytes recovered that way are still undecoded. No state is kept between
 * calls, so they may come in any order.
 */
#include "readers/names/stored_name.h"

#include <array>
#include <cstdint>

#include "common/utf8_validation.h"

namespace ok {
namespace {

// Bytes 0x80 to 0xFF of code page 437, as UTF-8.
constexpr std::array<const char*, 128> CP437_UPPER_HALF = {
    "\xC3\x87",     "\xC3\xBC",     "\xC3\xA9",     "\xC3\xA2",     "\xC3\xA4",     "\xC3\xA0",
    "\xC3\xA5",     "\xC3\xA7",     "\xC3\xAA",     "\xC3\xAB",     "\xC3\xA8",     "\xC3\xAF",
    "\xC3\xAE",     "\xC3\xAC",     "\xC3\x84",     "\xC3\x85",     "\xC3\x89",     "\xC3\xA6",
    "\xC3\x86",     "\xC3\xB4",     "\xC3\xB6",     "\xC3\xB2",     "\xC3\xBB",     "\xC3\xB9",
    "\xC3\xBF",     "\xC3\x96",     "\xC3\x9C",     "\xC2\xA2",     "\xC2\xA3",     "\xC2\xA5",
    "\xE2\x82\xA7", "\xC6\x92",     "\xC3\xA1",     "\xC3\xAD",     "\xC3\xB3",     "\xC3\xBA",
    "\xC3\xB1",     "\xC3\x91",     "\xC2\xAA",     "\xC2\xBA",     "\xC2\xBF",     "\xE2\x8C\x90",
    "\xC2\xAC",     "\xC2\xBD",     "\xC2\xBC",     "\xC2\xA1",     "\xC2\xAB",     "\xC2\xBB",
    "\xE2\x96\x91", "\xE2\x96\x92", "\xE2\x96\x93", "\xE2\x94\x82", "\xE2\x94\xA4", "\xE2\x95\xA1",
    "\xE2\x95\xA2", "\xE2\x95\x96", "\xE2\x95\x95", "\xE2\x95\xA3", "\xE2\x95\x91", "\xE2\x95\x97",
    "\xE2\x95\x9D", "\xE2\x95\x9C", "\xE2\x95\x9B", "\xE2\x94\x90", "\xE2\x94\x94", "\xE2\x94\xB4",
    "\xE2\x94\xAC", "\xE2\x94\x9C", "\xE2\x94\x80", "\xE2\x94\xBC", "\xE2\x95\x9E", "\xE2\x95\x9F",
    "\xE2\x95\x9A", "\xE2\x95\x94", "\xE2\x95\xA9", "\xE2\x95\xA6", "\xE2\x95\xA0", "\xE2\x95\x90",
    "\xE2\x95\xAC", "\xE2\x95\xA7", "\xE2\x95\xA8", "\xE2\x95\xA4", "\xE2\x95\xA5", "\xE2\x95\x99",
    "\xE2\x95\x98", "\xE2\x95\x92", "\xE2\x95\x93", "\xE2\x95\xAB", "\xE2\x95\xAA", "\xE2\x94\x98",
    "\xE2\x94\x8C", "\xE2\x96\x88", "\xE2\x96\x84", "\xE2\x96\x8C", "\xE2\x96\x90", "\xE2\x96\x80",
    "\xCE\xB1",     "\xC3\x9F",     "\xCE\x93",     "\xCF\x80",     "\xCE\xA3",     "\xCF\x83",
    "\xC2\xB5",     "\xCF\x84",     "\xCE\xA6",     "\xCE\x98",     "\xCE\xA9",     "\xCE\xB4",
    "\xE2\x88\x9E", "\xCF\x86",     "\xCE\xB5",     "\xE2\x88\xA9", "\xE2\x89\xA1", "\xC2\xB1",
    "\xE2\x89\xA5", "\xE2\x89\xA4", "\xE2\x8C\xA0", "\xE2\x8C\xA1", "\xC3\xB7",     "\xE2\x89\x88",
    "\xC2\xB0",     "\xE2\x88\x99", "\xC2\xB7",     "\xE2\x88\x9A", "\xE2\x81\xBF", "\xC2\xB2",
    "\xE2\x96\xA0", "\xC2\xA0",
};

}  // namespace

std::string decode_stored_name(std::string_view raw) {
    if (is_valid_utf8(raw)) return std::string(raw);
    return decode_cp437(raw);
}

std::string decode_cp437(std::string_view raw) {
    std::string decoded;
    // Only a first guess: a table entry takes two or three bytes, so a name full of box drawing
    // still makes the string grow.
    decoded.reserve(raw.size() * 2);
    for (const char c : raw) {
        // Where char is signed, a byte such as 0x82 would be negative, pass the ASCII test and be
        // copied raw. As unsigned it gives index 2, the entry C3 A9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            decoded += c;
        } else {
            decoded += CP437_UPPER_HALF[byte - 0x80u];
        }
    }
    return decoded;
}

}  // namespace ok

namespace ok {

std::optional<std::string> widened_bytes(std::wstring_view wide, bool stored_as_bytes) {
    std::string bytes;
    bytes.reserve(wide.size());
    bool high = false;
    bool control = false;
    for (const wchar_t c : wide) {
        const auto code = static_cast<std::uint32_t>(c);
        if (code > 0xFF) return std::nullopt;  // real Unicode text
        high = high || code >= 0x80;
        control = control || (code >= 0x80 && code <= 0x9F);
        bytes += static_cast<char>(code);
    }
    // Plain ASCII, and so an empty name, gives nullopt even when stored_as_bytes is set. Otherwise
    // U+00C3 U+00A9 gives C3 A9, valid UTF-8, and is returned, while a lone U+00E9 gives E9 and is
    // returned only with stored_as_bytes.
    if (!high || !(stored_as_bytes || control || is_valid_utf8(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::string> surrogate_escaped_bytes(std::wstring_view wide) {
    std::string bytes;
    bytes.reserve(wide.size());
    bool escaped = false;
    for (const wchar_t c : wide) {
        const auto code = static_cast<std::uint32_t>(c);
        // The range starts at 0xDC80 because ASCII bytes come unescaped: 0xDC82 gives 0x82, but
        // 0xDC41 falls through to nullopt.
        if (code >= 0xDC80 && code <= 0xDCFF) {
            escaped = true;
            bytes += static_cast<char>(code - 0xDC00);
        } else if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else {
            return std::nullopt;
        }
    }
    // Without one escaped byte the name is plain ASCII or empty, which says nothing of how it was
    // stored.
    if (!escaped) return std::nullopt;
    return bytes;
}

}  // namespace ok
