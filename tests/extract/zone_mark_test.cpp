// How a Zone.Identifier stream is read and written: the rules hold on every
// platform, though only Windows has the streams.

#include "writing/zone_mark.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace ok {
namespace {

// One row of the table: the raw bytes of a stream and the mark that reading them must give. The
// text is a std::string, not a C string, because one row holds NUL bytes that would cut a C string
// short.
struct StreamCase {
    const char* label;
    std::string text;
    ZoneMark mark;
};

// gtest finds this by argument lookup and prints the label when a row fails, in place of the bytes
// of the whole struct.
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.label; }

class ZoneStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(ZoneStreams, GiveTheirMark) {
    EXPECT_EQ(zone_mark_from_stream(GetParam().text), GetParam().mark);
}

// The host part comes on top of a full limit's worth of 'a', so the URL is 13 bytes over
// MOST_ZONE_URL_BYTES and must be dropped while the zone beside it is kept.
const std::string LONG_URL = "https://host/" + std::string(MOST_ZONE_URL_BYTES, 'a');
// A stream past the size read: what lies beyond is not seen.
const std::string PADDING(MOST_ZONE_STREAM_BYTES, ';');

// Zones 0 to 4 are the accepted range: 5, -1 and "3x" all fall back to zone 3, and the fallback
// drops a URL even if that is well-formed. A bad URL works the other way round: it alone is left
// out and the zone stands. In the oversized rows the padding by itself fills the limit, so the
// line after it is never reached: a ZoneId before it counts, one after it does not.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoneStreams,
    ::testing::Values(
        StreamCase{"this computer", "[ZoneTransfer]\r\nZoneId=0\r\n", {0, "", ""}},
        StreamCase{"intranet", "[ZoneTransfer]\r\nZoneId=1\r\n", {1, "", ""}},
        StreamCase{"trusted", "[ZoneTransfer]\r\nZoneId=2\r\n", {2, "", ""}},
        StreamCase{"internet, as a browser writes it",
                   "[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=https://example.org/"
                   "page\r\nHostUrl=https://example.org/a.zip\r\n",
                   {3, "https://example.org/page", "https://example.org/a.zip"}},
        StreamCase{"restricted",
                   "[ZoneTransfer]\r\nZoneId=4\r\nHostUrl=about:internet\r\n",
                   {4, "", "about:internet"}},
        StreamCase{"LF lines, other letter case, blanks",
                   "[zonetransfer]\n  zoneid = 2 \nhosturl= https://h/x \n",
                   {2, "", "https://h/x"}},
        StreamCase{"a byte order mark", "\xEF\xBB\xBF[ZoneTransfer]\r\nZoneId=1\r\n", {1, "", ""}},
        StreamCase{"other sections first",
                   "[Other]\r\nZoneId=0\r\n[ZoneTransfer]\r\nZoneId=4\r\n",
                   {4, "", ""}},
        StreamCase{"the first section and key count",
                   "[ZoneTransfer]\r\nZoneId=1\r\nZoneId=4\r\n[ZoneTransfer]\r\nZoneId=0\r\n",
                   {1, "", ""}},
        // Whatever names no zone still came from elsewhere: the Internet zone, no URLs.
        StreamCase{"empty", "", {3, "", ""}}, StreamCase{"no section", "ZoneId=0\r\n", {3, "", ""}},
        StreamCase{"no zone", "[ZoneTransfer]\r\nHostUrl=https://h/x\r\n", {3, "", ""}},
        StreamCase{"zone out of range",
                   "[ZoneTransfer]\r\nZoneId=5\r\nHostUrl=https://h/x\r\n",
                   {3, "", ""}},
        StreamCase{"zone negative", "[ZoneTransfer]\r\nZoneId=-1\r\n", {3, "", ""}},
        StreamCase{"zone not a number", "[ZoneTransfer]\r\nZoneId=3x\r\n", {3, "", ""}},
        StreamCase{
            "binary garbage", std::string("\0\xff\xfe[Zone\0Transfer]\r\n", 20), {3, "", ""}},
        StreamCase{"a URL too long, or with a control character, is left out",
                   "[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=" + LONG_URL +
                       "\r\nHostUrl=https://h/\x01x\r\n",
                   {3, "", ""}},
        StreamCase{"oversized: read up to the limit",
                   "[ZoneTransfer]\r\nZoneId=2\r\n" + PADDING + "\r\nHostUrl=https://h/x\r\n",
                   {2, "", ""}},
        StreamCase{"oversized: the zone beyond the limit",
                   "[ZoneTransfer]\r\n" + PADDING + "\r\nZoneId=0\r\n",
                   {3, "", ""}}),
    [](const auto& test) {
        // gtest accepts only letters, digits and underscores in a parameter's name, and the names
        // must differ. "no zone" becomes "no_zone", so two labels that differ in punctuation alone
        // would clash.
        std::string name;
        // The cast matters because isalnum is undefined for a negative char other than EOF.
        for (const char c : std::string(test.param.label))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ZoneStreamText, IsWrittenAsWindowsWritesItAndReadsBack) {
    const ZoneMark mark{3, "https://example.org/page", "https://example.org/a.zip"};
    EXPECT_EQ(zone_stream_text(mark),
              "[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=https://example.org/"
              "page\r\nHostUrl=https://example.org/a.zip\r\n");
    // Empty URLs get no line at all, rather than a key with nothing after it.
    EXPECT_EQ(zone_stream_text({4, "", ""}), "[ZoneTransfer]\r\nZoneId=4\r\n");
    // Writing and reading must be inverse for each accepted zone. The referrer is set for zones 1
    // and 3 and empty for 0, 2 and 4, so both shapes of the text are read back.
    for (int zone = 0; zone <= 4; ++zone) {
        const ZoneMark each{zone, zone % 2 ? "https://r/" : "", "https://h/"};
        EXPECT_EQ(zone_mark_from_stream(zone_stream_text(each)), each);
    }
}

// The higher zone number wins whichever side it stands on, and the winner is expected whole:
// restricted keeps its empty URLs and takes none from the internet mark it beat.
TEST(ZoneMarkOfParts, TheStricterWins) {
    const ZoneMark internet{3, "", "https://h/a.7z.001"}, restricted{4, "", ""},
        intranet{1, "", ""};
    EXPECT_EQ(stricter(internet, restricted), restricted);
    EXPECT_EQ(stricter(restricted, internet), restricted);
    EXPECT_EQ(stricter(intranet, internet), internet);
    EXPECT_EQ(stricter(internet, internet), internet);
}

}  // namespace
}  // namespace ok
