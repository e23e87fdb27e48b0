// End records that lie about the central directory, as self-extractor stubs
// and careless tools leave them: mended when an intact directory stands at
// the corrected place, on the fast path and on libarchive's alike.

#include "readers/zip/zip_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extraction_sandbox.h"
#include "hostile_archives.h"
#include "input/random_access_file.h"
#include "raw_zip_builder.h"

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

TEST(UnmendableEndRecords, DecoyDirectoryAtTheCorrectedPlaceIsNotBelieved) {
    testing::ExtractionSandbox sandbox;
    // The end record's offset leads nowhere and its size back from the end
    // lands on a one-record decoy (fake.txt) standing before the real
    // directory (real.txt, real2.txt): a directory found by correcting the
    // end record must end right at it.
    std::string zip = RawZipBuilder().file("real.txt", "R1").file("real2.txt", "R2").bytes();
    const std::size_t directory = zip.find("PK\x01\x02");
    const std::string decoy = RawZipBuilder::central_record("fake.txt", 0, 0, 0);
    zip.insert(directory, decoy);
    const std::size_t end = zip.rfind("PK\x05\x06");
    zip[end + 8] = zip[end + 10] = 1;  // one member
    const auto stated_size = static_cast<std::uint32_t>(end - directory);
    for (int i = 0; i < 4; ++i)
        zip[end + 12 + static_cast<std::size_t>(i)] = static_cast<char>(stated_size >> (8 * i));
    zip[end + 16] = static_cast<char>(zip[end + 16] + 3);  // the offset is off
    // libarchive then reads the members from their local headers, as 7-Zip finds them.
    EXPECT_EQ(sandbox.extract(zip, ".zip"), "");
    EXPECT_EQ(testing::files_below(sandbox.dest),
              (std::vector<std::string>{"real.txt", "real2.txt"}));
    EXPECT_THAT(sandbox.escaped(), ::testing::IsEmpty());
}

TEST(UnmendableEndRecords, AnArchiveInsideAStoredMemberIsNotTakenForTheArchive) {
    testing::ExtractionSandbox sandbox;
    // (See zip_with_the_directory_of_a_stored_zip.)
    std::string inner;
    const std::string zip = testing::zip_with_the_directory_of_a_stored_zip(&inner);
    EXPECT_EQ(sandbox.extract(zip, ".zip"), "");
    EXPECT_EQ(testing::files_below(sandbox.dest),
              (std::vector<std::string>{"outer.txt", "payload.zip"}));
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "payload.zip"), inner);
    EXPECT_THAT(sandbox.escaped(), ::testing::IsEmpty());
}

TEST(OverlappingMembers, AreRefusedBeforeAnythingIsWritten) {
    // Many directory records on one member's data (a "ZIP bomb"), or one
    // member's data running over the next one's local header.
    const std::string one = RawZipBuilder().file("x.txt", std::string(1000, 'x')).bytes();
    const std::string shared_data = [&] {
        std::string zip = one;
        const std::size_t directory = zip.find("PK\x01\x02");
        const std::size_t end = zip.rfind("PK\x05\x06");
        const std::string record = zip.substr(directory, end - directory);
        std::string copies;
        for (int i = 0; i < 4; ++i) copies += record;
        zip.replace(directory, end - directory, copies);
        const std::size_t new_end = zip.rfind("PK\x05\x06");
        zip[new_end + 8] = zip[new_end + 10] = 4;
        zip[new_end + 12] = static_cast<char>(copies.size() & 0xFF);
        zip[new_end + 13] = static_cast<char>(copies.size() >> 8);
        return zip;
    }();
    std::string running_over = RawZipBuilder().file("a.txt", "alpha").file("b.txt", "beta").bytes();
    // a.txt's compressed size now takes in b.txt's local header.
    running_over[running_over.find("PK\x01\x02") + 20] = 40;
    for (const std::string& zip : {shared_data, running_over}) {
        testing::ExtractionSandbox sandbox;
        EXPECT_THAT(sandbox.extract(zip, ".zip"),
                    ::testing::HasSubstr("The archive's members overlap"));
        EXPECT_FALSE(fs::exists(sandbox.dest));
    }
}

}  // namespace
}  // namespace ok
