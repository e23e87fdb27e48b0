// End records that lie about the central directory, as self-extractor stubs
// and careless tools leave them: mended when an intact directory stands at
// the corrected place, on the fast path and on libarchive's alike.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extraction_sandbox.h"
#include "random_access_file.h"
#include "raw_zip_builder.h"
#include "zip_directory.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::RawZipBuilder;
using testing::RawZipLayout;

struct EndRecordCase {
    const char* label;
    RawZipLayout layout;
};

void PrintTo(const EndRecordCase& row, std::ostream* out) { *out << row.label; }

const EndRecordCase MENDED_CASES[] = {
    {"self_extractor_stub", {std::string("MZ") + std::string(3000, '\x90'), 0, 0}},
    {"directory_size_too_small", {"", -10, 0}},
    {"directory_size_too_large", {"", 40, 0}},
    {"directory_offset_off", {"", 0, 7}},
};

class MendedEndRecords : public ::testing::TestWithParam<std::tuple<bool, EndRecordCase>>,
                         public testing::ExtractionSandbox {};

TEST_P(MendedEndRecords, OpenLikeAnIntactArchive) {
    const auto& [plain, row] = GetParam();
    RawZipBuilder builder;
    builder.file("a.txt", "alpha").file("docs/b.txt", "beta");
    if (!plain) builder.symlink("link", "a.txt");  // libarchive reads this one
    EXPECT_EQ(extract(builder.bytes(row.layout), ".zip"), "");
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "alpha");
    EXPECT_EQ(testing::read_bytes(dest / "docs" / "b.txt"), "beta");

    const RandomAccessFile file(archive);
    const std::optional<ZipDirectory> directory = read_zip_directory(file);
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->members.size(), plain ? 2u : 3u);
    EXPECT_EQ(directory->members[1].local_header_offset, row.layout.prefix.size() + 30 + 5 + 5);
}

INSTANTIATE_TEST_SUITE_P(Table, MendedEndRecords,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(MENDED_CASES)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param) ? "fast_" : "libarchive_") +
                                    std::get<1>(row.param).label;
                         });

TEST(UnmendableEndRecords, FailClearlyAndWriteNothing) {
    testing::ExtractionSandbox sandbox;
    // Neither the stated place nor the corrected one holds a directory, and
    // the local headers are gone too: nothing to read.
    std::string zip = RawZipBuilder().file("a.txt", "alpha").bytes({"", 40, 7});
    zip.replace(0, 4, "XXXX");
    EXPECT_NE(sandbox.extract(zip, ".zip"), "");
    EXPECT_FALSE(fs::exists(sandbox.dest));
}

}  // namespace
}  // namespace ok
