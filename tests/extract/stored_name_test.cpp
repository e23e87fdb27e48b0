/*
 * Checks two ways of getting a member's name out of what an archive stored. decode_stored_name
 * turns bytes into UTF-8; widened_bytes gets back bytes that were widened one by one into a wide
 * string, or returns nullopt. Its optional second argument says that the format stores bytes.
 */
#include "readers/names/stored_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ok {
namespace {

TEST(StoredName, DecodesUtf8AsIsAndAnythingElseAsCodePage437) {
    EXPECT_EQ(decode_stored_name("plain.txt"), "plain.txt");
    EXPECT_EQ(decode_stored_name("na\xC3\xAFve.txt"), "na\xC3\xAFve.txt");
    // A lone 0x82 is no valid UTF-8; in code page 437 it is é, which is C3 A9 in UTF-8.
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
    EXPECT_EQ(widened_bytes(GetParam().wide), GetParam().expected);
}

TEST(WidenedNameOfAFormatOfBytes, IsAlwaysItsBytes) {
    // KOI8-R "тест" widened: Latin-1 letters, bytes all the same.
    EXPECT_EQ(widened_bytes(L"\u00D4\u00C5\u00D3\u00D4", true), "\xD4\xC5\xD3\xD4");
    // Without the flag, these could be real Latin-1 letters. The table's samples that do yield
    // bytes each hold a character from 0x80 to 0x9F.
    EXPECT_EQ(widened_bytes(L"\u00D4\u00C5\u00D3\u00D4"), std::nullopt);
    // U+65E5 does not fit in one byte, so the flag cannot help.
    EXPECT_EQ(widened_bytes(L"\u65E5.txt", true), std::nullopt);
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
                      WidenedCase{"cp437_bytes", L"caf\u0082.txt", "caf\x82.txt"}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace ok
