/*
 * Turns the program's English texts and numbers into the user's language through one shared
 * Translation, and falls back to English whenever none is set or it answers with an empty string.
 * Texts that count go through counted(), which asks for the plural form first and then puts in the
 * number from shown_number(). Filling in %1 to %9 is a separate step that needs no translation.
 */
#include "common/words.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace ok {
namespace {

// Only the pointer is held, not ownership: the Translation must live as long as any text may still
// be asked for.
std::atomic<const Translation*> current{nullptr};

}  // namespace

void use_translation(const Translation* translation) { current.store(translation); }

std::string translated(const char* context, const char* english) {
    if (const Translation* translation = current.load()) {
        std::string text = translation->text(context, english, nullptr, -1);
        if (!text.empty()) return text;
    }
    return english;
}

std::string translated(const char* context, std::string_view english) {
    // The copy adds the terminating zero that a view need not have.
    return translated(context, std::string(english).c_str());
}

std::string counted(Plural plural, std::uint64_t count) {
    std::string text;
    // The count is held to 0x7FFFFFFF because text() takes an int, and a wrapped value could turn
    // negative. This touches only the choice of plural form; the number shown below comes from the
    // full count.
    if (const Translation* translation = current.load())
        text = translation->text(plural.context, plural.english, plural.english_one,
                                 static_cast<int>(std::min<std::uint64_t>(count, 0x7FFFFFFF)));
    if (text.empty()) text = count == 1 ? plural.english_one : plural.english;
    const std::string number = shown_number(count);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        // Searching goes on after the inserted number, so its own text is never searched for %n.
        at += number.size();
    }
    return text;
}

std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 64);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // One digit is read, so "%10" is the first value followed by "0". A marker beyond the
        // values given, such as "%3" with two values, stays in the text as it is.
        if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (index < values.size()) {
                text += values.begin()[index];
                ++at;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> in_every_language(const char* context,
                                                                   const char* english) {
    if (const Translation* translation = current.load())
        return translation->in_every_language(context, english);
    return {};
}

std::string shown_number(std::uint64_t value) {
    if (const Translation* translation = current.load()) {
        std::string text = translation->number(static_cast<double>(value), 0);
        if (!text.empty()) return text;
    }
    return std::to_string(value);
}

std::string shown_number(double value, int decimals) {
    if (const Translation* translation = current.load()) {
        std::string text = translation->number(value, decimals);
        if (!text.empty()) return text;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace ok
