/*
 * Converts text between UTF-8 and wchar_t one character at a time, without ever failing: malformed
 * input is carried through as bits rather than refused. Where wchar_t has two bytes, surrogate
 * pairs are joined on the way to UTF-8 and split on the way back; elsewhere those branches are
 * compiled out.
 */
#include "common/wide_text.h"

#include <cstddef>
#include <cstdint>

namespace ok {

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string utf8_from_wide(std::wstring_view wide) {
    std::string utf8;
    utf8.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        auto c = static_cast<std::uint32_t>(wide[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
                wide[i + 1] <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without
                // its partner skips this and is written as three bytes of its own.
                c = 0x10000 + ((c - 0xD800) << 10) +
                    (static_cast<std::uint32_t>(wide[i + 1]) - 0xDC00);
                ++i;
            }
        }
        append_utf8(utf8, c);
    }
    return utf8;
}

std::wstring wide_from_utf8(std::string_view utf8) {
    std::wstring wide;
    wide.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A stray continuation byte (0x80 to 0xBF) counts as a character alone, with its own
        // value.
        const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask keeps the lead byte's payload: 0x1F for one extra byte, 0x0F for two, 0x07 for
        // three.
        std::uint32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // This may step past the end when the last character is cut short; the loop's condition
        // then ends it.
        i += 1 + extra;
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0x10000) {
                c -= 0x10000;
                wide += static_cast<wchar_t>(0xD800 + (c >> 10));
                wide += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
                continue;
            }
        }
        wide += static_cast<wchar_t>(c);
    }
    return wide;
}

}  // namespace ok
