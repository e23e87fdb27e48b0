// A member that replaces an earlier file and then fails leaves that file as
// it was, whichever reader wrote it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "archive_builder.h"
#include "extraction_sandbox.h"
#include "rar5_builder.h"
#include "szip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;

std::string text_of(std::size_t size) {
    std::string text;
    for (std::uint32_t line = 0; text.size() < size; ++line) text += "line " + std::to_string(line * 7919u % 10007u) + "\n";
    text.resize(size);
    return text;
}

// Flips one byte in the middle of `data` where it stands in `archive`.
std::string damaged(std::string archive, const std::string& data) {
    archive[archive.find(data) + data.size() / 2] ^= 0x20;
    return archive;
}

struct FailingMember {
    const char* label;
    const char* extension;
    std::function<std::string()> archive;  // "x.bin" comes out damaged or short
};

void PrintTo(const FailingMember& row, std::ostream* out) { *out << row.label; }

const std::string DATA = text_of(300000);
const FailingMember FAILING_MEMBERS[] = {
    {"zip_fast_path_whole", ".zip",
     [] { return damaged(ArchiveBuilder(Format::zip, "zip:compression=store").file("x.bin", DATA).bytes(), DATA); }},
    {"zip_fast_path_streamed", ".zip",
     [] {
         const std::string big = text_of(9 << 20);
         return damaged(ArchiveBuilder(Format::zip, "zip:compression=store").file("x.bin", big).bytes(), big);
     }},
    {"zip_libarchive", ".zip",
     [] {
         return damaged(ArchiveBuilder(Format::zip, "zip:compression=store").file("x.bin", DATA).symlink("l", "x.bin").bytes(),
                        DATA);
     }},
    {"rar5_stored", ".rar", [] { return damaged(testing::Rar5Builder().file("x.bin", DATA).bytes(), DATA); }},
    {"szip_cut_short", ".szip", [] {
         const std::string szip = testing::SzipBuilder(1).entry("x.bin", DATA).bytes();
         return szip.substr(0, szip.size() - 1000);
     }},
};

class FailedReplacement : public ::testing::TestWithParam<FailingMember>, public testing::ExtractionSandbox {};

TEST_P(FailedReplacement, LeavesTheEarlierFileAsItWas) {
    testing::write_bytes(dest / "x.bin", "the earlier file");
    EXPECT_THAT(extract(GetParam().archive(), GetParam().extension), ::testing::HasSubstr("x.bin"));
    EXPECT_EQ(testing::read_bytes(dest / "x.bin"), "the earlier file");
    // Nothing is left over from the attempt either.
    EXPECT_EQ(testing::files_below(dest), std::vector<std::string>{"x.bin"});
}

INSTANTIATE_TEST_SUITE_P(Readers, FailedReplacement, ::testing::ValuesIn(FAILING_MEMBERS),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(Replacement, AWholeMemberReplacesTheEarlierFileAndALinkInItsPlace) {
    testing::ExtractionSandbox sandbox;
    testing::write_bytes(sandbox.dest / "x.bin", "the earlier file, longer than the new one");
    EXPECT_EQ(sandbox.extract(ArchiveBuilder(Format::zip).file("x.bin", "new").bytes(), ".zip"), "");
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "x.bin"), "new");
#ifdef __unix__
    testing::write_bytes(sandbox.temp / "outside.txt", "outside");
    fs::remove(sandbox.dest / "x.bin");
    fs::create_symlink(sandbox.temp / "outside.txt", sandbox.dest / "x.bin");
    EXPECT_EQ(sandbox.extract(ArchiveBuilder(Format::zip).file("x.bin", "new").bytes(), ".zip"), "");
    EXPECT_FALSE(fs::is_symlink(sandbox.dest / "x.bin"));
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "x.bin"), "new");
    EXPECT_EQ(testing::read_bytes(sandbox.temp / "outside.txt"), "outside");
#endif
}

}  // namespace
}  // namespace ok
