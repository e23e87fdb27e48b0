#pragma once

#include <string>
#include <string_view>

namespace ok {

// The character set that uchardet, a statistical detector, takes `text` to
// be written in ("SHIFT_JIS", "IBM866", …); empty when it cannot tell.
std::string detect_charset(std::string_view text);

}  // namespace ok
