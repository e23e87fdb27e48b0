#include "readers/names/legacy_names.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

#include "common/utf8_validation.h"
#include "readers/names/charset_detector.h"

namespace ok {
namespace {

// uchardet's answers, as the code pages archivers wrote. ISO pages map to
// the Windows page of the same script, which tools on Windows wrote instead.
struct DetectedCharset {
    std::string_view name;
    CodePage page;
};
constexpr DetectedCharset DETECTED_CHARSETS[] = {
    {"IBM866", CodePage::cp866},        {"KOI8-R", CodePage::koi8_r},
    {"WINDOWS-1251", CodePage::cp1251}, {"SHIFT_JIS", CodePage::cp932},
    {"GB18030", CodePage::cp936},       {"UHC", CodePage::cp949},
    {"EUC-KR", CodePage::cp949},        {"BIG5", CodePage::cp950},
    {"IBM852", CodePage::cp852},        {"WINDOWS-1250", CodePage::cp1250},
    {"ISO-8859-2", CodePage::cp1250},   {"WINDOWS-1252", CodePage::cp1252},
    {"ISO-8859-1", CodePage::cp1252},   {"ISO-8859-15", CodePage::cp1252},
    {"EUC-JP", CodePage::euc_jp},
};

bool is_lead_byte(unsigned char byte, CodePage page) {
    if (page == CodePage::euc_jp) return byte == 0x8E || byte == 0x8F || byte >= 0xA1;
    if (page == CodePage::cp932)
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return byte >= 0x81 && byte <= 0xFE;
}

// Calls `visit` with each code point of valid UTF-8 `text`.
template <typename Visit>
void for_each_code_point(std::string_view text, Visit visit) {
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at]);
        const std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
        std::uint32_t code = length == 1 ? first : first & (0x7Fu >> length);
        for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
            code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
        visit(code);
        at += length;
    }
}

// Letters of the scripts our code pages carry.
bool is_letter(std::uint32_t c) {
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || c == 0xAA || c == 0xB5 ||
           c == 0xBA || (c >= 0x386 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F) ||
           (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A) || (c >= 0xFF66 && c <= 0xFF9F);
}

// What else names are made of beyond ASCII: quotes, dashes, the numero
// sign, and the punctuation and spaces of CJK text.
bool is_name_mark(std::uint32_t c) {
    return c == 0xAB || c == 0xBB || c == 0x2013 || c == 0x2014 || c == 0x2018 || c == 0x2019 ||
           c == 0x201C || c == 0x201D || c == 0x2116 || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
           (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

// Non-ASCII characters of the names read in `page`: how many are letters
// or name marks, and how many are anything else; nullopt when a name does
// not decode at all.
struct Reading {
    std::size_t fitting = 0;
    std::size_t odd = 0;
};
std::optional<Reading> read_names(const std::vector<std::string>& names, CodePage page) {
    Reading reading;
    for (const std::string& raw : names) {
        const std::optional<std::string> text = decode_legacy_name(raw, page);
        if (!text) return std::nullopt;
        for_each_code_point(*text, [&](std::uint32_t c) {
            if (c < 0x80) {
                if (c < 0x20 || c == 0x7F) ++reading.odd;
            } else if (is_letter(c) || is_name_mark(c)) {
                ++reading.fitting;
            } else {
                ++reading.odd;
            }
        });
    }
    return reading;
}

bool reads_cleanly(const std::vector<std::string>& names, CodePage page) {
    const std::optional<Reading> reading = read_names(names, page);
    return reading && reading->odd == 0;
}

std::optional<CodePage> mapped(const std::string& charset) {
    for (const DetectedCharset& detected : DETECTED_CHARSETS)
        if (detected.name == charset) return detected.page;
    return std::nullopt;
}

// The detector's statistics need more bytes than a few names hold before
// they trust a double-byte reading: a short text is shown to it again
// (which changes no frequency it measures).
std::string detect_short(const std::string& text) {
    constexpr std::size_t ENOUGH = 4096;
    std::string shown = text;
    for (int copies = 1; copies < 8 && shown.size() < ENOUGH; ++copies) shown += text;
    return detect_charset(shown);
}

// The code pages the detector names, most named first: it reads all the
// names together (two votes), and each name alone (one vote each: a name
// in another script can mislead it about the rest).
std::vector<CodePage> detected_code_pages(const std::vector<std::string>& names) {
    constexpr std::size_t NAMES_ASKED = 1000;
    std::vector<std::pair<CodePage, std::size_t>> votes;
    const auto vote = [&](const std::string& charset, std::size_t weight) {
        const std::optional<CodePage> page = mapped(charset);
        if (!page) return;
        for (auto& [voted, count] : votes) {
            if (voted == *page) {
                count += weight;
                return;
            }
        }
        votes.emplace_back(*page, weight);
    };
    std::string all;
    for (const std::string& name : names) (all += name) += '\n';
    vote(detect_short(all), 2);
    // The detector knows Cyrillic mostly in small letters; in KOI8-R and
    // CP1251 a capital differs from its small letter in one bit, so the
    // names in the other case get a say too (all-caps names are common).
    std::string other_case = all;
    for (char& c : other_case)
        if (static_cast<unsigned char>(c) >= 0xC0) c = static_cast<char>(c ^ 0x20);
    vote(detect_short(other_case), 1);
    for (std::size_t i = 0; i < names.size() && i < NAMES_ASKED; ++i)
        vote(detect_short(names[i] + "\n"), 1);
    std::stable_sort(votes.begin(), votes.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<CodePage> pages;
    for (const auto& [page, count] : votes) pages.push_back(page);
    return pages;
}

// Legacy character sets as locales name them (upper case, no dashes).
struct LocaleCharset {
    std::string_view name;
    CodePage page;
};
constexpr LocaleCharset LOCALE_CHARSETS[] = {
    {"EUCJP", CodePage::euc_jp},     {"UJIS", CodePage::euc_jp},     {"SJIS", CodePage::cp932},
    {"SHIFTJIS", CodePage::cp932},   {"CP932", CodePage::cp932},     {"GBK", CodePage::cp936},
    {"GB2312", CodePage::cp936},     {"GB18030", CodePage::cp936},   {"EUCCN", CodePage::cp936},
    {"BIG5", CodePage::cp950},       {"BIG5HKSCS", CodePage::cp950}, {"EUCKR", CodePage::cp949},
    {"KOI8R", CodePage::koi8_r},     {"CP1251", CodePage::cp1251},   {"ISO88591", CodePage::cp1252},
    {"ISO885915", CodePage::cp1252}, {"CP1252", CodePage::cp1252},   {"CP1250", CodePage::cp1250},
};

// The pages each language was written in, as DOS and Windows archivers
// wrote it (the OEM page) and as Unix systems did. A language written in
// two scripts or sets picks by territory ("TW HK MO" for traditional
// Chinese; empty for any).
struct LanguagePages {
    std::string_view language;
    std::string_view territories;
    std::vector<CodePage> dos_pages;
    std::vector<CodePage> unix_pages;
};
const LanguagePages LANGUAGE_PAGES[] = {
    {"ja", "", {CodePage::cp932}, {CodePage::euc_jp, CodePage::cp932}},
    {"zh", "TW HK MO", {CodePage::cp950}, {CodePage::cp950}},
    {"zh", "", {CodePage::cp936}, {CodePage::cp936}},
    {"ko", "", {CodePage::cp949}, {CodePage::cp949}},
    {"ru", "", {CodePage::cp866}, {CodePage::koi8_r, CodePage::cp1251}},
    {"uk", "", {CodePage::cp866}, {CodePage::koi8_r, CodePage::cp1251}},
    {"be", "", {CodePage::cp866}, {CodePage::cp1251, CodePage::koi8_r}},
    {"bg", "", {CodePage::cp866}, {CodePage::cp1251, CodePage::koi8_r}},
    {"pl", "", {CodePage::cp852}, {CodePage::cp1250}},
    {"cs", "", {CodePage::cp852}, {CodePage::cp1250}},
    {"sk", "", {CodePage::cp852}, {CodePage::cp1250}},
    {"hu", "", {CodePage::cp852}, {CodePage::cp1250}},
    {"sl", "", {CodePage::cp852}, {CodePage::cp1250}},
    {"hr", "", {CodePage::cp852}, {CodePage::cp1250}},
    {"ro", "", {CodePage::cp852}, {CodePage::cp1250}},
    {"de", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"fr", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"es", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"it", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"pt", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"nl", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"ca", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"sv", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"da", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"nb", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"fi", "", {CodePage::cp850}, {CodePage::cp1252}},
    {"en", "", {CodePage::cp437}, {CodePage::cp1252}},
};
}  // namespace

std::optional<std::string> decode_legacy_name(std::string_view raw, CodePage page) {
    if (!code_page_info(page).double_byte) return decode_code_page(raw, page);
    std::string bytes(raw);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (!is_lead_byte(static_cast<unsigned char>(bytes[at]), page) || at + 1 >= bytes.size())
            continue;
        if (bytes[at + 1] == '/') bytes[at + 1] = '\\';
        ++at;
    }
    return decode_code_page(bytes, page);
}

CodePage choose_legacy_code_page(const std::vector<std::string>& legacy_names,
                                 const std::vector<CodePage>& system_pages) {
    if (legacy_names.empty()) return CodePage::cp437;
    std::optional<CodePage> detected;
    for (const CodePage page : detected_code_pages(legacy_names)) {
        if (reads_cleanly(legacy_names, page)) {
            detected = page;
            break;
        }
    }
    if (detected &&
        std::find(system_pages.begin(), system_pages.end(), *detected) != system_pages.end())
        return *detected;
    for (const CodePage page : system_pages) {
        if (!reads_cleanly(legacy_names, page)) continue;
        // A double-byte page that reads every name is all but certain; a
        // single-byte one (437 on most systems) reads nearly any bytes as
        // some letters, so a clean reading the detector found goes first.
        if (code_page_info(page).double_byte || !detected) return page;
        break;
    }
    if (detected) return *detected;
    // Names too few or too short for the detector: the two DOS Western
    // pages share their accented letters and differ where 437 has box
    // drawing and Greek and 850 has more capitals.
    const std::optional<Reading> dos_us = read_names(legacy_names, CodePage::cp437);
    const std::optional<Reading> dos_western = read_names(legacy_names, CodePage::cp850);
    const auto score = [](const Reading& reading) {
        return static_cast<long long>(reading.fitting) - static_cast<long long>(reading.odd);
    };
    if (dos_us && dos_western && score(*dos_western) > score(*dos_us)) return CodePage::cp850;
    return CodePage::cp437;
}

std::vector<CodePage> legacy_code_pages_of_locale(std::string_view locale, NameOrigin origin) {
    std::vector<CodePage> pages;
    const auto add = [&](CodePage page) {
        if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    };
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const std::string_view territory = locale.find('_') == std::string_view::npos
                                           ? std::string_view()
                                           : locale.substr(locale.find('_') + 1, 2);
    if (origin == NameOrigin::unix) {
        const std::size_t dot = locale.find('.');
        if (dot != std::string_view::npos) {
            std::string charset;
            for (const char c : locale.substr(dot + 1, locale.find('@', dot) - dot - 1))
                if (c != '-' && c != '_')
                    charset += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (const LocaleCharset& known : LOCALE_CHARSETS)
                if (charset == known.name) add(known.page);
        }
    }
    for (const LanguagePages& known : LANGUAGE_PAGES) {
        if (language != known.language) continue;
        if (!known.territories.empty() &&
            known.territories.find(territory) == std::string_view::npos)
            continue;
        for (const CodePage page : origin == NameOrigin::unix ? known.unix_pages : known.dos_pages)
            if (page != CodePage::cp437) add(page);
        break;
    }
    return pages;
}

std::vector<CodePage> system_legacy_code_pages([[maybe_unused]] NameOrigin origin) {
#ifdef _WIN32
    std::vector<CodePage> pages;
    for (const UINT number : {GetOEMCP(), GetACP()})
        if (const std::optional<CodePage> page = code_page_numbered(number);
            page && std::find(pages.begin(), pages.end(), *page) == pages.end())
            pages.push_back(*page);
    return pages;
#else
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return legacy_code_pages_of_locale(value, origin);
    return {};
#endif
}

bool reads_oddly_as_utf8(std::string_view name) {
    bool odd = false;
    for_each_code_point(name, [&](std::uint32_t c) {
        if (c < 0x80) {
            odd = odd || c < 0x20 || c == 0x7F;
        } else if (!is_letter(c) && !is_name_mark(c)) {
            odd = true;
        }
    });
    return odd;
}

namespace {

// A valid UTF-8 name of an archive with legacy names in `page`, taken as
// legacy bytes rather than UTF-8 (see reads_oddly_as_utf8).
bool legacy_after_all(std::string_view raw, CodePage page) {
    return reads_oddly_as_utf8(raw) && reads_cleanly({std::string(raw)}, page);
}

}  // namespace

LegacyNameDecoder::LegacyNameDecoder(const std::vector<std::string>& legacy_names,
                                     const std::vector<CodePage>& system_pages)
    : _page(choose_legacy_code_page(legacy_names, system_pages)),
      _has_legacy(!legacy_names.empty()) {}

std::string LegacyNameDecoder::decode(std::string_view raw) const {
    if (is_valid_utf8(raw) && !(_has_legacy && legacy_after_all(raw, _page)))
        return std::string(raw);
    if (std::optional<std::string> text = decode_legacy_name(raw, _page)) return *text;
    return *decode_code_page(raw, CodePage::cp437);
}

}  // namespace ok

namespace ok {

StreamedNameDecoder::StreamedNameDecoder(std::vector<std::string> surveyed,
                                         std::vector<CodePage> system_pages)
    : _legacy(std::move(surveyed)), _system_pages(std::move(system_pages)) {
    _judge_surveyed();
}

StreamedNameDecoder StreamedNameDecoder::surveyed_when_needed(
    std::function<std::vector<std::string>()> survey, std::vector<CodePage> system_pages) {
    StreamedNameDecoder decoder({}, std::move(system_pages));
    decoder._survey = std::move(survey);
    return decoder;
}

void StreamedNameDecoder::_judge_surveyed() {
    if (!_legacy.empty()) _page = choose_legacy_code_page(_legacy, _system_pages);
}

std::string StreamedNameDecoder::decode(std::string_view raw) {
    if (_survey) {
        const bool plain = std::all_of(raw.begin(), raw.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
        });
        if (plain) return std::string(raw);
        _legacy = std::exchange(_survey, nullptr)();
        _judge_surveyed();
    }
    if (is_valid_utf8(raw) && !(_page && legacy_after_all(raw, *_page))) return std::string(raw);
    // (a bound on the names kept, for an archive of a million odd names)
    constexpr std::size_t MOST_JUDGED = 1000;
    if (!_page || (!reads_cleanly({std::string(raw)}, *_page) && _legacy.size() < MOST_JUDGED)) {
        _legacy.emplace_back(raw);
        _page = choose_legacy_code_page(_legacy, _system_pages);
    }
    if (std::optional<std::string> text = decode_legacy_name(raw, *_page)) return *text;
    return *decode_code_page(raw, CodePage::cp437);
}

}  // namespace ok
