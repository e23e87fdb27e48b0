// What our RAR reader adds to UnRAR's: a bound on the memory a member's
// dictionary takes, and a hand-off between the library's thread and the
// loop that always ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <thread>

#include "common/member_pick.h"
#include "common/passwords.h"
#include "extraction_sandbox.h"
#include "hostile_archives.h"
#include "rar4_builder.h"
#include "rar5_builder.h"

namespace ok {
namespace {

class RarReader : public ::testing::Test, public testing::ExtractionSandbox {};

// A solid stream keeps its whole declared window: one of 4 GiB is refused
// before any of it is taken, naming the member. Outside a solid stream the
// window never exceeds the member, whatever its header declares.
TEST_F(RarReader, DictionariesAboveTheBoundAreRefusedInSolidStreamsOnly) {
    const auto solid = testing::Rar5Builder()
                           .solid_with_dictionary(15)  // 128 KiB << 15: 4 GiB
                           .file("small.txt", "tiny")
                           .bytes();
    EXPECT_EQ(extract(solid, ".rar"),
              "Cannot extract 'small.txt': it was compressed with a dictionary of 4096 MiB, more "
              "than the 1024 MiB this program allows.");
    EXPECT_FALSE(std::filesystem::exists(dest / "small.txt"));

    const auto within = testing::Rar5Builder().solid_with_dictionary(13).file("a.txt", "1").bytes();
    EXPECT_EQ(extract(within, ".rar"), "");
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "1");

    // Outside a solid stream the same 4 GiB is not refused for 64 bytes:
    // what they fail as is damage, not a cut (the file holds them all).
    const auto clamped = testing::Rar5Builder()
                             .dictionary(15)
                             .method(3)
                             .file("packed.bin", std::string(64, 'x'))
                             .bytes();
    EXPECT_EQ(extract(clamped, ".rar"),
              "Cannot extract 'packed.bin': the data is damaged (its checksum does not match).");
}

// A solid stream many times longer than its 128 KiB window: past the first
// window nearly every repeated string is read from before the window's
// wrap, which the library copies in whole steps. Every byte must come out
// as it went in (the library checks each file's CRC as well).
TEST_F(RarReader, StringsReadAcrossTheWindowsWrapComeOutWhole) {
    const std::string far_bytes = testing::generated_bytes(7, 30000);
    std::string near_text;
    for (int i = 0; i < 30000; ++i) near_text += "line " + std::to_string(i * 7919 % 10007) + "\n";

    ASSERT_EQ(extract_file(std::filesystem::path(OK_TEST_FIXTURES) / "window_wrap.rar"), "");
    std::string twenty_times;
    for (int i = 0; i < 20; ++i) twenty_times += far_bytes;
    EXPECT_TRUE(testing::read_bytes(dest / "far.bin") == twenty_times);
    EXPECT_TRUE(testing::read_bytes(dest / "near.txt") == near_text);
}

// A file followed by an NTFS stream record, in either RAR version: the
// stream's data never reaches the file (the Windows library tests streams
// through the same callback as files), whatever the stream is named.
TEST_F(RarReader, AStreamRecordsDataNeverReachesTheFileBeforeIt) {
    const std::string script = "@echo hello world\r\n";
    const std::string payload = "@start calc.exe\r\n";
    for (const std::string stream : {":x", "::$DATA", ":Zone.Identifier:$DATA"}) {
        const std::pair<const char*, std::string> archives[] = {
            {"rar5", testing::Rar5Builder()
                         .file("setup.cmd", script)
                         .stream(stream, payload)
                         .file("after.txt", "after")
                         .bytes()},
            {"rar4", testing::Rar4Builder()
                         .file("setup.cmd", script)
                         .stream(stream, payload)
                         .file("after.txt", "after")
                         .bytes()},
        };
        for (const auto& [version, bytes] : archives) {
            SCOPED_TRACE(std::string(version) + " " + stream);
            std::filesystem::remove_all(dest);
            EXPECT_EQ(extract(bytes, ".rar"), "");
            EXPECT_EQ(testing::read_bytes(dest / "setup.cmd"), script);
            EXPECT_EQ(testing::read_bytes(dest / "after.txt"), "after");
            EXPECT_EQ(testing::files_below(dest),
                      (std::vector<std::string>{"after.txt", "setup.cmd"}));
        }
    }
}

// The library stays at a member whose data failed. A pass that passes over
// that member (a pick of another) goes on past it; before, it waited for a
// header that never came.
TEST_F(RarReader, APassGoesOnPastAFailedMemberItPassesOver) {
    std::string bytes = testing::Rar5Builder()
                            .file("a.txt", "data to damage")
                            .file("b.txt", "fine")
                            .file("c.txt", "also fine")
                            .bytes();
    bytes[bytes.find("data to damage")] = 'D';
    const MemberPick pick({"b.txt", "c.txt"});
    options.pick = &pick;
    EXPECT_EQ(extract(bytes, ".rar"), "");
    EXPECT_EQ(testing::read_bytes(dest / "b.txt"), "fine");
    EXPECT_EQ(testing::read_bytes(dest / "c.txt"), "also fine");
    EXPECT_FALSE(std::filesystem::exists(dest / "a.txt"));
}

// A stop asked while the loop waits for the library's thread (here from the
// password question, which the library asks from inside its own call) ends
// the extraction; before, the library's thread ended quietly and the loop
// waited for ever.
TEST_F(RarReader, AStopWhileTheLoopWaitsForTheLibraryEndsThePass) {
    const std::filesystem::path encrypted =
        std::filesystem::path(OK_TEST_ARCHIVES) / "test_read_format_rar5_encrypted.rar";
    if (!std::filesystem::exists(encrypted))
        GTEST_SKIP() << "libarchive's test archives not found at " << OK_TEST_ARCHIVES;
    std::stop_source stop;
    Passwords passwords([&](const PasswordRequest&) -> std::optional<Secret> {
        // (by then the loop waits for the member's data)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop.request_stop();
        std::string password = "password";
        return Secret::taken_from(password);
    });
    options.passwords = &passwords;
    options.stop = stop.get_token();
    EXPECT_THROW(extract_file(encrypted), ExtractionStopped);
    // (a.txt, before the first encrypted member, stays whole)
    EXPECT_EQ(testing::files_below(dest), std::vector<std::string>{"a.txt"});
}

}  // namespace
}  // namespace ok
