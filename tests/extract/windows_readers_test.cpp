// What Windows makes of member names, through every reader: names its file
// system would read as drives, shares, streams or devices never reach it,
// names outside the local code page reach the disk exactly, and paths past
// 260 characters extract whole. Then the web's mark, carried from an
// archive onto what it gives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "api/archive_handler.h"
#include "archive_builder.h"
#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "extraction_sandbox.h"
#include "info_zip_split.h"
#include "progress_recorder.h"
#include "rar5_builder.h"
#include "szip_builder.h"
#include "temp_folder.h"
#include "writing/file_calls.h"
#include "writing/zone_stream.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

enum class Reader { szip, zip, zip_through_libarchive, seven_zip, rar, tar };

struct Member {
    std::string name;
    std::string data;
};

struct Archive {
    std::string bytes;
    std::string extension;
};

Archive archive_of(Reader reader, const std::vector<Member>& members) {
    switch (reader) {
        case Reader::szip: {
            testing::SzipBuilder builder(static_cast<std::uint32_t>(members.size()));
            for (const Member& m : members) builder.entry(m.name, m.data);
            return {builder.bytes(), ".szip"};
        }
        case Reader::rar: {
            testing::Rar5Builder builder;
            for (const Member& m : members) builder.file(m.name, m.data);
            return {builder.bytes(), ".rar"};
        }
        case Reader::tar: {
            ArchiveBuilder builder(ArchiveBuilder::Format::tar_pax);
            for (const Member& m : members) builder.file(m.name, m.data);
            return {builder.bytes(), ".tar"};
        }
        case Reader::zip:
        case Reader::zip_through_libarchive:
        case Reader::seven_zip: {
            ArchiveBuilder builder(reader == Reader::seven_zip ? ArchiveBuilder::Format::seven_zip
                                                               : ArchiveBuilder::Format::zip);
            for (const Member& m : members) builder.file(m.name, m.data);
            // A link member keeps a ZIP off our own fast path.
            if (reader == Reader::zip_through_libarchive) builder.symlink("zz-link", "zz-target");
            return {builder.bytes(), reader == Reader::seven_zip ? ".7z" : ".zip"};
        }
    }
    return {};
}

std::string reader_label(Reader reader) {
    switch (reader) {
        case Reader::szip:
            return "szip";
        case Reader::zip:
            return "zip";
        case Reader::zip_through_libarchive:
            return "zip_through_libarchive";
        case Reader::seven_zip:
            return "seven_zip";
        case Reader::rar:
            return "rar";
        case Reader::tar:
            return "tar";
    }
    return "";
}

class WindowsNames : public ::testing::TestWithParam<Reader>, public testing::ExtractionSandbox {
  protected:
    std::string extract(const std::vector<Member>& members) {
        const Archive made = archive_of(GetParam(), members);
        return ExtractionSandbox::extract(made.bytes, made.extension);
    }
};

TEST_P(WindowsNames, NamesWindowsReadsAsSomethingElseAreRefused) {
    const std::vector<std::string> hostile = {
        "C:evil.txt",  // relative to drive C's current folder
        "C:\\evil.txt",
        "D:/evil.txt",
        "\\\\host\\share\\evil.txt",  // a network share
        "\\\\?\\C:\\evil.txt",        // the long-path prefix
        "\\\\.\\pipe\\evil",          // the device namespace
        "\\evil.txt",                 // the current drive's root
        "sub\\..\\..\\evil.txt",
        "notes.txt:hidden",  // an alternate data stream
        "notes.txt::$DATA",
        "CON",
        "sub/nul.txt",
        "COM1.log",
        "lpt9",
        "evil.",
        "evil ",
        "dir./x.txt",
    };
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name);
        fs::remove_all(dest);
        const std::string failure = extract({{"notes.txt", "kept"}, {name, "evil"}});
        EXPECT_THAT(failure, HasSubstr("Refused to extract '"));
        EXPECT_EQ(testing::read_bytes(dest / "notes.txt"), "kept");
        // (The pass goes on past the refused name: the link after it is
        // written, as a file where no link can be made.)
        std::vector<std::string> found = testing::files_below(dest);
        std::erase(found, "zz-link");
        EXPECT_THAT(found, ::testing::ElementsAre("notes.txt"));
        EXPECT_THAT(escaped(), IsEmpty());
        EXPECT_FALSE(fs::exists("C:\\evil.txt"));
    }
}

TEST_P(WindowsNames, NamesOutsideTheCodePageReachTheDiskExactly) {
    const std::vector<Member> members = {
        {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC/"
         "\xCE\xB1\xCF\x81\xCF\x87\xCE\xB5\xCE\xAF\xCE\xBF.txt",
         "Greek"},  // Ελληνικά/αρχείο.txt
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3"
         "\x83\xAB.txt",
         "Japanese"},                                                // 日本語のファイル.txt
        {"\xF0\x9F\x98\x80 smile.txt", "an emoji outside the BMP"},  // 😀 smile.txt
    };
    ASSERT_EQ(extract(members), "");
    std::vector<std::string> expected;
    for (const Member& m : members) {
        expected.push_back(m.name);
        EXPECT_EQ(testing::read_bytes(dest / path_from_utf8(m.name)), m.data) << m.name;
    }
    std::sort(expected.begin(), expected.end());
    // The zip_through_libarchive archive holds its link too, as a file.
    std::vector<std::string> found = testing::files_below(dest);
    std::erase(found, "zz-link");
    EXPECT_EQ(found, expected);
    // Readers that name each member on the way name it as stored.
    if (GetParam() != Reader::seven_zip) {
        const std::vector<std::string> named = progress.members();
        ASSERT_GE(named.size(), members.size());
        for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(named[i], members[i].name);
    }
}

// 40 folders deep, past 300 characters below the destination alone.
std::string deep_folder() {
    std::string name;
    for (int i = 0; i < 40; ++i) name += "folder number " + std::to_string(i) + "/";
    return name;
}

TEST_P(WindowsNames, PathsPast260CharactersExtractWhole) {
    const std::string deep = deep_folder() + "the file at the bottom.txt";
    ASSERT_GT(deep.size(), 300u);
    const std::string content = "the bottom " + std::string(100000, 'x');
    ASSERT_EQ(extract({{deep, content}, {"top.txt", "top"}}), "");
    // (In the long form "/" is no separator: the test writes "\\" itself.)
    const fs::path bottom = long_path_form(dest) / path_from_utf8(deep).make_preferred();
    EXPECT_EQ(fs::file_size(bottom), content.size());
    EXPECT_TRUE(testing::read_bytes(bottom) == content);
    EXPECT_EQ(testing::read_bytes(dest / "top.txt"), "top");
    // Over the earlier extraction: the replacement goes the same long way.
    ASSERT_EQ(extract({{deep, "again"}}), "");
    EXPECT_EQ(testing::read_bytes(bottom), "again");
    // What the gate refuses at the top, it refuses that deep too: the long
    // form would let the system take such names as they stand.
    for (const std::string last : {"CON", "nul.txt", "evil.", "evil ", "notes.txt:hidden"}) {
        SCOPED_TRACE(last);
        testing::TempFolder::remove_tree(dest);
        EXPECT_THAT(extract({{deep_folder() + last, "evil"}}), HasSubstr("Refused to extract '"));
        EXPECT_FALSE(fs::exists(long_path_form(dest) /
                                path_from_utf8(deep_folder() + last).make_preferred()));
    }
    testing::TempFolder::remove_tree(dest);
}

// Every file an archive gives, nested archives included, gets the archive's
// mark; an archive without one gives unmarked files.
TEST_P(WindowsNames, TheArchivesWebMarkIsCarriedOntoEveryFile) {
    const ZoneMark mark{3, "https://example.org/page", "https://example.org/in.zip"};
    const std::string nested =
        ArchiveBuilder(ArchiveBuilder::Format::zip).file("inner.txt", "inner").bytes();
    const Archive made =
        archive_of(GetParam(), {{"a.txt", "a"}, {"docs/b.txt", "b"}, {"nested.zip", nested}});
    archive = temp / ("in" + made.extension);
    testing::write_bytes(archive, made.bytes);
    write_zone_mark(archive, mark);
    ASSERT_EQ(read_zone_mark(archive), mark);
    ASSERT_EQ(extract_file(archive), "");
    for (const char* name : {"a.txt", "docs/b.txt", "nested.zip"})
        EXPECT_EQ(read_zone_mark(dest / name), mark) << name;
    // Once more, over a file changed since: its replacement is marked. (A
    // file that holds the member's bytes still stays as it is.)
    testing::write_bytes(dest / "a.txt", "changed");
    fs::remove(dest / "a.txt:Zone.Identifier");
    ASSERT_EQ(extract_file(archive), "");
    EXPECT_EQ(read_zone_mark(dest / "a.txt"), mark);
    // The nested archive passes the mark on.
    const fs::path inner = temp / "inner";
    extract_archive(utf8_from_path(dest / "nested.zip"), utf8_from_path(inner));
    EXPECT_EQ(read_zone_mark(inner / "inner.txt"), mark);
    // An unmarked archive gives unmarked files.
    fs::remove_all(dest);
    DeleteFileW((archive.native() + L":Zone.Identifier").c_str());
    ASSERT_EQ(read_zone_mark(archive), std::nullopt);
    ASSERT_EQ(extract_file(archive), "");
    EXPECT_EQ(read_zone_mark(dest / "a.txt"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Readers, WindowsNames,
                         ::testing::Values(Reader::szip, Reader::zip,
                                           Reader::zip_through_libarchive, Reader::seven_zip,
                                           Reader::rar, Reader::tar),
                         [](const auto& test) { return reader_label(test.param); });

TEST(LongPathForm, TakesEveryFolderToTheLongFormAndBack) {
    struct Case {
        std::wstring given, long_form, shown;
    };
    const std::vector<Case> cases = {
        {L"C:/in/./photos/../photos", L"\\\\?\\C:\\in\\photos", L"C:\\in\\photos"},
        {L"C:\\in\\photos", L"\\\\?\\C:\\in\\photos", L"C:\\in\\photos"},
        {L"\\\\server\\share\\photos", L"\\\\?\\UNC\\server\\share\\photos",
         L"\\\\server\\share\\photos"},
        {L"//server/share/photos", L"\\\\?\\UNC\\server\\share\\photos",
         L"\\\\server\\share\\photos"},
        {L"\\\\?\\C:\\already", L"\\\\?\\C:\\already", L"C:\\already"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(long_path_form(fs::path(c.given)).native(), c.long_form);
        EXPECT_EQ(shown_path_form(fs::path(c.long_form)).native(), c.shown);
    }
    // A relative folder is made absolute first.
    EXPECT_EQ(long_path_form(fs::path(L"out")).native(),
              L"\\\\?\\" + fs::absolute(L"out").native());
}

// A set is as marked as its most marked part, whichever part carries the
// mark and whichever part is opened: pieces, RAR volumes of both namings,
// an Info-ZIP split set.
TEST(WindowsZoneMark, EveryKindOfSetTakesItsStrictestPartsMark) {
    struct SetCase {
        const char* label;
        std::vector<std::pair<std::string, std::string>> parts;  // name, bytes
    };
    const std::string seven_zip = ArchiveBuilder(ArchiveBuilder::Format::seven_zip)
                                      .file("a.txt", std::string(3000, 'a'))
                                      .bytes();
    const std::size_t half = seven_zip.size() / 2;
    const std::vector<std::string> volumes = testing::Rar5Builder()
                                                 .file("first.txt", "one")
                                                 .file("a.txt", std::string(3000, 'a'))
                                                 .volumes(3);
    const auto [z01, zip] =
        testing::info_zip_split(ArchiveBuilder(ArchiveBuilder::Format::zip, "zip:compression=store")
                                    .file("first.txt", "one")
                                    .file("a.txt", std::string(3000, 'a'))
                                    .bytes());
    const std::vector<SetCase> cases = {
        {"pieces",
         {{"set.7z.001", seven_zip.substr(0, half)}, {"set.7z.002", seven_zip.substr(half)}}},
        {"rar volumes",
         {{"set.part1.rar", volumes[0]},
          {"set.part2.rar", volumes[1]},
          {"set.part3.rar", volumes[2]}}},
        {"old rar volumes",
         {{"old.rar", volumes[0]}, {"old.r00", volumes[1]}, {"old.r01", volumes[2]}}},
        {"info-zip split", {{"site.z01", z01}, {"site.zip", zip}}},
    };
    for (const SetCase& set : cases) {
        for (std::size_t marked = 0; marked < set.parts.size(); ++marked) {
            for (std::size_t opened : {std::size_t{0}, set.parts.size() - 1}) {
                SCOPED_TRACE(std::string(set.label) + ": part " + std::to_string(marked + 1) +
                             " marked, part " + std::to_string(opened + 1) + " opened");
                testing::TempFolder temp;
                for (const auto& [name, bytes] : set.parts)
                    testing::write_bytes(temp / name, bytes);
                // The others carry a milder mark, or none.
                if (marked != 0) write_zone_mark(temp / set.parts[0].first, {2, "", ""});
                write_zone_mark(temp / set.parts[marked].first, {3, "", "https://example.org/set"});
                extract_archive(utf8_from_path(temp / set.parts[opened].first),
                                utf8_from_path(temp / "out"));
                EXPECT_EQ(read_zone_mark(temp / "out" / "a.txt"),
                          (ZoneMark{3, "", "https://example.org/set"}));
            }
        }
    }
}

// A link already standing in the destination (here one Wine made from a
// Unix link, see tests/windows/with_folder_link.sh) is never written through.
TEST(WindowsLinks, AFolderLinkInTheDestinationIsNotFollowed) {
    const char* prepared = std::getenv("OK_DESTINATION_WITH_FOLDER_LINK");
    if (prepared == nullptr)
        GTEST_SKIP() << "runs from with_folder_link.sh, which prepares the link";
    testing::TempFolder temp;
    const fs::path archive = temp / "in.zip";
    testing::write_bytes(
        archive, ArchiveBuilder(ArchiveBuilder::Format::zip).file("via/x.txt", "evil").bytes());
    try {
        extract_archive(utf8_from_path(archive), prepared, {});
        ADD_FAILURE() << "the extraction went through";
    } catch (const ExtractionError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Refused to extract 'via/x.txt'"));
    }
}

}  // namespace
}  // namespace ok
