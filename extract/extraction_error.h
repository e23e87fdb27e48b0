#pragma once

#include <stdexcept>
#include <string>

namespace ok {

// The one failure type of the extraction core. Its what() is the text the user
// reads, as it stands: front-ends show it without rewording.
class ExtractionError : public std::runtime_error {
public:
    explicit ExtractionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ok
