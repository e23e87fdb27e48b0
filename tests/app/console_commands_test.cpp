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
#include "rar5_builder.h"
#include "szip_builder.h"
#include "temp_folder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;

// The check handed to the commands, here on the real disk. It is false for a folder as well as for
// a missing path. Paths travel as UTF-8 strings and are converted first, so that names outside
// ASCII work on Windows too.
bool is_file(const std::string& path) { return fs::is_regular_file(path_from_utf8(path)); }

// Local time made UTC, so that the listed times are known.
void in_utc() {
#ifdef _WIN32
    // The C runtime reads TZ only when told to, hence the call after it. The setting is not put
    // back and holds for the rest of the process.
    _putenv_s("TZ", "UTC0");
    _tzset();
#else
    ::setenv("TZ", "UTC", 1);
    ::tzset();
#endif
}

// googletest builds a new fixture for each test, so every test writes into a temporary folder of
// its own and can count what is in it.
class ConsoleCommands : public ::testing::Test {
  protected:
    // Writes the bytes under a UTF-8 name and returns the path in the form the commands take. The
    // extension in the name matters: "notes.txt" is refused for its '.txt'.
    std::string archive(const std::string& name, const std::string& bytes) {
        const fs::path path = temp.path() / path_from_utf8(name);
        testing::write_bytes(path, bytes);
        return utf8_from_path(path);
    }
    testing::TempFolder temp;
};

// A password piped in, one line a question: a wrong one, then the right one;
// with none left, the archive fails as not given.
TEST_F(ConsoleCommands, TestReadsPasswordsAsLinesWhenNotAtATerminal) {
    const std::string archive =
        utf8_from_path(fs::path(OK_TEST_FIXTURES) / "encrypted" / "aes256.zip");
    // Two answers, the first ending as a Windows pipe would end it, the second with a bare line
    // feed.
    std::istringstream in("wrong\r\nsecret\n");
    std::ostringstream out;
    std::ostringstream err;
    Passwords passwords(console_password_prompt(in, err));
    // The archive is given twice but only two answers are there, one of them wrong. The second
    // pass can succeed only because Passwords remembers the one that worked.
    EXPECT_EQ(test_archives({archive, archive}, out, is_file, &passwords), STATUS_WHOLE);
    EXPECT_EQ(out.str(), "OK  aes256.zip\nOK  aes256.zip\n");
    // Piped input is not echoed, so no line break follows the question and the refusal of "wrong"
    // lands on the same line.
    EXPECT_EQ(err.str(),
              "Password for 'aes256.zip': The password is wrong.\n"
              "Password for 'aes256.zip': ");
    EXPECT_THAT(err.str(), ::testing::Not(::testing::HasSubstr("secret")));

    std::istringstream nothing;
    // New Passwords, since the earlier ones already hold the right answer and would open the
    // archive without asking.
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
    // Where the names themselves are encrypted, a wrong password cannot be told from damage, so
    // the expected message below allows for both.
    EXPECT_EQ(list_members(archive, out, err, is_file, &passwords), STATUS_WHOLE);
    EXPECT_THAT(out.str(), ::testing::HasSubstr("\tbig.txt\n"));
    // The total line has the same three fields as a member line, with the time left empty; that is
    // why two tabs stand before the count.
    EXPECT_THAT(out.str(), ::testing::EndsWith("\t\t2 members\n"));
    EXPECT_EQ(err.str(),
              "Password for 'aes256_headers.7z': The password is wrong, or 'aes256_headers.7z' "
              "is damaged.\n"
              "Password for 'aes256_headers.7z': ");
}

TEST_F(ConsoleCommands, TestSaysWhatIsWholeAndWhatIsNot) {
    const std::string whole = archive(
        "whole.zip", ArchiveBuilder(ArchiveBuilder::Format::zip).file("a.txt", "fine").bytes());
    // Stored without compression, so the text stands in the archive byte for byte and can be found
    // and altered below.
    std::string damaged_bytes = ArchiveBuilder(ArchiveBuilder::Format::zip, "zip:compression=store")
                                    .file("b.txt", "text to damage")
                                    .bytes();
    // One letter changes and no length does, so the archive still opens and only the checksum of
    // b.txt fails.
    damaged_bytes[damaged_bytes.find("text to damage")] = 'T';
    const std::string damaged = archive("damaged.zip", damaged_bytes);
    const std::string unknown = archive("notes.txt", "text");
    std::ostringstream out;
    // A failure does not stop the run: the file after the damaged one is still tried and gets its
    // own line.
    EXPECT_EQ(test_archives({whole, damaged, unknown}, out, is_file), STATUS_DAMAGED);
    EXPECT_THAT(out.str(), ::testing::StartsWith(
                               "OK  whole.zip\n"
                               "FAILED  damaged.zip: Testing 'b.txt' failed: the data is damaged "
                               "(its checksum does not match).\n"
                               "FAILED  notes.txt: Unsupported archive format: '.txt'\n"));
    // Nothing written anywhere.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 3);
    std::ostringstream with_missing;
    // One missing archive decides the status even though the other is whole.
    EXPECT_EQ(test_archives({whole, utf8_from_path(temp / "gone.zip")}, with_missing, is_file),
              STATUS_MISSING);
    EXPECT_EQ(with_missing.str(), "OK  whole.zip\nMISSING  gone.zip: Archive file not found.\n");
    std::ostringstream all_whole;
    EXPECT_EQ(test_archives({whole}, all_whole, is_file), STATUS_WHOLE);
    // Every damaged member is named, a line each.
    std::string two_bad = ArchiveBuilder(ArchiveBuilder::Format::zip, "zip:compression=store")
                              .file("c.txt", "first to damage")
                              .file("d.txt", "fine")
                              .file("e.txt", "second to damage")
                              .bytes();
    // Two of the three members are altered and d.txt between them is left alone, which gives "2 of
    // 3" and shows that testing goes on past the first damaged member.
    two_bad[two_bad.find("first to damage")] = 'F';
    two_bad[two_bad.find("second to damage")] = 'S';
    std::ostringstream both;
    EXPECT_EQ(test_archives({archive("two.zip", two_bad)}, both, is_file), STATUS_DAMAGED);
    EXPECT_EQ(both.str(),
              "FAILED  two.zip: Not every member passed the test: 2 of 3 members failed.\n"
              "  Testing 'c.txt' failed: the data is damaged (its checksum does not match).\n"
              "  Testing 'e.txt' failed: the data is damaged (its checksum does not match).\n");
}

TEST_F(ConsoleCommands, ListGivesALineAMemberThenTheTotal) {
    // Has to come before the listing, which prints local times.
    in_utc();
    // 1700000000 is 2023-11-14 22:13:20 UTC, and 60 seconds more gives 22:14 for a.txt. The folder
    // and the link count as members of size 0, so the total is 5 + 1 = 6 bytes in 4 members. The
    // line break in the last name must come out as a backslash and an n, or one member would take
    // two lines.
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
    // Only the file name is shown, not its folder, and the message goes to the error stream so
    // that a script reading the listing does not take it for a member.
    EXPECT_EQ(missing_err.str(), "gone.tar: Archive file not found.\n");
}

// Characters that print nothing, move the text around them or break the
// line, in a member's name and in the archive's own (a downloaded file's
// name came from outside too), are shown escaped in every line: a raw CR
// could make "FAILED" read "OK", a raw escape retitle the terminal.
TEST_F(ConsoleCommands, InvisibleCharactersAreEscapedInEveryLine) {
    // (U+0085, U+061C, U+200B-U+200F, U+2028, U+2029, U+202E, U+2060, U+FEFF)
    const std::string invisible =
        "\xC2\x85\xD8\x9C\xE2\x80\x8B\xE2\x80\x8C\xE2\x80\x8D\xE2\x80\x8E\xE2\x80\x8F"
        "\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xAE\xE2\x81\xA0\xEF\xBB\xBF";
    const std::string shown_invisible =
        "\\x85\\u061C\\u200B\\u200C\\u200D\\u200E\\u200F\\u2028\\u2029\\u202E\\u2060\\uFEFF";
#ifdef _WIN32
    // (Windows allows no control character in a file name.)
    const std::string archive_stem = "x" + invisible + "gpj";
    const std::string shown_stem = "x" + shown_invisible + "gpj";
#else
    // Begins with the sequence that sets a terminal's title. The "gpj" comes after a right-to-left
    // override, under which it would be displayed as "jpg". Carriage return has a short escape,
    // \r, while the bell is written as \x07.
    const std::string archive_stem = "x\x1B]0;T\a\r" + invisible + "gpj";
    const std::string shown_stem = "x\\x1B]0;T\\x07\\r" + shown_invisible + "gpj";
#endif
    // The sequence in this name would clear the screen if it were printed raw.
    const std::string member = "a" + invisible + "\x1B[2J\r.txt";
    const std::string shown_member = "a" + shown_invisible + "\\x1B[2J\\r.txt";
    const auto made_by = [&](ArchiveBuilder::Format format) {
        return ArchiveBuilder(format).file(member, "x").bytes();
    };
    // The same member name in several formats, as the escaping must hold whichever format the name
    // was read from.
    const std::vector<std::pair<std::string, std::string>> formats = {
        {".zip", made_by(ArchiveBuilder::Format::zip)},
        {".7z", made_by(ArchiveBuilder::Format::seven_zip)},
        {".tar", made_by(ArchiveBuilder::Format::tar_pax)},
#ifndef _WIN32
        // (libarchive's cpio writer on Windows takes names in the ANSI code page)
        {".cpio", made_by(ArchiveBuilder::Format::cpio)},
#endif
        {".rar", testing::Rar5Builder().file(member, "x").bytes()},
        {".szip", testing::SzipBuilder(1).entry(member, "x").bytes()},
    };
    for (const auto& [extension, bytes] : formats) {
        SCOPED_TRACE(extension);
        const std::string path = archive(archive_stem + extension, bytes);
        std::ostringstream listed;
        std::ostringstream listing_err;
        EXPECT_EQ(list_members(path, listed, listing_err, is_file), STATUS_WHOLE);
        EXPECT_THAT(listed.str(), ::testing::HasSubstr("\t" + shown_member + "\n"));
        std::ostringstream tested;
        EXPECT_EQ(test_archives({path}, tested, is_file), STATUS_WHOLE);
        EXPECT_EQ(tested.str(), "OK  " + shown_stem + extension + "\n");
        std::ostringstream missing_err;
        // The listing stream is used again on purpose of the checks below: anything raw that this
        // call printed there would be caught as well. The status does not matter here, only the
        // message.
        list_members(path + ".gone", listed, missing_err, is_file);
        EXPECT_EQ(missing_err.str(), shown_stem + extension + ".gone: Archive file not found.\n");
        for (const std::string& text : {listed.str(), tested.str(), missing_err.str()}) {
            // Line feed and tab are left out of the search, since the output itself uses them to
            // part lines and fields.
            EXPECT_EQ(text.find_first_of("\x1B\a\r"), std::string::npos);
            // Leading bytes are enough: E2 80 covers U+200B to U+200F, U+2028, U+2029 and U+202E
            // at once, and would also reveal a character cut off in the middle.
            for (const std::string_view raw :
                 {"\xE2\x80", "\xE2\x81", "\xEF\xBB", "\xC2\x85", "\xD8\x9C"})
                EXPECT_EQ(text.find(raw), std::string::npos) << raw;
        }
    }
}

}  // namespace
}  // namespace ok
