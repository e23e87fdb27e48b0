#include "common/extraction_error.h"

#include <cstdio>
#include <iterator>

#include "common/utf8_path.h"
#include "common/words.h"

namespace ok {
namespace {

std::string hex_escape(const char* format, unsigned value) {
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Characters that print nothing or move the text around them: C1
// controls, the bidirectional marks, embeddings, overrides and isolates,
// the zero-width ones (and the byte-order mark), and the line and paragraph
// separators some readers break a line at.
bool is_invisible(unsigned code_point) {
    return (code_point >= 0x80 && code_point <= 0x9F) || code_point == 0x061C ||
           (code_point >= 0x200B && code_point <= 0x200F) ||
           (code_point >= 0x2028 && code_point <= 0x202E) ||
           (code_point >= 0x2060 && code_point <= 0x2064) ||
           (code_point >= 0x2066 && code_point <= 0x206F) || code_point == 0xFEFF;
}

// The length of the UTF-8 sequence at `at` when it encodes an invisible
// character (above), with its code point; 0 otherwise.
std::size_t invisible_at(std::string_view text, std::size_t at, unsigned& code_point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned lead = byte(0);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    unsigned value = lead & (length == 2 ? 0x1Fu : 0x0Fu);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    if (length == 3 && value < 0x800) return 0;  // (an overlong form is not that character)
    if (!is_invisible(value)) return 0;
    code_point = value;
    return length;
}

}  // namespace

namespace {

// A name past this many bytes is shown by its two ends: a message stays
// readable, and its start and end tell the name apart.
constexpr std::size_t MOST_SHOWN = 300;
constexpr std::size_t END_SHOWN = 140;

// `at` moved back to the start of the UTF-8 sequence it falls in.
std::size_t character_start(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

}  // namespace

std::string shown_name(std::string_view name) {
    const std::string escaped = escaped_name(name);
    if (escaped.size() <= MOST_SHOWN) return "'" + escaped + "'";
    const std::string_view text(escaped);
    const std::size_t head = character_start(text, END_SHOWN);
    const std::size_t tail = character_start(text, text.size() - END_SHOWN);
    return "'" + std::string(text.substr(0, head)) + "\xE2\x80\xA6" +
           std::string(text.substr(tail)) + "'";
}

std::string escaped_name(std::string_view name) {
    std::string shown;
    for (std::size_t at = 0; at < name.size();) {
        const auto c = static_cast<unsigned char>(name[at]);
        unsigned code_point = 0;
        if (const std::size_t length = invisible_at(name, at, code_point)) {
            shown += hex_escape(code_point < 0x100 ? "\\x%02X" : "\\u%04X", code_point);
            at += length;
            continue;
        }
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            shown += hex_escape("\\x%02X", c);
        } else {
            shown += static_cast<char>(c);
        }
        ++at;
    }
    return shown;
}

namespace {

std::string refusal_sentence(const std::string& name, const std::string& why) {
    //: %1 is the member's name in quotes, %2 why it was refused.
    return fill_in(OK_WORDS("Extraction", "Refused to extract %1: %2."), shown_name(name), why);
}

std::string told_about(const ExtractionError::AboutMember& about) {
    using Wording = ExtractionError::AboutMember::Wording;
    switch (about.wording) {
        case Wording::refused:
            return refusal_sentence(about.name, about.why) + " " + nothing_written_outside();
        case Wording::tested:
            //: %1 is the member's name in quotes, %2 why its test failed.
            return fill_in(OK_WORDS("Extraction", "Testing %1 failed: %2"), shown_name(about.name),
                           about.why);
        case Wording::cannot_extract:
            break;
    }
    return cannot_extract(about.name, about.why);
}

}  // namespace

ExtractionError::ExtractionError(AboutMember about, Kind kind)
    : std::runtime_error(told_about(about)), _kind(kind), _member(std::move(about)) {}

ExtractionStopped::ExtractionStopped()
    : _text(OK_WORDS("Extraction", "The extraction was stopped.")) {}

std::string cannot_extract(std::string_view name, std::string_view why) {
    //: %1 is the member's name in quotes, %2 why it failed.
    return fill_in(OK_WORDS("Extraction", "Cannot extract %1: %2"), shown_name(name), why);
}

std::string nothing_written_outside() {
    return OK_WORDS("Extraction", "Nothing is written outside the destination folder.");
}

ExtractionError as_test_failure(const ExtractionError& failure) {
    using Wording = ExtractionError::AboutMember::Wording;
    const auto& about = failure.member();
    if (!about || about->wording != Wording::cannot_extract) return failure;
    ExtractionError::AboutMember tested = *about;
    tested.wording = Wording::tested;
    return ExtractionError(std::move(tested), failure.kind());
}

std::string listed_failure(const ExtractionError& failure) {
    const auto& about = failure.member();
    if (!about) return failure.what();
    if (about->wording == ExtractionError::AboutMember::Wording::refused)
        return refusal_sentence(about->name, about->why);
    //: A line of the list of members that failed: the member's name in quotes, then why.
    return fill_in(OK_WORDS("Extraction", "%1: %2"), shown_name(about->name), about->why);
}

ExtractionError archive_unreadable(const std::string& previous, std::string_view why,
                                   ExtractionError::Kind kind) {
    if (previous.empty())
        return ExtractionError(
            fill_in(OK_WORDS("Extraction", "The archive cannot be read: %1"), why), kind);
    //: %1 is the last member read whole, in quotes; %2 says what is wrong.
    return ExtractionError(fill_in(OK_WORDS("Extraction", "The archive is damaged after %1: %2"),
                                   shown_name(previous), why),
                           kind);
}

std::string damaged_data() { return translated("Extraction", DAMAGED_DATA); }

std::string wrong_password_or_damaged() {
    return OK_WORDS("Extraction", "wrong password or damaged data.");
}

std::string ends_early() { return translated("Extraction", ENDS_EARLY); }

std::string archive_ends_early() {
    return OK_WORDS("Extraction", "The archive ends before its data does: the file is incomplete.");
}

std::string escaped_file_name(std::string_view path) {
    return escaped_name(utf8_from_path(path_from_utf8(path).filename()));
}

ExtractionError cut_short(std::string_view name, std::uint64_t have, std::uint64_t stated) {
    // (Sizes rounded alike would read as if nothing were missing.)
    const std::string why =
        shown_size(have) == shown_size(stated)
            ? fill_in(OK_WORDS("Extraction",
                               "the archive ends before its data does (its last %1 are "
                               "missing)."),
                      shown_size(stated - have))
            //: %1 and %2 are sizes: what of the member is there, of its whole size.
            : fill_in(OK_WORDS("Extraction",
                               "the archive ends before its data does (%1 of its %2 are "
                               "there)."),
                      shown_size(have), shown_size(stated));
    return member_error(name, why, ExtractionError::Kind::cut_short);
}

std::string shown_size(std::uint64_t bytes) {
    if (bytes < 1024) return counted(OK_PLURAL("Sizes", "%n bytes", "%n byte"), bytes);
    static constexpr const char* UNITS[] = {
        OK_MARKED("Sizes", "%1 KiB"), OK_MARKED("Sizes", "%1 MiB"), OK_MARKED("Sizes", "%1 GiB"),
        OK_MARKED("Sizes", "%1 TiB"), OK_MARKED("Sizes", "%1 PiB"), OK_MARKED("Sizes", "%1 EiB")};
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < std::size(UNITS)) {
        value /= 1024.0;
        ++unit;
    }
    return fill_in(translated("Sizes", UNITS[unit]), shown_number(value, value < 10.0 ? 1 : 0));
}

}  // namespace ok
