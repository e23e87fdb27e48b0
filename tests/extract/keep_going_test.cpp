// A member that fails is told at the end, and the pass goes on with the
// next one wherever the format lets the reading go past it: every other
// member is written whole, nothing of the failed one stays.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "api/archive_handler.h"
#include "archive_builder.h"
#include "common/extraction_error.h"
#include "extraction_sandbox.h"
#include "hostile_archives.h"
#include "rar5_builder.h"
#include "szip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;
using ::testing::HasSubstr;

using testing::damaged;

// Builds small archives in memory whose middle member cannot be extracted, and checks that the
// members around it are written all the same. ROWS pairs each archive with the name and reason its
// failure text must hold, and one parameterized test runs them all. The tests after it look at how
// many failures are told together, at the sentence refusals share, and at a stream that cannot be
// read past its damage. `BAD` is both the failing member's contents and what tells `damaged` which
// data to spoil.
const std::string BAD = testing::sample_text(70000);

// The rows share one layout, so the test can check "first.txt" and "last.txt" without knowing the
// format; `failing` and `why` must both appear in the failure text.
struct FailingInTheMiddle {
    const char* label;
    const char* extension;
    // "first.txt", then the member `failing`, then "last.txt".
    std::function<std::string()> archive;
    // The name as stored in the archive; the test passes it through `shown_name` before looking
    // for it.
    const char* failing;
    const char* why;
};

void PrintTo(const FailingInTheMiddle& row, std::ostream* out) { *out << row.label; }

// The archives are given as functions, so each one is built only when its test runs.
const FailingInTheMiddle ROWS[] = {
    {"zip_fast_path_damaged", ".zip",
     [] {
         // Stored without compression, the member's data lie in the archive byte for byte as in
         // `BAD`, so they can be found there and spoiled.
         return damaged(ArchiveBuilder(Format::zip, "zip:compression=store")
                            .file("first.txt", "one")
                            .file("bad.bin", BAD)
                            .file("last.txt", "three")
                            .bytes(),
                        BAD);
     },
     "bad.bin", "the data is damaged"},
    {"zip_libarchive_damaged", ".zip",
     [] {
         // (A link sends a ZIP to libarchive's reader.)
         return damaged(ArchiveBuilder(Format::zip, "zip:compression=store")
                            .file("first.txt", "one")
                            .file("bad.bin", BAD)
                            .file("last.txt", "three")
                            .symlink("l", "last.txt")
                            .bytes(),
                        BAD);
     },
     "bad.bin", "the data is damaged"},
    {"rar5_damaged", ".rar",
     [] {
         return damaged(testing::Rar5Builder()
                            .file("first.txt", "one")
                            .file("bad.bin", BAD)
                            .file("last.txt", "three")
                            .bytes(),
                        BAD);
     },
     "bad.bin", "the data is damaged"},
    {"tar_refused_name", ".tar",
     [] {
         return ArchiveBuilder(Format::tar_pax)
             .file("first.txt", "one")
             .file("../escape.txt", "evil")
             .file("last.txt", "three")
             .bytes();
     },
     "../escape.txt", "Refused to extract"},
    {"cpio_file_where_a_folder_goes", ".cpio",
     [] {
         // The order matters: "first.txt" is already written as a file when "first.txt/inside.txt"
         // needs a folder of that name.
         return ArchiveBuilder(Format::cpio)
             .file("first.txt", "one")
             .file("first.txt/inside.txt", "no folder can be made here")
             .file("last.txt", "three")
             .bytes();
     },
     "first.txt/inside.txt", "a file stands where a folder on its way should be"},
    {"szip_refused_name", ".szip",
     [] {
         return testing::SzipBuilder(3)
             .entry("first.txt", "one")
             .entry("/absolute.txt", "evil")
             .entry("last.txt", "three")
             .bytes();
     },
     "/absolute.txt", "Refused to extract"},
};

// As a base class the sandbox lends the test `extract`, `dest` and `escaped`; GoogleTest makes a
// new fixture for each row, so no row works in another's sandbox object.
class KeepGoing : public ::testing::TestWithParam<FailingInTheMiddle>,
                  public testing::ExtractionSandbox {};

TEST_P(KeepGoing, WritesEveryOtherMemberAndNamesTheOneThatFailed) {
    const FailingInTheMiddle& row = GetParam();
    const std::string failure = extract(row.archive(), row.extension);
    EXPECT_THAT(failure, HasSubstr(shown_name(row.failing)));
    EXPECT_THAT(failure, HasSubstr(row.why));
    EXPECT_EQ(testing::read_bytes(dest / "first.txt"), "one");
    EXPECT_EQ(testing::read_bytes(dest / "last.txt"), "three");
    // Nothing of the failed member, nothing outside, nothing half-made.
    EXPECT_FALSE(fs::exists(dest / "bad.bin"));
    EXPECT_THAT(escaped(), ::testing::IsEmpty());
    // The walk goes into subfolders too, and ".ok-" anywhere in a name marks it as half-made.
    for (const auto& item : fs::recursive_directory_iterator(dest))
        EXPECT_THAT(item.path().filename().string(), ::testing::Not(HasSubstr(".ok-")));
}

// Labels become test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, KeepGoing, ::testing::ValuesIn(ROWS),
                         [](const auto& row) { return std::string(row.param.label); });

// Several failures come in one text: a line for each of the first ten,
// in the archive's order, and every one of them in the list behind it;
// a test names each damaged member the same way.
TEST(KeepGoingTold, ManyFailuresAreListedInOrderAndATestNamesEach) {
    testing::ExtractionSandbox sandbox;
    ArchiveBuilder builder(Format::zip, "zip:compression=store");
    std::vector<std::string> datas;
    for (int i = 0; i < 12; ++i) {
        // Each member repeats its own letter, 'a' to 'l', so that its data cannot be taken for
        // another member's when it is spoiled.
        datas.push_back(std::string(5000, static_cast<char>('a' + i)));
        // Counting from 100 makes the tenth name "bad109.bin" and the eleventh "bad110.bin", the
        // border between named and merely counted failures checked below.
        builder.file("bad" + std::to_string(100 + i) + ".bin", datas.back());
    }
    builder.file("good.txt", "fine");
    std::string zip = builder.bytes();
    // Each round spoils one more member in the result of the round before; the data of "good.txt"
    // are not in `datas` and stay whole.
    for (const std::string& data : datas) zip = damaged(zip, data);

    sandbox.archive = sandbox.temp / "many.zip";
    testing::write_bytes(sandbox.archive, zip);
    try {
        // Called directly rather than through the sandbox, because the exception's list of members
        // is needed and not just its text.
        extract_archive(utf8_from_path(sandbox.archive), utf8_from_path(sandbox.dest));
        FAIL() << "damaged members extracted";
    } catch (const ExtractionError& failure) {
        const std::string text = failure.what();
        EXPECT_THAT(text, ::testing::StartsWith(
                              "Not every member could be extracted: 12 of 13 members failed.\n"
                              "\u2022 'bad100.bin': the data is damaged"));
        EXPECT_THAT(text, HasSubstr("'bad109.bin'"));
        EXPECT_THAT(text, ::testing::Not(HasSubstr("'bad110.bin'")));
        EXPECT_THAT(text, ::testing::EndsWith("\u2022 \u2026 and 2 members besides."));
        // Must hold before `back()` is read; the list keeps all twelve where the text stops at ten
        // and counts the other two.
        ASSERT_EQ(failure.failed_members().size(), 12u);
        EXPECT_EQ(failure.failed_members().back(),
                  "Cannot extract 'bad111.bin': the data is damaged (its checksum does not "
                  "match).");
    }
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "good.txt"), "fine");
    EXPECT_EQ(testing::files_below(sandbox.dest), std::vector<std::string>{"good.txt"});

    try {
        test_archive(utf8_from_path(sandbox.archive));
        FAIL() << "damaged members passed the test";
    } catch (const ExtractionError& failure) {
        EXPECT_THAT(failure.what(),
                    ::testing::StartsWith("Not every member passed the test: 12 of 13 members"));
        ASSERT_EQ(failure.failed_members().size(), 12u);
        EXPECT_THAT(failure.failed_members().front(),
                    ::testing::StartsWith("Testing 'bad100.bin' failed: the data is damaged"));
    }
}

// Refusals all end in the same sentence: the list says it once.
TEST(KeepGoingTold, RefusalsSayNothingIsWrittenOutsideOnce) {
    testing::ExtractionSandbox sandbox;
    const std::string failure = sandbox.extract(testing::SzipBuilder(3)
                                                    .entry("../one.txt", "x")
                                                    .entry("/two.txt", "x")
                                                    .entry("kept.txt", "k")
                                                    .bytes(),
                                                ".szip");
    EXPECT_THAT(failure, ::testing::StartsWith("Not every member could be extracted: 2 of 3"));
    // The last line of the list stops after its own reason, and the shared sentence follows on a
    // line of its own.
    EXPECT_THAT(failure, ::testing::EndsWith(
                             "\n\u2022 Refused to extract '/two.txt': it is an absolute path."
                             "\nNothing is written outside the destination folder."));
    // The shared sentence ends the text, so "folder." with a space after it would be another copy
    // inside the list.
    EXPECT_EQ(failure.find("folder. "), std::string::npos);
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "kept.txt"), "k");
}

// A compressed stream broken in the middle takes every member after it
// with it: the pass ends there, the members before it stay.
TEST(KeepGoingTold, AStreamBrokenForGoodEndsThePass) {
    testing::ExtractionSandbox sandbox;
    // With 400000 bytes between two tiny members, "noise.bin" fills nearly all of the tar, and all
    // three members share one gzip stream.
    std::string gz = ArchiveBuilder(Format::tar_pax)
                         .file("first.txt", "one")
                         .file("noise.bin", testing::sample_text(400000))
                         .file("last.txt", "three")
                         .compressed("gzip")
                         .bytes();
    // XOR with a value other than zero always changes the byte.
    gz[gz.size() / 2] ^= 0x55;
    const std::string failure = sandbox.extract(gz, ".tar.gz");
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(fs::exists(sandbox.dest / "last.txt"));
}

}  // namespace
}  // namespace ok
