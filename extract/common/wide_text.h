#pragma once

#include <string>
#include <string_view>

namespace ok {

// UTF-8 and the platform's wide characters (UTF-16 on Windows, UTF-32
// elsewhere), converted alike on both: a pair of surrogates is one
// character; bytes that are not UTF-8 pass as the characters of their
// values' bits, as far as they go.
std::string utf8_from_wide(std::wstring_view wide);
std::wstring wide_from_utf8(std::string_view utf8);

// Appends the character `code` to `out` in UTF-8.
void append_utf8(std::string& out, char32_t code);

}  // namespace ok
