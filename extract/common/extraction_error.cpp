#include "common/extraction_error.h"

#include <cstdio>
#include <iterator>

namespace ok {
namespace {

std::string hex_escape(const char* format, unsigned value) {
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The length of the UTF-8 sequence at `at` when it is a C1 control or a
// bidirectional formatting character (U+202A–U+202E, U+2066–U+2069), with
// its code point; 0 otherwise.
std::size_t invisible_at(std::string_view text, std::size_t at, unsigned& code_point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (at + 1 < text.size() && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
        code_point = byte(1);
        return 2;
    }
    if (at + 2 < text.size() && byte(0) == 0xE2) {
        code_point = 0x2000u | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        if ((byte(1) == 0x80 && code_point >= 0x202A && code_point <= 0x202E) ||
            (byte(1) == 0x81 && code_point >= 0x2066 && code_point <= 0x2069))
            return 3;
    }
    return 0;
}

}  // namespace

std::string shown_name(std::string_view name) { return "'" + escaped_name(name) + "'"; }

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
