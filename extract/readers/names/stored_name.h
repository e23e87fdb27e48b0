#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ok {

// Turns a name as an archive stores it into UTF-8. Names that are valid
// UTF-8 stay as they are (flagged or not: many Unix and macOS zippers write
// UTF-8 without saying so); anything else is read as code page 437, what old
// Windows zippers wrote (a CP437 name is practically never valid UTF-8).
std::string decode_stored_name(std::string_view raw);

// `raw` read as code page 437, which gives every byte a character.
std::string decode_cp437(std::string_view raw);

// libarchive on Windows, in the C locale, widens a name it has no character
// set for byte by byte, so a name stored as plain bytes comes out as
// characters up to U+00FF. This returns those bytes when the name is such:
// always when `stored_as_bytes` (its format has no other way to store
// names), else when the bytes read as UTF-8 or hold C1 controls (which no
// real name has). nullopt for every other name, which is then taken as the
// text it is.
std::optional<std::string> widened_bytes(std::wstring_view wide, bool stored_as_bytes = false);

// The bytes of a name our libarchive gives on Windows with each byte past
// ASCII as the lone surrogate U+DC00 + its value (an LHA name of no stated
// character set); nullopt for a name not so given.
std::optional<std::string> surrogate_escaped_bytes(std::wstring_view wide);

}  // namespace ok
