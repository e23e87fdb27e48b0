/*
 * Builds small SZIP archives byte by byte, extracts them into a fresh folder and compares the
 * failure text, the files left behind and the progress calls. The layout they share is the
 * signature, a 4-byte entry count, then for each entry a 4-byte name length, the name, an 8-byte
 * data size and the data, with numbers stored low byte first. The tests go from whole archives
 * through cut ones to refused names, links in the destination and lengths far beyond the data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "api/archive_handler.h"
#include "common/extraction_error.h"
#include "extraction_sandbox.h"
#include "progress_recorder.h"
#include "szip_builder.h"
#include "temp_folder.h"

#ifdef __unix__
#include <sys/resource.h>
#endif

namespace ok {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ProgressCall;
using testing::SzipBuilder;

// Each test gets its own folder, with the archive and the destination side by side in it, so a
// file written outside the destination can be noticed.
class SzipReader : public ::testing::Test {
  protected:
    // Writes the archive, extracts it into dest and returns the failure text,
    // or "" on success.
    std::string extract(const std::string& bytes) {
        testing::write_bytes(archive, bytes);
        try {
            // These options let a file that is already there be replaced, which several tests rely
            // on by extracting over earlier files.
            extract_archive(archive.string(), dest.string(), progress.callback(),
                            testing::ExtractionSandbox::replacing());
        } catch (const ExtractionError& error) {
            return error.what();
        }
        return "";
    }

    // Declared first because archive and dest are built from it; members are initialised in the
    // order of declaration.
    testing::TempFolder temp;
    fs::path archive = temp / "in.szip";
    fs::path dest = temp / "out";
    testing::ProgressRecorder progress;
};

TEST_F(SzipReader, ExtractsTheSmallestExampleByteForByte) {
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 4 + 4 + 4 + 5 + 8 + 3 = 28. The literal is split before "a.txt" and "abc" since their first
    // letter would otherwise be read as another hex digit of the escape.
    const std::string example(
        "SZIP\x01\x00\x00\x00\x05\x00\x00\x00"
        "a.txt"
        "\x03\x00\x00\x00\x00\x00\x00\x00"
        "abc",
        28);
    // Ties the builder to the bytes written out by hand, so the other tests can rely on it.
    ASSERT_EQ(example, SzipBuilder(1).entry("a.txt", "abc").bytes());
    // The first progress call reports 25: 8 bytes of head and 4 + 5 + 8 of the entry's fields,
    // with the 3 bytes of data still to come.
    EXPECT_EQ(extract(example), "");
    EXPECT_EQ(testing::files_below(dest), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "abc");
    // (In the archive's bytes read, of its 28.)
    EXPECT_THAT(progress.calls,
                ElementsAre(ProgressCall{25, 28, "a.txt"}, ProgressCall{28, 28, "Complete"}));
}

TEST_F(SzipReader, WritesNestedEmptyAndReplacedFilesInOrder) {
    // A backslash separates folders, and "." and empty parts drop out, so the third and fourth
    // entries are both a/b/c.txt and the later one wins. The count of 4 ends the reading before
    // the trailing bytes.
    const std::string bytes = SzipBuilder(4)
                                  .entry("docs/2024/report.txt", "report")
                                  .entry("empty.bin", "")
                                  .entry("a\\./b//c.txt", "first")
                                  .entry("a/b/c.txt", "second")
                                  .raw("trailing bytes are never read")
                                  .bytes();
    EXPECT_EQ(extract(bytes), "");
    EXPECT_EQ(testing::files_below(dest),
              (std::vector<std::string>{"a/b/c.txt", "docs/2024/report.txt", "empty.bin"}));
    EXPECT_EQ(testing::read_bytes(dest / "docs" / "2024" / "report.txt"), "report");
    EXPECT_EQ(fs::file_size(dest / "empty.bin"), 0u);
    EXPECT_EQ(testing::read_bytes(dest / "a" / "b" / "c.txt"), "second");
    // Folds repeated calls for one member into a single name. The names are the stored spellings,
    // not the cleaned paths.
    std::vector<std::string> named;
    for (const ProgressCall& call : progress.calls)
        if (named.empty() || named.back() != call.name) named.push_back(call.name);
    EXPECT_THAT(named, ElementsAre("docs/2024/report.txt", "empty.bin", "a\\./b//c.txt",
                                   "a/b/c.txt", "Complete"));
    EXPECT_TRUE(progress.moves_forward_to(fs::file_size(archive)));
}

TEST_F(SzipReader, EmptyArchiveCreatesOnlyTheDestination) {
    EXPECT_EQ(extract(SzipBuilder(0).bytes()), "");
    EXPECT_TRUE(fs::is_directory(dest));
    EXPECT_TRUE(fs::is_empty(dest));
    // The 8 bytes are the signature and the count, which is the whole archive.
    EXPECT_THAT(progress.calls, ElementsAre(ProgressCall{8, 8, "Complete"}));
}

TEST_F(SzipReader, ExtractingTwiceReplacesWithIdenticalContent) {
    const std::string bytes =
        SzipBuilder(2).entry("x/a.txt", "abc").entry("b.txt", "hello").bytes();
    ASSERT_EQ(extract(bytes), "");
    // Longer than the stored "abc", so writing over it without dropping the rest would leave a
    // visible tail.
    testing::write_bytes(dest / "x" / "a.txt", "a much longer local edit");
    ASSERT_EQ(extract(bytes), "");
    EXPECT_EQ(testing::read_bytes(dest / "x" / "a.txt"), "abc");
    EXPECT_EQ(testing::read_bytes(dest / "b.txt"), "hello");
}

struct BadSignatureCase {
    const char* label;
    std::string bytes;
};

void PrintTo(const BadSignatureCase& c, std::ostream* out) { *out << c.label; }

class SzipSignature : public SzipReader, public ::testing::WithParamInterface<BadSignatureCase> {};

// A file too short for the signature gets the same message as one with a wrong signature, and no
// progress call is made before the check.
TEST_P(SzipSignature, IsRefusedLeavingNoFolderItMade) {
    EXPECT_EQ(extract(GetParam().bytes), "Not a valid SZIP file.");
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_TRUE(progress.calls.empty());
    // A destination that was there stays.
    fs::create_directories(dest);
    EXPECT_EQ(extract(GetParam().bytes), "Not a valid SZIP file.");
    EXPECT_TRUE(fs::is_directory(dest));
}

INSTANTIATE_TEST_SUITE_P(Cases, SzipSignature,
                         ::testing::Values(BadSignatureCase{"empty", ""},
                                           BadSignatureCase{"short", "SZI"},
                                           BadSignatureCase{"other", "ZIPSrest"},
                                           BadSignatureCase{"lowercase", "szip\0\0\0\0"}),
                         [](const auto& test) { return test.param.label; });

TEST_F(SzipReader, FailsWhenTheFileEndsInsideAField) {
    // The signature is right here, so the failure is about the missing count and not about an
    // invalid file.
    EXPECT_THAT(extract("SZIP"), HasSubstr("cut short"));
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_THAT(extract(SzipBuilder(1).raw("\x05\x00").bytes()), HasSubstr("name length"));
    // Three of the five announced name bytes are there. With no name to show, the message counts
    // entries from 1; the next case has its name read and uses it.
    EXPECT_THAT(extract(SzipBuilder(1).u32(5).raw("a.t").bytes()), HasSubstr("name of entry 1"));
    EXPECT_THAT(extract(SzipBuilder(1).u32(5).raw("a.txt\x03\x00").bytes()),
                HasSubstr("data size of 'a.txt'"));
}

TEST_F(SzipReader, ThreeAnnouncedTwoPresentKeepsTwoAndFails) {
    const std::string bytes = SzipBuilder(3).entry("one.txt", "1").entry("two.txt", "22").bytes();
    EXPECT_THAT(extract(bytes), HasSubstr("cut short"));
    // The third entry is missed only after two were written, and those stay.
    EXPECT_EQ(testing::files_below(dest), (std::vector<std::string>{"one.txt", "two.txt"}));
    EXPECT_EQ(testing::read_bytes(dest / "two.txt"), "22");
    // "Complete" is reported on success alone, so the last call still names the last entry that
    // was there.
    EXPECT_EQ(progress.calls.back().name, "two.txt");
}

TEST_F(SzipReader, DataCutShortFailsNamingTheEntryAndLeavesNoneOfIt) {
    // Even as the last announced entry, a short data block is a failure.
    const std::string bytes =
        SzipBuilder(2).entry("ok.txt", "fine").entry_with_size("big.bin", 10, "12345").bytes();
    EXPECT_EQ(extract(bytes),
              "Cannot extract 'big.bin': the archive ends before its data does (5 bytes of its 10 "
              "bytes are there).");
    EXPECT_FALSE(fs::exists(dest / "big.bin"));
    EXPECT_EQ(testing::read_bytes(dest / "ok.txt"), "fine");
    EXPECT_NE(progress.calls.back().name, "Complete");
}

TEST_F(SzipReader, CopiesLargeEntriesExactlyAndStillNoticesTheCut) {
    std::string big(3 << 20, '\0');
    // The pattern repeats every 251 bytes (0, 131, 11, ...), which divides no power-of-two block
    // size, so a block that is dropped, doubled or swapped changes the content.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 % 251);
    EXPECT_EQ(extract(SzipBuilder(2).entry("big.bin", big).entry("after.txt", "after").bytes()),
              "");
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of data.
    EXPECT_TRUE(testing::read_bytes(dest / "big.bin") == big);
    EXPECT_EQ(testing::read_bytes(dest / "after.txt"), "after");

    // Announces 3 MiB and supplies 2, so the end comes in the middle of a long copy. The message
    // gives MiB here, where the small case above gives bytes.
    const std::string cut =
        SzipBuilder(1).entry_with_size("cut.bin", big.size(), big.substr(0, 2 << 20)).bytes();
    EXPECT_EQ(extract(cut),
              "Cannot extract 'cut.bin': the archive ends before its data does (2.0 MiB of its "
              "3.0 MiB are there).");
    EXPECT_FALSE(fs::exists(dest / "cut.bin"));
}

TEST_F(SzipReader, RefusesNamesThatAreNotUtf8) {
    // E9 opens a three-byte sequence in UTF-8, and the dot after it cannot continue one. The name
    // is refused, not read in some other code page.
    EXPECT_EQ(extract(SzipBuilder(1).entry("caf\xE9.txt", "x").bytes()),
              "The name of entry 1 is not valid UTF-8.");
    EXPECT_FALSE(fs::exists(dest));
}

TEST_F(SzipReader, KeepsUtf8NamesExactly) {
    // Mixes sequences of two, three and four bytes, with a folder separator among them.
    const std::string name =
        "\xCE\xB1\xCE\xB2/\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88-\xF0\x9F\x91\x8B.txt";
    EXPECT_EQ(extract(SzipBuilder(1).entry(name, "hi").bytes()), "");
    EXPECT_EQ(testing::files_below(dest), std::vector<std::string>{name});
}

struct HostileCase {
    const char* label;
    std::string name;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.label; }

class SzipHostileName : public SzipReader, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(SzipHostileName, IsRefusedAndNothingEscapes) {
    const std::string bytes = SzipBuilder(3)
                                  .entry("before.txt", "kept")
                                  .entry(GetParam().name, "evil")
                                  .entry("after.txt", "x")
                                  .bytes();
    // The refusal is reported although the extraction goes on to the entries after it.
    EXPECT_THAT(extract(bytes), HasSubstr("Refused to extract"));
    // Only the destination and the archive itself are in the test folder;
    // the members on either side of the hostile one are written.
    EXPECT_EQ(testing::files_below(temp.path()),
              (std::vector<std::string>{"in.szip", "out/after.txt", "out/before.txt"}));
}

// a/../../outside.txt goes down one folder and up two, so it ends beside the destination. Drive
// and share names are refused on every platform, and an empty name counts as refused too.
INSTANTIATE_TEST_SUITE_P(Cases, SzipHostileName,
                         ::testing::Values(HostileCase{"parent", "../outside.txt"},
                                           HostileCase{"parent_backslash", "..\\outside.txt"},
                                           HostileCase{"deep_parent", "a/../../outside.txt"},
                                           HostileCase{"absolute", "/tmp/ombrelkastavel-evil.txt"},
                                           HostileCase{"drive", "C:\\Windows\\x.dll"},
                                           HostileCase{"unc", "\\\\server\\share\\x.dll"},
                                           HostileCase{"empty", ""}),
                         [](const auto& test) { return test.param.label; });

#ifdef __unix__
TEST_F(SzipReader, NeverWritesThroughALinkInTheDestination) {
    fs::create_directories(dest);
    fs::create_directories(temp / "elsewhere");
    testing::write_bytes(temp / "elsewhere" / "victim.txt", "untouched");
    // Two kinds of link to the same place: one standing for a folder on a member's path, one
    // standing where the member itself goes.
    fs::create_directory_symlink(temp / "elsewhere", dest / "sub");
    fs::create_symlink(temp / "elsewhere" / "victim.txt", dest / "file.txt");

    EXPECT_EQ(extract(SzipBuilder(1).entry("file.txt", "new").bytes()), "");
    // A link in the file's own place is replaced by a real file. A link among its folders, tried
    // next, makes the extraction fail instead.
    EXPECT_FALSE(fs::is_symlink(dest / "file.txt"));
    EXPECT_EQ(testing::read_bytes(dest / "file.txt"), "new");

    EXPECT_THAT(extract(SzipBuilder(1).entry("sub/victim.txt", "evil").bytes()),
                HasSubstr("is a link"));
    // Covers both extractions, since file.txt had pointed at this very file.
    EXPECT_EQ(testing::read_bytes(temp / "elsewhere" / "victim.txt"), "untouched");
}

TEST_F(SzipReader, SaysWhenAFolderIsInTheWay) {
    fs::create_directories(dest / "taken.txt");
    EXPECT_EQ(extract(SzipBuilder(1).entry("taken.txt", "x").bytes()),
              "Cannot create the file 'taken.txt': a folder of that name is in the way.");
}

// Length fields that claim gigabytes must not make the reader reserve them:
// under an address-space limit of a few tens of MB the extraction still ends
// with a clear failure instead of running out of memory.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(SzipReader, LyingLengthsFailInBoundedMemory) {
    // The three claims are a name of nearly 4 GiB with 3 bytes behind it, a data size of 2^63,
    // which is too large for a signed 64-bit number, and over four billion entries with one
    // present.
    const std::string huge_name = SzipBuilder(1).u32(0xFFFFFFFFu).raw("abc").bytes();
    const std::string huge_data =
        SzipBuilder(1).entry_with_size("big.bin", 1ull << 63, "abc").bytes();
    const std::string huge_count = SzipBuilder(0xFFFFFFFFu).entry("one.txt", "1").bytes();
    for (const std::string* bytes : {&huge_name, &huge_data, &huge_count}) {
        testing::write_bytes(archive, *bytes);
        // The body runs in a child process, so the lowered limit never touches the test program
        // itself. The limit is what the child already has mapped, in 4096-byte pages, plus 48 MiB.
        // The exit code tells the outcome: 0 for an ExtractionError, 1 for no error at all, 2 for
        // any other exception and 3 when the current size cannot be read.
        EXPECT_EXIT(
            {
                rlimit limit{};
                getrlimit(RLIMIT_AS, &limit);
                std::FILE* statm = std::fopen("/proc/self/statm", "r");
                unsigned long pages = 0;
                if (statm == nullptr || std::fscanf(statm, "%lu", &pages) != 1) std::_Exit(3);
                limit.rlim_cur = pages * 4096ul + (48ul << 20);
                setrlimit(RLIMIT_AS, &limit);
                try {
                    extract_archive(archive.string(), dest.string());
                } catch (const ExtractionError&) {
                    // _Exit runs no destructors, so the child does not remove the test folder that
                    // the parent still uses.
                    std::_Exit(0);
                } catch (...) {
                    // A std::bad_alloc that leaves the reader as it is ends here and fails the
                    // test.
                    std::_Exit(2);
                }
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}
#endif
#endif

}  // namespace
}  // namespace ok
