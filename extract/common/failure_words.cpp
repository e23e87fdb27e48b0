#include "common/failure_words.h"

#include <new>
#include <system_error>

#include "common/extraction_error.h"
#include "common/system_words.h"

namespace ok {

std::string failure_words(const std::exception& failure) {
    if (dynamic_cast<const ExtractionError*>(&failure) != nullptr) return failure.what();
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
        return "There is not enough memory to go on.";
    // (std::filesystem's failures among them)
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure))
        return "The files cannot be written: " + system_words(system->code());
    return "Something went wrong that this program cannot tell in words.";
}

}  // namespace ok
