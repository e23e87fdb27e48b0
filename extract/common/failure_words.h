#pragma once

#include <exception>
#include <string>

namespace ok {

// The words for any failure a front-end caught, as a whole sentence: an
// ExtractionError's own text; for one that is not ours (no memory left, a
// file system call's), words of ours.
std::string failure_words(const std::exception& failure);

}  // namespace ok
