#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ok {

// The mark Windows puts on a downloaded file (its Zone.Identifier stream):
// Office opens marked documents in Protected View, SmartScreen checks marked
// programs. An extraction copies the archive's mark onto every file it
// writes, so that a download's contents stay marked as from the web.
struct ZoneMark {
    // 0 this computer, 1 local intranet, 2 trusted sites, 3 Internet, 4 restricted sites.
    int zone = INTERNET_ZONE;
    std::string referrer_url;  // "" when absent
    std::string host_url;      // "" when absent

    static constexpr int INTERNET_ZONE = 3;
    bool operator==(const ZoneMark&) const = default;
};

// A mark's stream is read up to this size; real ones hold a few hundred
// bytes (two URLs at most).
inline constexpr std::size_t MOST_ZONE_STREAM_BYTES = 64 * 1024;
// A URL longer than this, or holding a control character, is not copied.
inline constexpr std::size_t MOST_ZONE_URL_BYTES = 4096;

// The mark a Zone.Identifier stream's text gives: its [ZoneTransfer]
// section's ZoneId, ReferrerUrl and HostUrl (lines ending in CRLF or LF,
// names in any letter case, the first of each kept). A stream that names no
// zone of 0 to 4 still says that the file came from elsewhere: it is taken
// as the Internet zone, without URLs.
ZoneMark zone_mark_from_stream(std::string_view text);

// The stream text for `mark`, as Windows writes it (CRLF lines).
std::string zone_stream_text(const ZoneMark& mark);

// Of two marks, the one that restricts more (the higher zone): the mark of
// an archive split into parts.
const ZoneMark& stricter(const ZoneMark& a, const ZoneMark& b);

}  // namespace ok
