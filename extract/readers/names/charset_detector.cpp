/*
 * Asks a fresh uchardet detector, fed in one go, for the character set of a text.
 */
#include "readers/names/charset_detector.h"

#include <uchardet.h>

#include <memory>

namespace ok {

std::string detect_charset(std::string_view text) {
    const std::unique_ptr<uchardet, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                         uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), text.data(), text.size()) != 0) return {};
    // Must precede the question below: the end of data makes the detector settle its answer.
    uchardet_data_end(detector.get());
    const char* charset = uchardet_get_charset(detector.get());
    return charset != nullptr ? charset : "";
}

}  // namespace ok
