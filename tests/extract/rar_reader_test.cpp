// What our RAR reader adds to UnRAR's: a bound on the memory a member's
// dictionary takes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extraction_sandbox.h"
#include "rar5_builder.h"

namespace ok {
namespace {

class RarReader : public ::testing::Test, public testing::ExtractionSandbox {};

// A solid stream keeps its whole declared window: one of 4 GiB is refused
// before any of it is taken, naming the member. Outside a solid stream the
// window never exceeds the member, whatever its header declares.
TEST_F(RarReader, DictionariesAboveTheBoundAreRefusedInSolidStreamsOnly) {
    const auto solid = testing::Rar5Builder()
                           .solid_with_dictionary(15)  // 128 KiB << 15: 4 GiB
                           .file("small.txt", "tiny")
                           .bytes();
    EXPECT_EQ(extract(solid, ".rar"),
              "Cannot extract 'small.txt': it was compressed with a dictionary of 4096 MiB, more "
              "than the 1024 MiB this program allows.");
    EXPECT_FALSE(std::filesystem::exists(dest / "small.txt"));

    const auto within = testing::Rar5Builder().solid_with_dictionary(13).file("a.txt", "1").bytes();
    EXPECT_EQ(extract(within, ".rar"), "");
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "1");
}

}  // namespace
}  // namespace ok
