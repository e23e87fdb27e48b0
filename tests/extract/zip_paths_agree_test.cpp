// ZIP archives take one of two reading paths (our own for plain archives,
// libarchive for those with encryption or unusual methods). A hostile member
// must get the same verdict on both.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extraction_sandbox.h"
#include "off_our_zip_path.h"
#include "raw_zip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// One row of the table. The member is added by a function, not stored as name and bytes, so a row
// can also falsify a header field such as the checksum.
struct HostileMember {
    const char* label;
    std::function<void(testing::RawZipBuilder&)> add;
    const char* failure;     // what the text must hold
    // Empty when there is no such file to look for; the test then skips the check, since joining
    // "" to the destination would name the folder itself, which exists.
    const char* never_made;  // a file that must not appear
};

void PrintTo(const HostileMember& row, std::ostream* out) { *out << row.label; }

// The CRC-32 of no bytes is 0, so 0x1234 cannot match. The NUL name needs its length, 8 + 1 + 4 =
// 13, or the string would end at "evil.exe", the very name a truncating reader would write. The
// last name goes down one folder and up two, landing beside the destination.
const HostileMember HOSTILE_MEMBERS[] = {
    {"empty_member_with_a_checksum",
     [](testing::RawZipBuilder& zip) { zip.file("empty.txt", "").stating_crc(0x1234); },
     "Cannot extract 'empty.txt': the data is damaged", ""},
    {"legacy_name_with_a_nul",
     [](testing::RawZipBuilder& zip) { zip.file(std::string("evil.exe\0.txt", 13), "MZ"); },
     "Refused to extract 'evil.exe\\x00.txt': it contains a NUL character", "evil.exe"},
    {"name_with_line_breaks_and_escapes",
     [](testing::RawZipBuilder& zip) { zip.file("a\nDone\x1B[2J/../../x.txt", "x"); },
     "Refused to extract 'a\\nDone\\x1B[2J/../../x.txt'", "x.txt"},
};

class BothZipPaths : public ::testing::Test,
                     public testing::ExtractionSandbox,
                     public ::testing::WithParamInterface<std::tuple<bool, HostileMember>> {};

TEST_P(BothZipPaths, GiveTheSameVerdict) {
    const auto& [through_libarchive, member] = GetParam();
    testing::RawZipBuilder zip;
    zip.file("before.txt", "kept");
    member.add(zip);
    // Both runs start from the same builder output, so a differing verdict comes from the reading
    // path.
    const std::string bytes =
        through_libarchive ? testing::off_our_zip_path(zip.bytes()) : zip.bytes();
    EXPECT_THAT(extract(bytes, ".zip"), HasSubstr(member.failure));
    // The member before the bad one must survive the failure.
    EXPECT_EQ(testing::read_bytes(dest / "before.txt"), "kept");
    if (*member.never_made != '\0') {
        EXPECT_FALSE(fs::exists(dest / member.never_made));
    }
    // Catches what climbed out, which the check inside the destination cannot see.
    EXPECT_THAT(escaped(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, BothZipPaths,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::ValuesIn(HOSTILE_MEMBERS)),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // labels must keep to them.
                             return std::string(std::get<0>(test.param) ? "libarchive_"
                                                                        : "fast_path_") +
                                    std::get<1>(test.param).label;
                         });

}  // namespace
}  // namespace ok
