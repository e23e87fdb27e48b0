// A 7z whose files are compressed each on its own is read by several
// handles at once: every member must still come whole, in stored order,
// a pick must still write only what it picks, and a damaged member must
// still be named with the ones before it kept.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/member_pick.h"
#include "extraction_sandbox.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The text files of the fixtures: "member-NN line n of …" for n below NN·37.
std::string text_file(int number) {
    std::string text;
    char head[16];
    std::snprintf(head, sizeof head, "member-%02d", number);
    for (int line = 0; line < number * 37; ++line)
        text +=
            std::string(head) + " line " + std::to_string(line) + " of a file that stands alone\n";
    return text;
}

std::string text_name(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "docs/file%02d.txt", number);
    return name;
}

class SevenZipLanes : public ::testing::Test, public testing::ExtractionSandbox {
  protected:
    static fs::path fixture(const char* name) { return fs::path(OK_TEST_FIXTURES) / name; }
};

TEST_F(SevenZipLanes, EveryMemberComesWholeAndInStoredOrder) {
    std::string noise;
    for (const char* name : {"nonsolid_lzma.7z", "nonsolid_stored.7z"}) {
        SCOPED_TRACE(name);
        fs::remove_all(dest);
        ASSERT_EQ(extract_file(fixture(name)), "");
        for (int number = 1; number <= 8; ++number)
            EXPECT_EQ(testing::read_bytes(dest / text_name(number)), text_file(number));
        EXPECT_EQ(testing::read_bytes(dest / "docs" / "empty.txt"), "");
        const std::string this_noise = testing::read_bytes(dest / "docs" / "deep" / "noise.bin");
        EXPECT_EQ(this_noise.size(), 40000u);
        if (!noise.empty()) {
            EXPECT_EQ(this_noise, noise);  // (the same file, each way)
        }
        noise = this_noise;
        // The order 7-Zip lists them in.
        std::vector<std::string> stored = {"docs/", "docs/deep/", "docs/empty.txt",
                                           "docs/deep/noise.bin"};
        for (int number = 1; number <= 8; ++number) stored.push_back(text_name(number));
        EXPECT_EQ(progress.members(), stored);
        EXPECT_TRUE(progress.moves_forward_to(fs::file_size(fixture(name))));
    }
}

TEST_F(SevenZipLanes, APickWritesWhatItPicksAlone) {
    const MemberPick pick({"docs/file05.txt", "docs/deep"});
    options.pick = &pick;
    ASSERT_EQ(extract_file(fixture("nonsolid_lzma.7z")), "");
    EXPECT_EQ(testing::read_bytes(dest / "file05.txt"), text_file(5));
    EXPECT_EQ(fs::file_size(dest / "deep" / "noise.bin"), 40000u);
    std::vector<std::string> written;
    for (const auto& item : fs::recursive_directory_iterator(dest))
        written.push_back(item.path().lexically_relative(dest).generic_string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"deep", "deep/noise.bin", "file05.txt"}));
}

TEST_F(SevenZipLanes, ADamagedMemberIsNamedAndEveryOtherIsWritten) {
    std::string bytes = testing::read_bytes(fixture("nonsolid_stored.7z"));
    const std::size_t inside = bytes.find("member-05 line 40 ");
    ASSERT_NE(inside, std::string::npos);
    bytes[inside] = 'M';  // (stored: its CRC no longer matches)
    EXPECT_EQ(
        extract(bytes, ".7z"),
        "Cannot extract 'docs/file05.txt': the data is damaged (its checksum does not match).");
    // (Each member stands alone: the lanes go on past the damaged one.)
    for (int number = 1; number <= 8; ++number) {
        if (number == 5) continue;
        EXPECT_EQ(testing::read_bytes(dest / text_name(number)), text_file(number));
    }
    EXPECT_FALSE(fs::exists(dest / text_name(5)));
}

}  // namespace
}  // namespace ok
