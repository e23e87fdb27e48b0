#pragma once

#include <string>
#include <string_view>

namespace ok {

// Turns a name as an archive stores it into UTF-8. Names that are valid
// UTF-8 stay as they are (flagged or not: many Unix and macOS zippers write
// UTF-8 without saying so); anything else is read as code page 437, what old
// Windows zippers wrote (a CP437 name is practically never valid UTF-8).
std::string decode_stored_name(std::string_view raw);

}  // namespace ok
