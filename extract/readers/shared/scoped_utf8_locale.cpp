#include "readers/shared/scoped_utf8_locale.h"

#ifndef _WIN32
#include <locale.h>
#endif

namespace ok {

#ifdef _WIN32

ScopedUtf8Locale::ScopedUtf8Locale() = default;
ScopedUtf8Locale::~ScopedUtf8Locale() = default;

#else

ScopedUtf8Locale::ScopedUtf8Locale() {
    locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8 == static_cast<locale_t>(nullptr)) return;
    _locale = utf8;
    _previous = uselocale(utf8);
}

ScopedUtf8Locale::~ScopedUtf8Locale() {
    if (_locale == nullptr) return;
    uselocale(static_cast<locale_t>(_previous));
    freelocale(static_cast<locale_t>(_locale));
}

#endif

}  // namespace ok
