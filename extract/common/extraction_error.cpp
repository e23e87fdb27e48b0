#include "common/extraction_error.h"

#include <cstdio>
#include <iterator>

#include "common/utf8_path.h"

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

ExtractionError as_test_failure(const ExtractionError& failure) {
    const std::string_view text = failure.what();
    if (!failure.failed_members().empty()) {
        std::vector<std::string> lines;
        for (const std::string& line : failure.failed_members())
            lines.push_back(as_test_failure(ExtractionError(line)).what());
        std::string told(text);
        constexpr std::string_view EXTRACTED = " could be extracted:";
        if (const std::size_t at = told.find(EXTRACTED); at != std::string::npos)
            told.replace(at, EXTRACTED.size(), " passed the test:");
        return ExtractionError(told, failure.kind(), std::move(lines));
    }
    constexpr std::string_view EXTRACTING = "Cannot extract '";
    const std::size_t name_end = text.find("': ", EXTRACTING.size());
    if (!text.starts_with(EXTRACTING) || name_end == std::string_view::npos) return failure;
    return ExtractionError(
        "Testing '" + std::string(text.substr(EXTRACTING.size(), name_end - EXTRACTING.size())) +
            "' failed: " + std::string(text.substr(name_end + 3)),
        failure.kind());
}

std::string escaped_file_name(std::string_view path) {
    return escaped_name(utf8_from_path(path_from_utf8(path).filename()));
}

ExtractionError cut_short(std::string_view name, std::uint64_t have, std::uint64_t stated) {
    // (Sizes rounded alike would read as if nothing were missing.)
    const std::string how_much =
        shown_size(have) == shown_size(stated)
            ? "its last " + shown_size(stated - have) + " are missing"
            : shown_size(have) + " of its " + shown_size(stated) + " are there";
    return ExtractionError(
        cannot_extract(name, "the archive ends before its data does (" + how_much + ")."),
        ExtractionError::Kind::cut_short);
}

std::string shown_size(std::uint64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    static constexpr const char* UNITS[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < std::size(UNITS)) {
        value /= 1024.0;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, value < 10.0 ? "%.1f %s" : "%.0f %s", value, UNITS[unit]);
    return text;
}

}  // namespace ok
