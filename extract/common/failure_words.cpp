/*
 * Tests the dynamic type of a caught exception, one kind after another, and gives back a finished
 * sentence for the first that fits.
 */
#include "common/failure_words.h"

#include <new>
#include <system_error>

#include "common/extraction_error.h"
#include "common/system_words.h"
#include "common/words.h"

namespace ok {

std::string failure_words(const std::exception& failure) {
    if (dynamic_cast<const ExtractionError*>(&failure) != nullptr) return failure.what();
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
        return OK_WORDS("Extraction", "There is not enough memory to go on.");
    // (std::filesystem's failures among them)
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure))
        return fill_in(OK_WORDS("Extraction", "The files cannot be written: %1"),
                       system_words(system->code()));
    // ExtractionStopped ends here too: it derives from std::exception alone, so none of the casts
    // match it.
    return OK_WORDS("Extraction", "Something went wrong that this program cannot tell in words.");
}

}  // namespace ok
