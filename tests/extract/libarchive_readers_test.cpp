#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "api/archive_handler.h"
#include "archive_builder.h"
#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "extraction_sandbox.h"
#include "off_our_zip_path.h"
#include "progress_recorder.h"
#include "rar5_builder.h"
#include "temp_folder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ProgressCall;
using Format = ArchiveBuilder::Format;

class LibarchiveReaders : public ::testing::Test, public testing::ExtractionSandbox {};

TEST_F(LibarchiveReaders, ZipReportsEveryMemberAndItsBytesThenComplete) {
    const auto zip =
        ArchiveBuilder(Format::zip).folder("docs/").file("docs/a.txt", "alpha").bytes();
    EXPECT_EQ(extract(zip, ".zip"), "");
    EXPECT_TRUE(fs::is_directory(dest / "docs"));
    EXPECT_EQ(testing::read_bytes(dest / "docs" / "a.txt"), "alpha");
    // (In the bytes of the members' data, which the directory tells ahead.)
    EXPECT_THAT(progress.calls,
                ElementsAre(ProgressCall{0, 5, "docs/"}, ProgressCall{0, 5, "docs/a.txt"},
                            ProgressCall{5, 5, "Complete"}));
}

TEST_F(LibarchiveReaders, EmptyZipCreatesTheDestinationOnly) {
    EXPECT_EQ(extract(ArchiveBuilder(Format::zip).bytes(), ".ZIP"), "");
    EXPECT_TRUE(fs::is_directory(dest));
    EXPECT_TRUE(fs::is_empty(dest));
    EXPECT_THAT(progress.calls, ElementsAre(ProgressCall{0, 0, "Complete"}));
}

TEST_F(LibarchiveReaders, SevenZipReportsEveryMemberAsTheArchiveIsRead) {
    // One pass: progress is the part of the archive read, the name the member written.
    ArchiveBuilder builder(Format::seven_zip);
    builder.folder("pics/");
    for (int i = 0; i < 5; ++i)
        builder.file("pics/p" + std::to_string(i) + ".txt",
                     std::string(1000, static_cast<char>('a' + i)));
    const std::string seven_zip = builder.bytes();
    EXPECT_EQ(extract(seven_zip, ".7z"), "");
    // (libarchive gives a 7z archive's folders after its files.)
    EXPECT_EQ(progress.members(),
              (std::vector<std::string>{"pics/p0.txt", "pics/p1.txt", "pics/p2.txt", "pics/p3.txt",
                                        "pics/p4.txt", "pics/"}));
    EXPECT_TRUE(progress.moves_forward_to(seven_zip.size()));
    EXPECT_EQ(testing::read_bytes(dest / "pics" / "p4.txt"), std::string(1000, 'e'));
}

TEST_F(LibarchiveReaders, ReplacesExistingFilesAndRestoresTimes) {
    const auto zip = ArchiveBuilder(Format::zip)
                         .folder("d/", 1500000000)
                         .file("d/a.txt", "new", 0644, 1600000000)
                         .bytes();
    testing::write_bytes(dest / "d" / "a.txt", "an older and longer text");
    EXPECT_EQ(extract(zip, ".zip"), "");
    EXPECT_EQ(testing::read_bytes(dest / "d" / "a.txt"), "new");
    const auto seconds = [](const fs::path& p) {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::file_clock::to_sys(fs::last_write_time(p)).time_since_epoch())
            .count();
    };
    EXPECT_EQ(seconds(dest / "d" / "a.txt"), 1600000000);
    EXPECT_EQ(seconds(dest / "d"), 1500000000);
}

#ifdef __unix__
TEST_F(LibarchiveReaders, KeepsExecutableBitsButNeverSetId) {
    const auto zip = ArchiveBuilder(Format::zip)
                         .file("run.sh", "#!/bin/sh\n", 06755)
                         .file("ro.txt", "x", 0444)
                         .bytes();
    EXPECT_EQ(extract(zip, ".zip"), "");
    struct stat info {};
    ASSERT_EQ(stat((dest / "run.sh").c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    EXPECT_FALSE(info.st_mode & (S_ISUID | S_ISGID));
    // Read-only members stay replaceable by the next extraction.
    EXPECT_EQ(extract(zip, ".zip"), "");
}
#endif

class NotAnArchive : public LibarchiveReaders, public ::testing::WithParamInterface<const char*> {};

TEST_P(NotAnArchive, FailsWithoutCreatingTheDestination) {
    EXPECT_NE(extract("This is just text, not an archive at all.", GetParam()), "");
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_TRUE(progress.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, NotAnArchive, ::testing::Values(".zip", ".7z", ".rar"),
                         [](const auto& test) { return std::string(test.param + 1); });

// Names that would land outside the destination, in both formats our
// writer can make: each is refused, and nothing appears outside.
struct HostileCase {
    const char* label;
    std::string name;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.label; }

class HostileNames : public LibarchiveReaders,
                     public ::testing::WithParamInterface<std::tuple<Format, HostileCase>> {};

TEST_P(HostileNames, AreRefusedAndNothingEscapes) {
    const auto& [format, hostile] = GetParam();
    const auto bytes =
        ArchiveBuilder(format).file("before.txt", "kept").file(hostile.name, "evil").bytes();
    const std::string failure = extract(bytes, format == Format::zip ? ".zip" : ".7z");
    // (libarchive may turn a ZIP name's backslashes into slashes first.)
    EXPECT_THAT(failure, HasSubstr("Refused to extract '"));
    EXPECT_THAT(escaped(), ::testing::IsEmpty());
    EXPECT_EQ(testing::read_bytes(dest / "before.txt"), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileNames,
    ::testing::Combine(::testing::Values(Format::zip, Format::seven_zip),
                       ::testing::Values(HostileCase{"parent", "../evil.txt"},
                                         HostileCase{"parent_backslash", "..\\evil.txt"},
                                         HostileCase{"deep_parent", "a/../../evil.txt"},
                                         HostileCase{"absolute", "/tmp/ombrelkastavel-evil.txt"},
                                         HostileCase{"drive", "C:\\evil.txt"},
                                         HostileCase{"unc", "\\\\host\\share\\evil.txt"})),
    [](const auto& test) {
        return std::string(std::get<0>(test.param) == Format::zip ? "zip_" : "7z_") +
               std::get<1>(test.param).label;
    });

TEST_F(LibarchiveReaders, LinksMayPointOnlyInside) {
    struct LinkCase {
        const char* target;
        bool accepted;
    };
    for (const bool through_libarchive : {false, true})
        for (const LinkCase& link :
             {LinkCase{"/etc/passwd", false}, LinkCase{"../../outside", false},
              LinkCase{"sub/../../../x", false}, LinkCase{"..\\..\\x", false},
              LinkCase{"../a.txt", true}, LinkCase{"../sub/../a.txt", true}}) {
            SCOPED_TRACE(std::string(link.target) +
                         (through_libarchive ? " (libarchive)" : " (our ZIP path)"));
            fs::remove_all(dest);
            const auto zip = ArchiveBuilder(Format::zip)
                                 .file("a.txt", "A")
                                 .symlink("sub/link", link.target)
                                 .bytes();
            const std::string failure =
                extract(through_libarchive ? testing::off_our_zip_path(zip) : zip, ".zip");
            if (link.accepted) {
                EXPECT_EQ(failure, "");
#ifdef _WIN32
                // Windows: a file holding the target, in Windows form.
                std::string windows_target = link.target;
                std::replace(windows_target.begin(), windows_target.end(), '/', '\\');
                EXPECT_EQ(testing::read_bytes(dest / "sub" / "link"), windows_target);
#else
                EXPECT_EQ(fs::read_symlink(dest / "sub" / "link").generic_string(), link.target);
#endif
            } else {
                EXPECT_THAT(failure, HasSubstr("Refused to extract 'sub/link': it links to"));
                EXPECT_FALSE(fs::exists(fs::symlink_status(dest / "sub" / "link")));
            }
            EXPECT_THAT(escaped(), ::testing::IsEmpty());
        }
}

#ifdef __unix__
TEST_F(LibarchiveReaders, NeverWritesThroughALinkItMade) {
    fs::create_directories(temp / "victim");
    // The link stays inside, but a member written through it must not follow it.
    const auto zip = ArchiveBuilder(Format::zip)
                         .folder("real/")
                         .symlink("via", "real")
                         .file("via/x.txt", "evil")
                         .bytes();
    EXPECT_THAT(extract(zip, ".zip"), HasSubstr("Refused to extract 'via/x.txt'"));
    EXPECT_FALSE(fs::exists(dest / "real" / "x.txt"));
}
#endif

TEST_F(LibarchiveReaders, CutShortArchiveFailsNamingWhereItBreaks) {
    const auto zip = ArchiveBuilder(Format::zip)
                         .file("first.txt", "whole")
                         .file("second.txt", std::string(90000, 's'))
                         .bytes();
    // Cut inside the second member: the first one is written whole, the
    // second fails and is taken back.
    EXPECT_THAT(extract(zip.substr(0, zip.size() / 2), ".zip"),
                ::testing::AnyOf(HasSubstr("The archive is damaged after 'second.txt': "),
                                 HasSubstr("'second.txt'")));
    EXPECT_EQ(testing::read_bytes(dest / "first.txt"), "whole");
    EXPECT_FALSE(fs::exists(dest / "second.txt"));
}

TEST_F(LibarchiveReaders, SevenZipCutShortSaysSo) {
    const auto seven_zip =
        ArchiveBuilder(Format::seven_zip).file("a.txt", std::string(5000, 'a')).bytes();
    // Its signature alone, its start header cut in the middle, its header
    // (at the end) cut short.
    for (const std::size_t length : {std::size_t{6}, std::size_t{20}, seven_zip.size() - 10}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(extract(seven_zip.substr(0, length), ".7z"),
                  "The archive ends before its data does: the file is incomplete.");
    }
}

TEST_F(LibarchiveReaders, SevenZipListingTenMillionMembersIsRefused) {
    // A 6 KB header that would cost a gigabyte of reader state.
    EXPECT_THAT(extract_file(fs::path(OK_TEST_FIXTURES) / "ten_million_members.7z"),
                HasSubstr("The archive lists more than 2,000,000 members"));
    EXPECT_FALSE(fs::exists(dest));
}

TEST_F(LibarchiveReaders, DamagedCompressedDataLeavesNothingOfTheMember) {
    std::string text;
    for (int line = 0; line < 40000; ++line)
        text += "line " + std::to_string(line * 7919 % 10007) + "\n";
    // Off our own ZIP path: it is libarchive's reading, and our writer, that
    // are tested here.
    std::string zip =
        testing::off_our_zip_path(ArchiveBuilder(Format::zip).file("text.txt", text).bytes());
    // Garble the middle of the deflate stream; the central directory stays intact.
    for (std::size_t i = zip.size() / 2; i < zip.size() / 2 + 64; ++i) zip[i] = '\xFF';
    EXPECT_THAT(extract(zip, ".zip"), HasSubstr("Cannot extract 'text.txt': "));
    // libarchive's own disk writer would leave the file at full size,
    // padded with zeros; ours takes it back.
    EXPECT_FALSE(fs::exists(dest / "text.txt"));
}

TEST_F(LibarchiveReaders, DamagedDataFailsNamingTheMember) {
    const std::string text(5000, 'q');
    std::string zip = ArchiveBuilder(Format::zip, "zip:compression=store")
                          .file("good.txt", "fine")
                          .file("bad.txt", text)
                          .bytes();
    zip[zip.find(text) + 100] = 'X';  // the stored CRC no longer matches
    EXPECT_THAT(extract(zip, ".zip"), HasSubstr("Cannot extract 'bad.txt': "));
    EXPECT_EQ(testing::read_bytes(dest / "good.txt"), "fine");
}

TEST_F(LibarchiveReaders, DamagedStoredMembersFailOnEveryReadingPath) {
    const auto damage = [](std::string bytes, const std::string& data) {
        bytes[bytes.find(data) + data.size() / 2] ^= 0x20;
        return bytes;
    };
    // RAR5: libarchive checks a stored member's CRC only with our patch.
    const std::string text(70000, 'r');
    EXPECT_EQ(
        extract(
            damage(testing::Rar5Builder().file("good.txt", "fine").file("bad.bin", text).bytes(),
                   text),
            ".rar"),
        "Cannot extract 'bad.bin': the data is damaged (its checksum does not match).");
    EXPECT_EQ(testing::read_bytes(dest / "good.txt"), "fine");
    // ZIP on libarchive's path, the member exactly one read long: the check
    // comes with the read that finds its end.
    const std::string exact(1 << 20, 'z');
    const auto zip = testing::off_our_zip_path(
        ArchiveBuilder(Format::zip, "zip:compression=store").file("bad.bin", exact).bytes());
    EXPECT_EQ(extract(damage(zip, exact), ".zip"),
              "Cannot extract 'bad.bin': the data is damaged (its checksum does not match).");
}

TEST_F(LibarchiveReaders, ArchivesOfOtherArchiversExtractWhole) {
    // bsdtar stores the folder it archived first, as "./".
    const auto zip = testing::off_our_zip_path(
        ArchiveBuilder(Format::zip).folder("./").file("./a.txt", "alpha").bytes());
    EXPECT_EQ(extract(zip, ".zip"), "");
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "alpha");
    // Python's zipfile writes an empty LZMA member that libarchive cannot decode.
    EXPECT_EQ(extract_file(fs::path(OK_TEST_FIXTURES) / "empty_lzma_member.zip"), "");
    EXPECT_EQ(fs::file_size(dest / "empty.txt"), 0u);
    EXPECT_EQ(testing::read_bytes(dest / "after.txt"), "written by Python zipfile with LZMA\n");
}

// 7-Zip's Deflate64 coder, which libarchive lacks and our own decoder reads
// for it: matches from 40,000 bytes back (beyond Deflate's 32 KiB window)
// come out right, each member's CRC-32 checked; a damaged copy fails, in
// words, leaving nothing of the member.
TEST_F(LibarchiveReaders, SevenZipWithDeflate64ExtractsAndItsDamageIsTold) {
    const fs::path fixture = fs::path(OK_TEST_FIXTURES) / "deflate64.7z";
    ASSERT_EQ(extract_file(fixture), "");
    const std::string far_text =
        testing::read_bytes(dest / "far.txt");  // ("far" is a macro on Windows)
    ASSERT_EQ(far_text.size(), 60000u);
    EXPECT_EQ(far_text.substr(40000), far_text.substr(0, 20000));
    EXPECT_EQ(far_text.substr(20000, 20000), std::string(20000, ' '));
    EXPECT_EQ(testing::read_bytes(dest / "note.txt"), "deflate64 in a 7z\n");

    std::string damaged = testing::read_bytes(fixture);
    damaged[32 + 2000] = static_cast<char>(damaged[32 + 2000] ^ 0x55);  // inside far.txt's data
    fs::remove_all(dest);
    EXPECT_THAT(extract(damaged, ".7z"), ::testing::HasSubstr("far.txt"));
    EXPECT_FALSE(fs::exists(dest / "far.txt"));
}

// 7-Zip's branch filter for RISC-V programs (-mf=RISCV), which our liblzma
// decodes (Debian 12's has none); the member's CRC-32 vouches for its bytes.
TEST_F(LibarchiveReaders, SevenZipWithTheRiscVFilterExtracts) {
    const fs::path riscv = fs::path(OK_TEST_ARCHIVES) / "test_read_format_7zip_lzma2_riscv.7z";
    if (!fs::exists(riscv))
        GTEST_SKIP() << "libarchive's test archives not found at " << OK_TEST_ARCHIVES;
    EXPECT_EQ(extract_file(riscv), "");
    EXPECT_EQ(fs::file_size(dest / "hw-riscv64"), 8488u);
}

TEST_F(LibarchiveReaders, EncryptedZipMembersAreReportedAsPasswordProtected) {
    const auto zip = ArchiveBuilder(Format::zip, "zip:encryption=zipcrypt", "secret")
                         .file("b.txt", "hidden")
                         .bytes();
    EXPECT_THAT(extract(zip, ".zip"), HasSubstr("password-protected"));
    EXPECT_FALSE(fs::exists(dest / "b.txt"));
}

TEST_F(LibarchiveReaders, DecodesUnflaggedZipNames) {
    // An old Windows zipper: CP437, no UTF-8 flag. A Unix zipper: UTF-8, no flag.
    const auto cp437 =
        ArchiveBuilder(Format::zip, "zip:hdrcharset=CP437").file("caf\xC3\xA9.txt", "1").bytes();
    EXPECT_EQ(extract(cp437, ".zip"), "");
    const auto utf8 = testing::without_utf8_flags(
        ArchiveBuilder(Format::zip).file("na\xC3\xAFve/\xE2\x82\xAC.txt", "2").bytes());
    EXPECT_EQ(extract(utf8, ".zip"), "");
    EXPECT_EQ(testing::files_below(dest),
              (std::vector<std::string>{"caf\xC3\xA9.txt", "na\xC3\xAFve/\xE2\x82\xAC.txt"}));
}

// Hand-made stored RAR5 archives, for names and links no fixture has.
TEST_F(LibarchiveReaders, Rar5StoredArchiveOfOurOwnExtracts) {
    const auto rar =
        testing::Rar5Builder().file("a.txt", "alpha").file("sub/b.txt", "beta").bytes();
    EXPECT_EQ(extract(rar, ".rar"), "");
    EXPECT_EQ(testing::read_bytes(dest / "sub" / "b.txt"), "beta");
    EXPECT_EQ(progress.members(), (std::vector<std::string>{"a.txt", "sub/b.txt"}));
    EXPECT_TRUE(progress.moves_forward_to(rar.size()));
}

TEST_F(LibarchiveReaders, HardLinksMayOnlyShareFilesExtractedInside) {
    testing::write_bytes(temp / "secret.txt", "outside");
    struct LinkCase {
        const char* target;
        const char* failure;  // "" when the link is made
    };
    for (const LinkCase& link :
         {LinkCase{"a.txt", ""},
          LinkCase{"../secret.txt", "Refused to extract 'h.txt': it links to"},
          LinkCase{"/etc/hostname", "Refused to extract 'h.txt': it links to"},
          LinkCase{"missing.txt", "was not extracted before it"},
#ifdef _WIN32
          // Windows: the symbolic link is a file holding its target, and may be shared.
          LinkCase{"inner", ""}}) {
#else
          LinkCase{"inner", "which leads through the link 'inner'"}}) {
#endif
        SCOPED_TRACE(link.target);
        fs::remove_all(dest);
        // "inner" is a symbolic link inside: a hard link must not share it either.
        const auto rar = testing::Rar5Builder()
                             .file("a.txt", "alpha")
                             .symlink("inner", "a.txt")
                             .hardlink("h.txt", link.target)
                             .bytes();
        const std::string failure = extract(rar, ".rar");
        if (*link.failure == '\0') {
            EXPECT_EQ(failure, "");
            EXPECT_TRUE(fs::equivalent(dest / "h.txt", dest / link.target));
        } else {
            EXPECT_THAT(failure, HasSubstr(link.failure));
            EXPECT_FALSE(fs::exists(fs::symlink_status(dest / "h.txt")));
        }
        EXPECT_EQ(testing::read_bytes(temp / "secret.txt"), "outside");
        EXPECT_THAT(escaped(), ::testing::ElementsAre("secret.txt"));
    }
}

// RAR archives cannot be made here; they are read in place from the shared fixtures.
class RarFixtures : public LibarchiveReaders {
  protected:
    void SetUp() override {
        if (!fs::is_directory(OK_RAR_FIXTURES))
            GTEST_SKIP() << "RAR fixtures not found at " << OK_RAR_FIXTURES;
    }
    std::string extract_fixture(const std::string& name) {
        archive = fs::path(OK_RAR_FIXTURES) / name;
        return extract_file(archive);
    }
};

TEST_F(RarFixtures, ExtractsRar4WithFoldersAndLinks) {
    EXPECT_EQ(extract_fixture("test_read_format_rar.rar"), "");
    EXPECT_EQ(testing::read_bytes(dest / "testdir" / "test.txt"), "test text document\r\n");
    EXPECT_TRUE(fs::is_directory(dest / "testemptydir"));
#ifdef _WIN32
    EXPECT_EQ(testing::read_bytes(dest / "testlink"), "test.txt");
#else
    EXPECT_EQ(fs::read_symlink(dest / "testlink"), "test.txt");
#endif
    EXPECT_EQ(progress.members(),
              (std::vector<std::string>{"test.txt", "testlink", "testdir/test.txt", "testdir",
                                        "testemptydir"}));
    EXPECT_TRUE(progress.moves_forward_to(fs::file_size(archive)));
}

TEST_F(RarFixtures, DamagedStoredRar4MemberFails) {
    // libarchive checks a stored RAR4 member's CRC only with our patch.
    std::string rar = testing::read_bytes(fs::path(OK_RAR_FIXTURES) / "test_read_format_rar.rar");
    rar[rar.find("test text document") + 5] ^= 0x20;
    EXPECT_EQ(extract(rar, ".rar"),
              "Cannot extract 'test.txt': the data is damaged (its checksum does not match).");
}

TEST_F(RarFixtures, ExtractsCompressedAndSolidArchives) {
    EXPECT_EQ(extract_fixture("test_read_format_rar_compress_normal.rar"), "");
    EXPECT_EQ(fs::file_size(dest / "LibarchiveAddingTest.html"), 20111u);
    EXPECT_EQ(extract_fixture("test_read_format_rar5_solid.rar"), "");
    EXPECT_EQ(fs::file_size(dest / "test6.bin"), 4096u);
    EXPECT_EQ(progress.members().size(), 7u);
    EXPECT_TRUE(progress.moves_forward_to(fs::file_size(archive)));
}

TEST_F(RarFixtures, KeepsNonAsciiNamesUnderTheCLocale) {
    // The test process never sets a locale: the reader must not depend on it.
    EXPECT_EQ(extract_fixture("test_read_format_rar_unicode.rar"), "");
    EXPECT_EQ(
        fs::file_size(
            dest / path_from_utf8("abcdefghijklmnopqrs\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88.txt")),
        16u);
    EXPECT_TRUE(fs::exists(dest / path_from_utf8("\xE8\xA1\xA8\xE3\x81\xA0\xE3\x82\x88")));
    EXPECT_EQ(extract_fixture("test_read_format_rar5_unicode.rar"), "");
    EXPECT_EQ(fs::file_size(dest / path_from_utf8("\xF0\x9F\x91\x8B\xF0\x9F\x8C\x8E.txt")), 13u);
}

TEST_F(RarFixtures, RefusesTraversalAndKeepsEarlierMembers) {
    // libarchive turns the stored backslashes into slashes itself.
    EXPECT_THAT(extract_fixture("derived_rar4_traversal.rar"),
                HasSubstr("Refused to extract '../../escape.txt'"));
    EXPECT_TRUE(fs::exists(dest / "test.txt"));
    EXPECT_THAT(extract_fixture("derived_rar5_traversal.rar"),
                HasSubstr("Refused to extract '../escape1.txt'"));
    EXPECT_THAT(escaped(), ::testing::IsEmpty());
    EXPECT_FALSE(fs::exists(fs::path(OK_RAR_FIXTURES).parent_path() / "escape1.txt"));
}

TEST_F(RarFixtures, EncryptedMembersAndHeadersAreReportedPlainly) {
    // Every encrypted member is named; the plain ones are written.
    EXPECT_EQ(extract_fixture("test_read_format_rar4_encrypted.rar"),
              "Not every member could be extracted: 2 of 4 members failed.\n\u2022 'b.txt': it is "
              "password-protected.\n\u2022 'd.txt': it is password-protected.");
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "This is from a.txt");
    EXPECT_EQ(testing::read_bytes(dest / "c.txt"), "This is from c.txt");
    EXPECT_FALSE(fs::exists(dest / "b.txt"));
    EXPECT_EQ(extract_fixture("test_read_format_rar_encryption_header.rar"),
              "The archive is password-protected and cannot be extracted.");
    // libarchive 3.6.2 does not flag RAR5 encryption: its own text, with the member's name.
    EXPECT_THAT(extract_fixture("test_read_format_rar5_encrypted.rar"), HasSubstr("'b.txt': "));
}

TEST_F(RarFixtures, DamagedAndTruncatedArchivesFailNamingTheMember) {
    // Read in one pass, they fail where the damage is, naming that member;
    // the members before it stay.
    EXPECT_THAT(extract_fixture("test_read_format_rar_invalid1.rar"),
                HasSubstr("Cannot extract 'test': "));
    EXPECT_THAT(extract_fixture("derived_rar5_truncated.rar"),
                HasSubstr("Cannot extract 'test3.bin': the archive ends before its data does"));
    EXPECT_EQ(fs::file_size(dest / "test2.bin"), 4096u);
}

}  // namespace
}  // namespace ok
