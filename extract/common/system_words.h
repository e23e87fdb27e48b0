#pragma once

#include <exception>
#include <string>
#include <system_error>

namespace ok {

// What the system said, in our words for what a user meets: never the C
// library's or Windows' own text, nor a number. An errno value…
std::string system_words(int error_number);

// …or an error code of any category, by its portable meaning (a Windows
// error code is judged by what it means, not by its number).
std::string system_words(const std::error_code& error);

// The words for any failure a front-end caught, as a whole sentence: an
// ExtractionError's own text; for one that is not ours (no memory left, a
// file system call's), words of ours.
std::string failure_words(const std::exception& failure);

}  // namespace ok
