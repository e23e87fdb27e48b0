#include "readers/zip/legacy_names.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

#include "common/utf8_validation.h"
#include "readers/zip/charset_detector.h"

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
};

bool is_lead_byte(unsigned char byte, CodePage page) {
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
                                 std::optional<CodePage> system_first) {
    if (legacy_names.empty()) return CodePage::cp437;
    std::optional<CodePage> detected;
    for (const CodePage page : detected_code_pages(legacy_names)) {
        if (reads_cleanly(legacy_names, page)) {
            detected = page;
            break;
        }
    }
    if (system_first && reads_cleanly(legacy_names, *system_first)) {
        // A double-byte page that reads every name is all but certain; a
        // single-byte one (437 on most systems) reads nearly any bytes as
        // some letters, so a clean reading the detector found goes first.
        if (code_page_info(*system_first).double_byte || !detected) return *system_first;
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

std::optional<CodePage> system_legacy_code_page() {
#ifdef _WIN32
    return code_page_numbered(GetOEMCP());
#else
    return std::nullopt;
#endif
}

LegacyNameDecoder::LegacyNameDecoder(const std::vector<std::string>& legacy_names)
    : _page(choose_legacy_code_page(legacy_names, system_legacy_code_page())) {}

std::string LegacyNameDecoder::decode(std::string_view raw) const {
    if (is_valid_utf8(raw)) return std::string(raw);
    if (std::optional<std::string> text = decode_legacy_name(raw, _page)) return *text;
    return *decode_code_page(raw, CodePage::cp437);
}

}  // namespace ok
