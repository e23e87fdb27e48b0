// What Windows makes of member names, through every reader: names its file
// system would read as drives, shares, streams or devices never reach it,
// and names outside the local code page reach the disk exactly.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "archive_builder.h"
#include "extraction_sandbox.h"
#include "archive_handler.h"
#include "extraction_error.h"
#include "progress_recorder.h"
#include "rar5_builder.h"
#include "szip_builder.h"
#include "temp_folder.h"
#include "utf8_path.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

enum class Reader { szip, zip, zip_through_libarchive, seven_zip, rar };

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
        case Reader::szip: return "szip";
        case Reader::zip: return "zip";
        case Reader::zip_through_libarchive: return "zip_through_libarchive";
        case Reader::seven_zip: return "seven_zip";
        case Reader::rar: return "rar";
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
        "C:evil.txt",                  // relative to drive C's current folder
        "C:\\evil.txt",
        "D:/evil.txt",
        "\\\\host\\share\\evil.txt",   // a network share
        "\\\\?\\C:\\evil.txt",         // the long-path prefix
        "\\\\.\\pipe\\evil",           // the device namespace
        "\\evil.txt",                  // the current drive's root
        "sub\\..\\..\\evil.txt",
        "notes.txt:hidden",            // an alternate data stream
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
        EXPECT_THAT(testing::files_below(dest), ::testing::ElementsAre("notes.txt"));
        EXPECT_THAT(escaped(), IsEmpty());
        EXPECT_FALSE(fs::exists("C:\\evil.txt"));
    }
}

TEST_P(WindowsNames, NamesOutsideTheCodePageReachTheDiskExactly) {
    const std::vector<Member> members = {
        {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC/\xCE\xB1\xCF\x81\xCF\x87\xCE\xB5\xCE\xAF\xCE\xBF.txt",
         "Greek"},                                                                                  // Ελληνικά/αρχείο.txt
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB.txt",
         "Japanese"},                                                                               // 日本語のファイル.txt
        {"\xF0\x9F\x98\x80 smile.txt", "an emoji outside the BMP"},                                // 😀 smile.txt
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

INSTANTIATE_TEST_SUITE_P(Readers, WindowsNames,
                         ::testing::Values(Reader::szip, Reader::zip, Reader::zip_through_libarchive,
                                           Reader::seven_zip, Reader::rar),
                         [](const auto& test) { return reader_label(test.param); });

// A link already standing in the destination (here one Wine made from a
// Unix link, see tests/windows/with_folder_link.sh) is never written through.
TEST(WindowsLinks, AFolderLinkInTheDestinationIsNotFollowed) {
    const char* prepared = std::getenv("OK_DESTINATION_WITH_FOLDER_LINK");
    if (prepared == nullptr) GTEST_SKIP() << "runs from with_folder_link.sh, which prepares the link";
    testing::TempFolder temp;
    const fs::path archive = temp / "in.zip";
    testing::write_bytes(archive, ArchiveBuilder(ArchiveBuilder::Format::zip).file("via/x.txt", "evil").bytes());
    try {
        extract_archive(utf8_from_path(archive), prepared, {});
        ADD_FAILURE() << "the extraction went through";
    } catch (const ExtractionError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Refused to extract 'via/x.txt'"));
    }
}

}  // namespace
}  // namespace ok
