#pragma once

#include <string>
#include <system_error>

namespace ok {

// What the system said, in our words for what a user meets: never the C
// library's or Windows' own text, nor a number. An errno value…
std::string system_words(int error_number);

// …or an error code of any category, by its portable meaning (a Windows
// error code is judged by what it means, not by its number).
std::string system_words(const std::error_code& error);

}  // namespace ok
