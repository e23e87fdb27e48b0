#include "readers/libarchive/stored_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ok {
namespace {

TEST(StoredName, DecodesUtf8AsIsAndAnythingElseAsCodePage437) {
    EXPECT_EQ(decode_stored_name("plain.txt"), "plain.txt");
    EXPECT_EQ(decode_stored_name("na\xC3\xAFve.txt"), "na\xC3\xAFve.txt");
    EXPECT_EQ(decode_stored_name("caf\x82.txt"), "caf\xC3\xA9.txt");
}

struct WidenedCase {
    const char* label;
    std::wstring wide;
    std::optional<std::string> expected;
};

void PrintTo(const WidenedCase& c, std::ostream* out) { *out << c.label; }

class WidenedName : public ::testing::TestWithParam<WidenedCase> {};

TEST_P(WidenedName, RecoversRawBytesOnly) {
    EXPECT_EQ(decode_widened_name(GetParam().wide), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WidenedName,
    ::testing::Values(WidenedCase{"ascii", L"plain.txt", std::nullopt},
                      WidenedCase{"latin1_text", L"caf\u00E9.txt", std::nullopt},
                      WidenedCase{"beyond_latin1", L"\u65E5\u672C.txt", std::nullopt},
                      // The UTF-8 bytes of "テスト.txt", widened one by one.
                      WidenedCase{"utf8_bytes",
                                  L"\u00E3\u0083\u0086\u00E3\u0082\u00B9\u00E3\u0083\u0088.txt",
                                  "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88.txt"},
                      // "café.txt" in code page 437, widened: 0x82 is a C1 control.
                      WidenedCase{"cp437_bytes", L"caf\u0082.txt", "caf\xC3\xA9.txt"}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace ok
