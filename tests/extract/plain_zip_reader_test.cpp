/*
 * Exercises ZIP extraction through a fixture that writes an archive's bytes to a temporary file,
 * reads its directory, and goes on to extract_archive only when that directory counts as plain.
 * The tests build archives in memory or load a stored one, in places overwrite bytes at chosen
 * offsets, then check the returned text, the files written and, in some, the progress calls. The
 * paths and the progress recorder are shared by every extraction within one test, so a test that
 * needs an empty destination again removes it in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "api/archive_handler.h"
#include "archive_builder.h"
#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "hostile_archives.h"
#include "input/random_access_file.h"
#include "off_our_zip_path.h"
#include "progress_recorder.h"
#include "readers/zip/zip_directory.h"
#include "temp_folder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ProgressCall;
using Format = ArchiveBuilder::Format;

// Text that deflates well but not trivially.
std::string text_of(std::size_t size) {
    std::string text;
    text.reserve(size);
    for (std::uint32_t line = 0; text.size() < size; ++line)
        text += "line " + std::to_string(line * 7919u % 100003u) + "\n";
    // Cuts the last line short, so the size is exact and tests can count on it.
    text.resize(size);
    return text;
}

class PlainZip : public ::testing::Test {
  protected:
    // "" when the fast path extracted it, "(not plain)" when it declined,
    // else the failure's text.
    std::string extract(const std::string& bytes) {
        testing::write_bytes(archive, bytes);
        // Only an ExtractionError turns into text; any other exception leaves the helper and fails
        // the test.
        try {
            const RandomAccessFile file(archive);
            const std::optional<ZipDirectory> directory = read_zip_directory(file);
            // Returning here, ahead of extract_archive, keeps a declined archive from creating
            // dest or reporting progress.
            if (!directory || !directory->plain()) return "(not plain)";
            extract_archive(utf8_from_path(archive), utf8_from_path(dest), progress.callback());
            return "";
        } catch (const ExtractionError& error) {
            return error.what();
        }
    }

    // Must stay the first member: archive and dest are built from it, and it is destroyed after
    // them.
    testing::TempFolder temp;
    fs::path archive = temp / "in.zip";
    fs::path dest = temp / "out";
    testing::ProgressRecorder progress;
};

TEST_F(PlainZip, ExtractsOrdinaryArchivesInOrder) {
    const auto zip = ArchiveBuilder(Format::zip)
                         .folder("d/")
                         .file("d/a.txt", text_of(5000))
                         .file("b.bin", "")
                         .bytes();
    EXPECT_EQ(extract(zip), "");
    EXPECT_EQ(testing::read_bytes(dest / "d" / "a.txt"), text_of(5000));
    EXPECT_EQ(fs::file_size(dest / "b.bin"), 0u);
    // Each call carries the bytes done before the named member, so the folder and the first file
    // both report 0, and the empty file already reports all 5000.
    EXPECT_THAT(
        progress.calls,
        ElementsAre(ProgressCall{0, 5000, "d/"}, ProgressCall{0, 5000, "d/a.txt"},
                    ProgressCall{5000, 5000, "b.bin"}, ProgressCall{5000, 5000, "Complete"}));
}

// The bar follows the data's bytes, not the count of members: many small
// files, then a few large ones, are a small part of the way done.
TEST_F(PlainZip, ProgressFollowsTheBytesNotTheMembers) {
    ArchiveBuilder builder(Format::zip);
    for (int i = 0; i < 300; ++i) builder.file("small/" + std::to_string(i) + ".txt", "tiny text");
    for (int i = 0; i < 3; ++i)
        builder.file("large" + std::to_string(i) + ".bin", text_of(2 << 20));
    ASSERT_EQ(extract(builder.bytes()), "");
    // "tiny text" is 9 bytes, so the total is 2,700 + 6,291,456 = 6,294,156.
    const std::uint64_t total = 300 * 9 + 3 * (2 << 20);
    EXPECT_TRUE(progress.moves_forward_to(total));
    for (const ProgressCall& call : progress.calls)
        if (call.name == "large0.bin") {
            // The limit is 125,883 bytes. Counted by members, the bar would stand at 300 of 303
            // here. Only the first call for this file is judged, since later ones may include its
            // own data.
            EXPECT_LT(call.done, total / 50);  // (the small files: 2,700 bytes of 6 MiB)
            break;
        }
}

// Links come this way too (a ZIP with Deflate64 members and a link has no
// other reader), judged by where they lead as on every path.
TEST_F(PlainZip, MakesLinksThatStayInsideAndRefusesTheRest) {
    const auto inside = ArchiveBuilder(Format::zip)
                            .file("d/a.txt", text_of(3000))
                            .symlink("d/link", "a.txt")
                            .bytes();
    EXPECT_EQ(extract(inside), "");
#ifndef _WIN32
    EXPECT_EQ(fs::read_symlink(dest / "d" / "link"), fs::path("a.txt"));
    EXPECT_EQ(testing::read_bytes(dest / "d" / "link"), text_of(3000));
#endif
    fs::remove_all(dest);
    const auto out =
        ArchiveBuilder(Format::zip).symlink("up", "..").symlink("up2", "up/..").bytes();
    EXPECT_THAT(extract(out), HasSubstr("Refused to extract 'up'"));
    // Looks at the link itself; a plain exists() would follow it and miss one whose target is
    // absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dest / "up")));
}

TEST_F(PlainZip, DeclinesWhatItDoesNotHandleBeforeTouchingAnything) {
    for (const std::string& bytes : {
             testing::off_our_zip_path(ArchiveBuilder(Format::zip).file("a.txt", "x").bytes()),
             std::string("not a zip archive at all"),
         }) {
        EXPECT_EQ(extract(bytes), "(not plain)");
        EXPECT_FALSE(fs::exists(dest));
        EXPECT_TRUE(progress.calls.empty());
    }
}

TEST_F(PlainZip, StreamsMembersTooLargeToHoldWhole) {
    const std::string big = text_of(40 << 20);
    EXPECT_EQ(extract(ArchiveBuilder(Format::zip)
                          .file("small.txt", "s")
                          .file("big.txt", big)
                          .file("after.txt", "a")
                          .bytes()),
              "");
    EXPECT_EQ(fs::file_size(dest / "big.txt"), big.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print 40 MiB of text.
    EXPECT_TRUE(testing::read_bytes(dest / "big.txt") == big);
    EXPECT_EQ(testing::read_bytes(dest / "after.txt"), "a");
}

TEST_F(PlainZip, DamagedMembersFailNamingThemAndAreNeverPadded) {
    // Held whole: the damage is found before anything is written.
    std::string zip = ArchiveBuilder(Format::zip)
                          .file("first.txt", "ok")
                          .file("text.txt", text_of(300000))
                          .bytes();
    // first.txt takes only a few bytes, so the middle of the archive falls within the compressed
    // data of text.txt.
    for (std::size_t i = zip.size() / 2; i < zip.size() / 2 + 64; ++i) zip[i] = '\xFF';
    EXPECT_THAT(extract(zip), HasSubstr("Cannot extract 'text.txt': "));
    EXPECT_EQ(testing::read_bytes(dest / "first.txt"), "ok");
    EXPECT_FALSE(fs::exists(dest / "text.txt"));

    // Streamed: what was written before the damage is found is taken back.
    fs::remove_all(dest);
    const std::string big = text_of(40 << 20);
    zip = ArchiveBuilder(Format::zip).file("big.txt", big).bytes();
    for (std::size_t i = zip.size() / 2; i < zip.size() / 2 + 64; ++i) zip[i] = '\xFF';
    EXPECT_THAT(extract(zip), HasSubstr("Cannot extract 'big.txt': "));
    EXPECT_FALSE(fs::exists(dest / "big.txt"));
}

// 7-Zip's Deflate64, which libarchive cannot read: our own inflater.
TEST_F(PlainZip, ReadsDeflate64) {
    const std::string zip =
        testing::read_bytes(std::filesystem::path(OK_TEST_FIXTURES) / "deflate64.zip");
    ASSERT_FALSE(zip.empty());
    EXPECT_EQ(extract(zip), "");
    // The block repeats at a distance of 34,000 bytes, beyond Deflate's 32 KiB window but within
    // Deflate64's 64 KiB.
    const std::string block = testing::generated_bytes(7, 34000);
    EXPECT_TRUE(testing::read_bytes(dest / "far.bin") == block + block + block);
    std::string text;
    // Folds at 10007, unlike text_of, because it has to match what the stored archive holds.
    for (std::uint32_t i = 0; i < 3000; ++i)
        text += "line " + std::to_string(i * 7919u % 10007u) + "\n";
    EXPECT_TRUE(testing::read_bytes(dest / "text.txt") == text);
    EXPECT_EQ(fs::file_size(dest / "empty.txt"), 0u);

    // Damage inside the compressed data fails cleanly, naming the member.
    std::string damaged = zip;
    for (std::size_t i = 200; i < 260; ++i) damaged[i] = '\x5A';
    fs::remove_all(dest);
    EXPECT_THAT(extract(damaged), HasSubstr("Cannot extract 'far.bin': "));
}

TEST_F(PlainZip, ChecksumMismatchFails) {
    const std::string text(5000, 'q');
    std::string zip =
        ArchiveBuilder(Format::zip, "zip:compression=store").file("bad.txt", text).bytes();
    // Stored without compression, the text can be found as it is in the archive. Changing its byte
    // 100 leaves every size and header intact, so only the checksum can tell.
    zip[zip.find(text) + 100] = 'X';
    EXPECT_EQ(extract(zip),
              "Cannot extract 'bad.txt': the data is damaged (its checksum does not match).");
    EXPECT_FALSE(fs::exists(dest / "bad.txt"));
}

}  // namespace
}  // namespace ok
