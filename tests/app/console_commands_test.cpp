// --test and --list as a script reads them: the lines, and the statuses.

#include "console_commands.h"

#include "console_password.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "archive_builder.h"
#include "common/utf8_path.h"
#include "temp_folder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;

bool is_file(const std::string& path) { return fs::is_regular_file(path_from_utf8(path)); }

// Local time made UTC, so that the listed times are known.
void in_utc() {
#ifdef _WIN32
    _putenv_s("TZ", "UTC0");
    _tzset();
#else
    ::setenv("TZ", "UTC", 1);
    ::tzset();
#endif
}

class ConsoleCommands : public ::testing::Test {
  protected:
    std::string archive(const std::string& name, const std::string& bytes) {
        testing::write_bytes(temp / name, bytes);
        return utf8_from_path(temp / name);
    }
    testing::TempFolder temp;
};

// A password piped in, one line a question: a wrong one, then the right one;
// with none left, the archive fails as not given.
TEST_F(ConsoleCommands, TestReadsPasswordsAsLinesWhenNotAtATerminal) {
    const std::string archive =
        utf8_from_path(fs::path(OK_TEST_FIXTURES) / "encrypted" / "aes256.zip");
    std::istringstream in("wrong\r\nsecret\n");
    std::ostringstream out;
    std::ostringstream err;
    Passwords passwords(console_password_prompt(in, err));
    EXPECT_EQ(test_archives({archive, archive}, out, is_file, &passwords), STATUS_WHOLE);
    EXPECT_EQ(out.str(), "OK  aes256.zip\nOK  aes256.zip\n");
    EXPECT_EQ(err.str(),
              "Password for 'aes256.zip': The password is wrong.\n"
              "Password for 'aes256.zip': ");
    EXPECT_THAT(err.str(), ::testing::Not(::testing::HasSubstr("secret")));

    std::istringstream nothing;
    Passwords none(console_password_prompt(nothing, err));
    std::ostringstream refused;
    EXPECT_EQ(test_archives({archive}, refused, is_file, &none), STATUS_DAMAGED);
    EXPECT_EQ(refused.str(),
              "FAILED  aes256.zip: The archive is password-protected, and no password was "
              "given.\n");
}

// A 7z whose names are encrypted: --list asks before anything is listed.
TEST_F(ConsoleCommands, ListAsksForThePasswordOfEncryptedNames) {
    const std::string archive =
        utf8_from_path(fs::path(OK_TEST_FIXTURES) / "encrypted" / "aes256_headers.7z");
    std::istringstream in("wrong\nsecret\n");
    std::ostringstream out;
    std::ostringstream err;
    Passwords passwords(console_password_prompt(in, err));
    EXPECT_EQ(list_members(archive, out, err, is_file, &passwords), STATUS_WHOLE);
    EXPECT_THAT(out.str(), ::testing::HasSubstr("\tbig.txt\n"));
    EXPECT_THAT(out.str(), ::testing::EndsWith("\t\t2 members\n"));
    EXPECT_EQ(err.str(),
              "Password for 'aes256_headers.7z': The password is wrong, or 'aes256_headers.7z' "
              "is damaged.\n"
              "Password for 'aes256_headers.7z': ");
}

TEST_F(ConsoleCommands, TestSaysWhatIsWholeAndWhatIsNot) {
    const std::string whole = archive(
        "whole.zip", ArchiveBuilder(ArchiveBuilder::Format::zip).file("a.txt", "fine").bytes());
    std::string damaged_bytes = ArchiveBuilder(ArchiveBuilder::Format::zip, "zip:compression=store")
                                    .file("b.txt", "text to damage")
                                    .bytes();
    damaged_bytes[damaged_bytes.find("text to damage")] = 'T';
    const std::string damaged = archive("damaged.zip", damaged_bytes);
    const std::string unknown = archive("notes.txt", "text");
    std::ostringstream out;
    EXPECT_EQ(test_archives({whole, damaged, unknown}, out, is_file), STATUS_DAMAGED);
    EXPECT_THAT(out.str(), ::testing::StartsWith(
                               "OK  whole.zip\n"
                               "FAILED  damaged.zip: Cannot extract 'b.txt': the data is damaged "
                               "(its checksum does not match).\n"
                               "FAILED  notes.txt: Unsupported archive format: '.txt'\n"));
    // Nothing written anywhere.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 3);
    std::ostringstream with_missing;
    EXPECT_EQ(test_archives({whole, utf8_from_path(temp / "gone.zip")}, with_missing, is_file),
              STATUS_MISSING);
    EXPECT_EQ(with_missing.str(), "OK  whole.zip\nMISSING  gone.zip: Archive file not found.\n");
    std::ostringstream all_whole;
    EXPECT_EQ(test_archives({whole}, all_whole, is_file), STATUS_WHOLE);
}

TEST_F(ConsoleCommands, ListGivesALineAMemberThenTheTotal) {
    in_utc();
    const std::string tar = archive("t.tar", ArchiveBuilder(ArchiveBuilder::Format::tar_pax)
                                                 .folder("docs", 1700000000)
                                                 .file("docs/a.txt", "12345", 0644, 1700000060)
                                                 .symlink("docs/latest", "a.txt")
                                                 .file("odd\nname", "x", 0644, 1700000000)
                                                 .bytes());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(list_members(tar, out, err, is_file), STATUS_WHOLE);
    EXPECT_EQ(out.str(),
              "0\t2023-11-14 22:13\tdocs/\n"
              "5\t2023-11-14 22:14\tdocs/a.txt\n"
              "0\t2023-11-14 22:13\tdocs/latest -> a.txt\n"
              "1\t2023-11-14 22:13\todd\\nname\n"
              "6\t\t4 members\n");
    EXPECT_EQ(err.str(), "");
    std::ostringstream missing_out;
    std::ostringstream missing_err;
    EXPECT_EQ(list_members(utf8_from_path(temp / "gone.tar"), missing_out, missing_err, is_file),
              STATUS_MISSING);
    EXPECT_EQ(missing_err.str(), "gone.tar: Archive file not found.\n");
}

}  // namespace
}  // namespace ok
