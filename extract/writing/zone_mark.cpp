/*
 * Turns the text of a zone stream into a ZoneMark and back. The parser walks the text line by
 * line, remembers whether it is inside the section that counts, and judges the collected values
 * only at the end. Doubtful input is not an error: it falls back to the default mark or loses a
 * URL.
 */
#include "writing/zone_mark.h"

#include <algorithm>
#include <optional>

namespace ok {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

// Exactly one digit is taken: "3" gives 3, while "03", "5" and an empty value give nothing.
std::optional<int> zone_of(std::string_view value) {
    if (value.size() != 1 || value[0] < '0' || value[0] > '4') return std::nullopt;
    return value[0] - '0';
}

bool copyable_url(std::string_view value) {
    return value.size() <= MOST_ZONE_URL_BYTES &&
           std::none_of(value.begin(), value.end(), [](char c) {
               // Without the cast, bytes from 0x80 up could be negative where char is signed, and
               // UTF-8 URLs would be turned down as control characters.
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f;
           });
}

}  // namespace

ZoneMark zone_mark_from_stream(std::string_view text) {
    if (text.size() > MOST_ZONE_STREAM_BYTES) text = text.substr(0, MOST_ZONE_STREAM_BYTES);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::optional<int> zone;
    std::optional<std::string> referrer, host;
    bool in_zone_transfer = false, zone_transfer_seen = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trimmed(line);
        if (line.starts_with('[') && line.ends_with(']')) {
            // Only the first [ZoneTransfer] section counts.
            const bool zone_transfer =
                same_name(trimmed(line.substr(1, line.size() - 2)), "ZoneTransfer");
            // Any other section header, or a second [ZoneTransfer], switches collecting off.
            in_zone_transfer = zone_transfer && !zone_transfer_seen;
            zone_transfer_seen |= zone_transfer;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!in_zone_transfer || equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (same_name(key, "ZoneId") && !zone) {
            // An invalid first ZoneId is stored as -1, so it still counts as the first: "ZoneId=9"
            // followed by "ZoneId=2" ends as the default Internet mark, not as zone 2.
            zone = zone_of(value).value_or(-1);
        } else if (same_name(key, "ReferrerUrl") && !referrer) {
            referrer = std::string(value);
        } else if (same_name(key, "HostUrl") && !host) {
            host = std::string(value);
        }
    }
    if (!zone || *zone < 0) return ZoneMark{};
    ZoneMark mark{*zone, "", ""};
    // A URL that cannot be copied is dropped alone; the zone stays.
    if (referrer && copyable_url(*referrer)) mark.referrer_url = *referrer;
    if (host && copyable_url(*host)) mark.host_url = *host;
    return mark;
}

std::string zone_stream_text(const ZoneMark& mark) {
    std::string text = "[ZoneTransfer]\r\nZoneId=" + std::to_string(mark.zone) + "\r\n";
    if (!mark.referrer_url.empty()) text += "ReferrerUrl=" + mark.referrer_url + "\r\n";
    if (!mark.host_url.empty()) text += "HostUrl=" + mark.host_url + "\r\n";
    return text;
}

// On equal zones `a` wins. The result refers to an argument, so it must not outlive it.
const ZoneMark& stricter(const ZoneMark& a, const ZoneMark& b) { return b.zone > a.zone ? b : a; }

}  // namespace ok
