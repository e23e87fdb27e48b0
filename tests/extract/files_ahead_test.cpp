// Large ZIP members inflated side by side: a member claimed before its turn
// goes into a file ahead, which the writer names (or copies, where the
// member's place is taken) when the turn comes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "api/archive_handler.h"
#include "archive_builder.h"
#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "hostile_archives.h"
#include "input/random_access_file.h"
#include "loop/disk_sink.h"
#include "readers/zip/inflate_ahead.h"
#include "readers/zip/zip_directory.h"
#include "temp_folder.h"
#include "writing/file_calls.h"
#include "writing/unnamed_files_ahead.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;

// A file ahead in memory, which the test watches: it may refuse bytes past
// `refuse_from` (a full disk), or hold the lane at `hold_at` bytes until
// released.
struct WatchedFile {
    std::mutex lock;
    std::condition_variable changed;
    std::string bytes;
    std::size_t refuse_from = SIZE_MAX;
    std::size_t hold_at = SIZE_MAX;
    bool released = false;

    // Waits until the file holds `size` bytes or more.
    bool reaches(std::size_t size) {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::seconds(20),
                                [&] { return bytes.size() >= size; });
    }
    void release() {
        {
            const std::lock_guard<std::mutex> hold(lock);
            released = true;
        }
        changed.notify_all();
    }
};

class WatchedFilesAhead final : public FilesAhead {
  public:
    WatchedFile watched;
    std::atomic<int> made = 0;

    std::unique_ptr<FileAhead> make(std::uint64_t, unsigned) override {
        ++made;
        return std::make_unique<File>(watched);
    }

  private:
    class File final : public FileAhead {
      public:
        explicit File(WatchedFile& watched) : _watched(watched) {}
        bool write(const char* data, std::size_t size) override {
            std::unique_lock<std::mutex> hold(_watched.lock);
            if (_watched.bytes.size() + size > _watched.refuse_from) return false;
            _watched.bytes.append(data, size);
            _watched.changed.notify_all();
            if (_watched.bytes.size() >= _watched.hold_at)
                _watched.changed.wait(hold, [&] { return _watched.released; });
            return true;
        }
        int descriptor() const override { return -1; }
        int release() override { return -1; }

      private:
        WatchedFile& _watched;
    };
};

class MembersAhead : public ::testing::Test {
  protected:
    // The pieces of one member, in order: what came in a file ahead
    // (its size, or 0), and all the member's bytes.
    struct Taken {
        std::uint64_t ahead_size = 0;
        std::uint32_t ahead_crc = 0;
        std::string bytes;
    };
    Taken take_member(InflateAhead& ahead) {
        Taken taken;
        for (;;) {
            InflateAhead::Piece piece = ahead.take();
            if (piece.ahead) {
                EXPECT_TRUE(taken.bytes.empty()) << "a file ahead comes first";
                taken.ahead_size = piece.ahead_size;
                taken.ahead_crc = piece.ahead_crc;
                taken.bytes = files.watched.bytes;
            }
            taken.bytes.append(piece.data.begin(), piece.data.end());
            if (piece.last) return taken;
        }
    }

    fs::path written_archive() const {
        const fs::path archive = temp / "two.zip";
        testing::write_bytes(archive, ArchiveBuilder(Format::zip)
                                          .file("first.txt", first)
                                          .file("second.txt", second)
                                          .bytes());
        return archive;
    }

    testing::TempFolder temp;
    const std::string first = testing::sample_text(20u << 20, 1);
    const std::string second = testing::sample_text(20u << 20, 2);
    const RandomAccessFile file{written_archive()};
    const ZipDirectory directory = *read_zip_directory(file);
    WatchedFilesAhead files;
};

TEST_F(MembersAhead, ALaterLargeMemberIsInflatedWholeIntoAFileAhead) {
    InflateAhead ahead(file, directory.members, {}, 0, {}, &files);
    // Nothing is taken until the second member is all in its file: it was
    // inflated beside the first, not after it.
    ASSERT_TRUE(files.watched.reaches(second.size()));
    EXPECT_EQ(take_member(ahead).bytes, first);
    const Taken later = take_member(ahead);
    EXPECT_EQ(later.ahead_size, second.size());
    EXPECT_EQ(later.ahead_crc, directory.members[1].crc32);
    EXPECT_TRUE(later.bytes == second);
    EXPECT_EQ(files.made, 1);  // (the first was the writer's turn already)
}

// The rest after the file ahead comes in pieces, whether the member's turn
// came halfway or the disk took no more.
TEST_F(MembersAhead, WhatTheFileAheadHasNotComesInPiecesAfterIt) {
    for (const bool turn_came : {true, false}) {
        SCOPED_TRACE(turn_came ? "its turn came" : "the disk took no more");
        files.watched.bytes.clear();
        files.watched.released = false;
        if (turn_came) {
            files.watched.hold_at = 4u << 20;
        } else {
            files.watched.refuse_from = 3u << 20;
        }
        InflateAhead ahead(file, directory.members, {}, 0, {}, &files);
        ASSERT_TRUE(files.watched.reaches(turn_came ? 4u << 20 : 3u << 20));
        EXPECT_EQ(take_member(ahead).bytes, first);
        files.watched.release();
        const Taken later = take_member(ahead);
        EXPECT_GT(later.ahead_size, 0u);
        EXPECT_LT(later.ahead_size, second.size());
        EXPECT_TRUE(later.bytes == second);
    }
}

// A block of 4,096 bytes of the generator from `seed`, repeated to `size`
// (as in the fixture large_nonsolid.7z).
std::string repeated_block(std::uint32_t seed, std::size_t size) {
    const std::string block = testing::generated_bytes(seed, 4096);
    std::string bytes;
    while (bytes.size() < size) bytes += block;
    bytes.resize(size);
    return bytes;
}

// The whole way, into a real destination, for both readers that decode
// members side by side: every member whole, and a stop leaves nothing of a
// member written ahead.
TEST(MembersAheadExtracted, AreWholeAndAStopLeavesNothingOfThem) {
    const std::string a = repeated_block(11, 17u << 20);
    const std::string b = repeated_block(12, (18u << 20) + 123);
    testing::TempFolder temp;
    const fs::path zip = temp / "in.zip";
    testing::write_bytes(zip, ArchiveBuilder(Format::zip)
                                  .file("a.bin", a)
                                  .file("b.bin", b)
                                  .file("c.txt", "the last one\n")
                                  .bytes());
    const fs::path seven_zip = fs::path(OK_TEST_FIXTURES) / "large_nonsolid.7z";
    const fs::path dest = temp / "out";
    for (const fs::path& archive : {zip, seven_zip}) {
        SCOPED_TRACE(utf8_from_path(archive.filename()));
        fs::remove_all(dest);
        extract_archive(utf8_from_path(archive), utf8_from_path(dest));
        EXPECT_EQ(testing::files_below(dest),
                  (std::vector<std::string>{"a.bin", "b.bin", "c.txt"}));
        EXPECT_TRUE(testing::read_bytes(dest / "a.bin") == a);
        EXPECT_TRUE(testing::read_bytes(dest / "b.bin") == b);

        for (const std::string stop_at : {"a.bin", "b.bin", "c.txt"}) {
            SCOPED_TRACE(stop_at);
            fs::remove_all(dest);
            std::stop_source stop;
            const auto stopping = [&](std::uint64_t, std::uint64_t, const std::string& name) {
                if (name == stop_at) stop.request_stop();
            };
            EXPECT_THROW(extract_archive(utf8_from_path(archive), utf8_from_path(dest), stopping,
                                         {stop.get_token(), false}),
                         ExtractionStopped);
            std::vector<std::string> left;
            if (stop_at != "a.bin") left.push_back("a.bin");
            if (stop_at == "c.txt") left.push_back("b.bin");
            EXPECT_EQ(testing::files_below(dest), left);
        }
    }
}

// A test checks a member decoded before its turn as it comes, keeping
// nothing of it: a damaged one is still named.
TEST(MembersAheadTested, AreCheckedAndADamagedOneIsNamed) {
    const std::string a = repeated_block(11, 17u << 20);
    const std::string b = repeated_block(12, (18u << 20) + 123);
    std::string zip =
        ArchiveBuilder(Format::zip).file("a.bin", a).file("b.bin", b).file("c.txt", "c").bytes();
    testing::TempFolder temp;
    const fs::path archive = temp / "in.zip";
    testing::write_bytes(archive, zip);
    EXPECT_NO_THROW(test_archive(utf8_from_path(archive)));
    EXPECT_NO_THROW(test_archive(utf8_from_path(fs::path(OK_TEST_FIXTURES) / "large_nonsolid.7z")));

    // In the middle of b.bin's data, between its local header and c.txt's.
    const std::size_t from = zip.find("b.bin") + 5;
    const std::size_t middle = from + (zip.find("c.txt") - from) / 2;
    for (std::size_t i = middle; i < middle + 32; ++i) zip[i] = static_cast<char>(~zip[i]);
    testing::write_bytes(archive, zip);
    try {
        test_archive(utf8_from_path(archive));
        ADD_FAILURE() << "the damage went unseen";
    } catch (const ExtractionError& failure) {
        EXPECT_THAT(failure.what(), ::testing::HasSubstr("'b.bin'"));
    }
}

#ifndef _WIN32
// A disk that takes part of a piece and then no more: the file ahead holds
// what it accepted whole, and goes on from its end.
TEST(UnnamedFileAhead, HoldsWhatItAcceptedWhole) {
    testing::TempFolder temp;
    UnnamedFilesAhead files(temp.path());
    const std::unique_ptr<FileAhead> file = files.make(4u << 20, 0644);
    if (!file) GTEST_SKIP() << "no unnamed files on this file system";
    const std::string first(1u << 20, 'a');
    const std::string second(2u << 20, 'b');
    ASSERT_TRUE(file->write(first.data(), first.size()));

    // (A limit on the size of files stands for a disk that fills halfway.)
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = first.size() + (1536u << 10);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool taken = file->write(second.data(), second.size());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(taken);

    ASSERT_TRUE(file->write("c", 1));
    struct stat status {};
    ASSERT_EQ(::fstat(file->descriptor(), &status), 0);
    EXPECT_EQ(static_cast<std::uint64_t>(status.st_size), first.size() + 1);
    char last = 0;
    ASSERT_EQ(::pread(file->descriptor(), &last, 1, static_cast<off_t>(first.size())), 1);
    EXPECT_EQ(last, 'c');
}
#endif

// The writer's side: the file ahead takes the member's place where nothing
// stands; elsewhere its bytes go through the conflict rules as any data does.
TEST(FileAheadWriting, IsNamedWhereThePlaceIsFreeAndCopiedWhereItIsTaken) {
    struct Row {
        const char* label;
        const char* standing;  // what is at d/a.txt before, or nullptr
        ConflictPolicy policy;
        bool named;  // the file ahead took the name itself
        std::vector<std::string> files;
        const char* member_at;    // where the member's bytes are, or nullptr
        const char* a_after;      // what d/a.txt holds after, when not the member's bytes
        bool same_bytes = false;  // d/a.txt holds the member's bytes before: left as it is
    };
    const std::vector<Row> rows = {
        {"nothing there", nullptr, ConflictPolicy::skip, true, {"d/a.txt"}, "d/a.txt", nullptr},
        {"replaced", "the user's", ConflictPolicy::replace, false, {"d/a.txt"}, "d/a.txt", nullptr},
        {"kept both",
         "the user's",
         ConflictPolicy::keep_both,
         false,
         {"d/a (2).txt", "d/a.txt"},
         "d/a (2).txt",
         "the user's"},
        {"skipped", "the user's", ConflictPolicy::skip, false, {"d/a.txt"}, nullptr, "the user's"},
        {"the same bytes", "", ConflictPolicy::replace, false, {"d/a.txt"}, nullptr, nullptr, true},
    };
    const auto seconds = [](const fs::path& file) {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::file_clock::to_sys(fs::last_write_time(file)).time_since_epoch())
            .count();
    };
    // The member's file has the same permissions whichever way it came.
    std::vector<fs::perms> permissions;
    const std::string head = testing::sample_text(300000, 3);
    const std::string tail = "and the rest";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        testing::TempFolder temp;
        const fs::path dest = temp / "out";
        if (row.standing)
            testing::write_bytes(dest / "d" / "a.txt", row.same_bytes ? head + tail : row.standing);
        DiskSink::Options options;
        options.destination = dest;
        options.on_conflict = row.policy;
        DiskSink sink(options);
        sink.start();
        const std::shared_ptr<FilesAhead> files = sink.files_ahead();
        ASSERT_NE(files, nullptr);
        std::unique_ptr<FileAhead> ahead = files->make(head.size(), 0640);
        if (!ahead) GTEST_SKIP() << "no unnamed files on this file system";
        ASSERT_TRUE(ahead->write(head.data(), head.size()));

        Member member;
        member.name = "d/a.txt";
        member.size = head.size() + tail.size();
        member.permissions = 0640;
        member.modified_seconds = 1600000000;
        sink.begin(member);
        Piece piece;
        piece.ahead = ahead.get();
        piece.size = head.size();
        sink.data(piece);
        EXPECT_EQ(ahead->descriptor() < 0, row.named);
        piece = Piece{};
        piece.data = tail.data();
        piece.size = tail.size();
        piece.offset = head.size();
        sink.data(piece);
        sink.end();
        ahead.reset();
        sink.finish();

        EXPECT_EQ(testing::files_below(dest), row.files);
        if (row.member_at) {
            const fs::path written = dest / row.member_at;
            EXPECT_TRUE(testing::read_bytes(written) == head + tail);
            EXPECT_EQ(seconds(written), 1600000000);
            permissions.push_back(fs::status(written).permissions());
        }
        if (row.same_bytes) {
            EXPECT_NE(seconds(dest / "d" / "a.txt"), 1600000000);  // (not written again)
            EXPECT_TRUE(testing::read_bytes(dest / "d" / "a.txt") == head + tail);
        }
        if (row.a_after) {
            EXPECT_EQ(testing::read_bytes(dest / "d" / "a.txt"), row.a_after);
        }
    }
    ASSERT_EQ(permissions.size(), 3u);
    EXPECT_EQ(permissions[0], permissions[1]);  // named, and written the usual way
    EXPECT_EQ(permissions[0] & fs::perms::others_read, fs::perms::none);  // (0640, not 0644)
}

// A member that fails after its file ahead was named is taken back whole.
TEST(FileAheadWriting, AMemberThatFailsLaterLeavesNothing) {
    testing::TempFolder temp;
    const fs::path dest = temp / "out";
    DiskSink::Options options;
    options.destination = dest;
    DiskSink sink(options);
    sink.start();
    std::unique_ptr<FileAhead> ahead = sink.files_ahead()->make(5, 0644);
    if (!ahead) GTEST_SKIP() << "no unnamed files on this file system";
    ASSERT_TRUE(ahead->write("hello", 5));
    Member member;
    member.name = "a.txt";
    member.size = 10;
    sink.begin(member);
    Piece piece;
    piece.ahead = ahead.get();
    piece.size = 5;
    sink.data(piece);
    ASSERT_LT(ahead->descriptor(), 0);  // named
    sink.take_back();
    sink.finish();
    EXPECT_TRUE(testing::files_below(dest).empty());
}

}  // namespace
}  // namespace ok
