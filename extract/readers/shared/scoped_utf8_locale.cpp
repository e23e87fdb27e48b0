#include "readers/shared/scoped_utf8_locale.h"

#ifndef _WIN32
#include <locale.h>
#endif

namespace ok {

#ifdef _WIN32

ScopedUtf8Locale::ScopedUtf8Locale() = default;
ScopedUtf8Locale::~ScopedUtf8Locale() = default;

#else

namespace {

// The thread's holders share one locale: the first takes the thread's
// locale and the last gives it back, in whatever order they end (two
// readings whose lives overlap would otherwise give back a freed one).
struct ThreadHold {
    int holders = 0;
    locale_t utf8 = static_cast<locale_t>(nullptr);
    locale_t previous = static_cast<locale_t>(nullptr);
};
thread_local ThreadHold hold;

}  // namespace

ScopedUtf8Locale::ScopedUtf8Locale() {
    if (hold.holders == 0) {
        const locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (utf8 == static_cast<locale_t>(nullptr)) return;
        hold.utf8 = utf8;
        hold.previous = uselocale(utf8);
    }
    ++hold.holders;
    _locale = hold.utf8;
}

ScopedUtf8Locale::~ScopedUtf8Locale() {
    if (_locale == nullptr || --hold.holders > 0) return;
    uselocale(hold.previous);
    freelocale(hold.utf8);
    hold = ThreadHold{};
}

#endif

}  // namespace ok
