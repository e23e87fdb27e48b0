#pragma once

#include <stop_token>

#include "common/extraction_error.h"

namespace ok {

// Ends an extraction that was asked to stop: called between pieces of data
// (a read buffer, a member), never inside a system call.
inline void stop_if_asked(const std::stop_token& stop) {
    if (stop.stop_requested()) throw ExtractionStopped();
}

}  // namespace ok
