#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The program's texts in the user's language, without Qt. The code below
// the windows writes each text as English with %1…%9 where something goes
// in, marked for the translators' tools:
//     fill_in(OK_WORDS("Extraction", "Cannot extract %1: %2"), name, why)
//     counted(OK_PLURAL("Extraction", "%n members failed.", "%n member failed."), n)
// (a text that counts gives its English singular too: the translators read
// it as the text's comment).
// The front-end hands in its translations once, before any work starts;
// without them every text is the English one, as it stands.
namespace ok {

// Where translations come from: the front-end's translator.
class Translation {
  public:
    virtual ~Translation() = default;
    // The text in the user's language, or empty for none (the English
    // stands). `comment` tells apart texts alike (nullptr for none);
    // `count` picks a plural form, -1 for a text that counts nothing.
    virtual std::string text(const char* context, const char* english, const char* comment,
                             int count) const = 0;
    // A number as the user's locale writes it, with `decimals` places;
    // empty for the English way ("1024", "1.5").
    virtual std::string number(double value, int decimals) const = 0;
    // The text in every language the program speaks, each with its code
    // ("de", "pt_BR"), for what the desktop shows in the user's language
    // whatever it is then (a file manager's entries).
    virtual std::vector<std::pair<std::string, std::string>> in_every_language(
        const char* context, const char* english) const = 0;
};

// Taken for the rest of the run (it is read from any thread without a
// lock, so it is set before the first extraction); nullptr for English.
void use_translation(const Translation* translation);

// A text that counts something, as OK_PLURAL marks it.
struct Plural {
    const char* context;
    const char* english;
    const char* english_one;  // for a count of 1
};

std::string translated(const char* context, const char* english);
// (For a text held as a view of a marked literal.)
std::string translated(const char* context, std::string_view english);

// The text for `count`, its %n the count as the user writes numbers.
std::string counted(Plural text, std::uint64_t count);

// `pattern` with each %1…%9 replaced by its value, in one pass (a value
// holding "%2" stays as it is).
std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values);

template <class... Values>
std::string fill_in(std::string_view pattern, const Values&... values) {
    return fill_in(pattern, {std::string_view(values)...});
}

// `english` in every language the front-end has, with each one's code;
// none without a front-end's translations.
std::vector<std::pair<std::string, std::string>> in_every_language(const char* context,
                                                                   const char* english);

// A whole number, or one with `decimals` places, as the user writes it.
std::string shown_number(std::uint64_t value);
std::string shown_number(double value, int decimals);

}  // namespace ok

// (lupdate reads OK_WORDS and OK_MARKED as QT_TRANSLATE_NOOP, OK_PLURAL as
// QT_TRANSLATE_N_NOOP.) OK_MARKED marks a text of a table, translated where
// it is read.
#define OK_WORDS(context, english) ::ok::translated(context, english)
#define OK_MARKED(context, english) english
#define OK_PLURAL(context, english, english_one) (::ok::Plural{context, english, english_one})
