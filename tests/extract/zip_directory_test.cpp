// What the central directory says beside the members: end records that lie
// about it, as self-extractor stubs and careless tools leave them (mended
// when an intact directory stands at the corrected place), and the members'
// times, on the fast path and on libarchive's alike.

#include "readers/zip/zip_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "extraction_sandbox.h"
#include "hostile_archives.h"
#include "input/random_access_file.h"
#include "raw_zip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::RawZipBuilder;
using testing::RawZipLayout;

struct EndRecordCase {
    const char* label;
    RawZipLayout layout;
};

void PrintTo(const EndRecordCase& row, std::ostream* out) { *out << row.label; }

const EndRecordCase MENDED_CASES[] = {
    {"self_extractor_stub", {std::string("MZ") + std::string(3000, '\x90'), 0, 0}},
    {"directory_size_too_small", {"", -10, 0}},
    {"directory_size_too_large", {"", 40, 0}},
    {"directory_offset_off", {"", 0, 7}},
};

class MendedEndRecords : public ::testing::TestWithParam<std::tuple<bool, EndRecordCase>>,
                         public testing::ExtractionSandbox {};

TEST_P(MendedEndRecords, OpenLikeAnIntactArchive) {
    const auto& [plain, row] = GetParam();
    RawZipBuilder builder;
    builder.file("a.txt", "alpha").file("docs/b.txt", "beta");
    if (!plain) builder.symlink("link", "a.txt");  // libarchive reads this one
    EXPECT_EQ(extract(builder.bytes(row.layout), ".zip"), "");
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "alpha");
    EXPECT_EQ(testing::read_bytes(dest / "docs" / "b.txt"), "beta");

    const RandomAccessFile file(archive);
    const std::optional<ZipDirectory> directory = read_zip_directory(file);
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->members.size(), plain ? 2u : 3u);
    EXPECT_EQ(directory->members[1].local_header_offset, row.layout.prefix.size() + 30 + 5 + 5);
}

INSTANTIATE_TEST_SUITE_P(Table, MendedEndRecords,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(MENDED_CASES)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param) ? "fast_" : "libarchive_") +
                                    std::get<1>(row.param).label;
                         });

TEST(UnmendableEndRecords, FailClearlyAndWriteNothing) {
    testing::ExtractionSandbox sandbox;
    // Neither the stated place nor the corrected one holds a directory, and
    // the local headers are gone too: nothing to read.
    std::string zip = RawZipBuilder().file("a.txt", "alpha").bytes({"", 40, 7});
    zip.replace(0, 4, "XXXX");
    EXPECT_NE(sandbox.extract(zip, ".zip"), "");
    EXPECT_FALSE(fs::exists(sandbox.dest));
}

TEST(UnmendableEndRecords, DecoyDirectoryAtTheCorrectedPlaceIsNotBelieved) {
    testing::ExtractionSandbox sandbox;
    // The end record's offset leads nowhere and its size back from the end
    // lands on a one-record decoy (fake.txt) standing before the real
    // directory (real.txt, real2.txt): a directory found by correcting the
    // end record must end right at it.
    std::string zip = RawZipBuilder().file("real.txt", "R1").file("real2.txt", "R2").bytes();
    const std::size_t directory = zip.find("PK\x01\x02");
    const std::string decoy = RawZipBuilder::central_record("fake.txt", 0, 0, 0);
    zip.insert(directory, decoy);
    const std::size_t end = zip.rfind("PK\x05\x06");
    zip[end + 8] = zip[end + 10] = 1;  // one member
    const auto stated_size = static_cast<std::uint32_t>(end - directory);
    for (int i = 0; i < 4; ++i)
        zip[end + 12 + static_cast<std::size_t>(i)] = static_cast<char>(stated_size >> (8 * i));
    zip[end + 16] = static_cast<char>(zip[end + 16] + 3);  // the offset is off
    // libarchive then reads the members from their local headers, as 7-Zip finds them.
    EXPECT_EQ(sandbox.extract(zip, ".zip"), "");
    EXPECT_EQ(testing::files_below(sandbox.dest),
              (std::vector<std::string>{"real.txt", "real2.txt"}));
    EXPECT_THAT(sandbox.escaped(), ::testing::IsEmpty());
}

// A stored member (payload.zip) holding a whole other ZIP, and an end
// record that leads to that inner directory, in every way found: the
// archive is payload.zip and outer.txt, never the inner one's member.
TEST(UnmendableEndRecords, AnArchiveInsideAStoredMemberIsNotTakenForTheArchive) {
    // (See zip_with_the_directory_of_a_stored_zip: the size back from the
    // end lands on it, its record's comment running on to the end record.)
    std::string inner_with_comment;
    const std::string with_comment =
        testing::zip_with_the_directory_of_a_stored_zip(&inner_with_comment);
    const std::string inner = RawZipBuilder().file("inner.txt", "decoy").bytes();
    const std::string outer =
        RawZipBuilder().file("payload.zip", inner).file("outer.txt", "real").bytes();
    const std::size_t inner_directory = outer.find("PK\x01\x02");
    const std::size_t end = outer.rfind("PK\x05\x06");
    const std::size_t inner_directory_size = inner.rfind("PK\x05\x06") - inner.find("PK\x01\x02");
    // One record, at `size` and `offset`.
    const auto stating = [&](std::size_t size, std::size_t offset) {
        std::string zip = outer;
        zip[end + 8] = zip[end + 10] = 1;
        for (std::size_t i = 0; i < 4; ++i) {
            zip[end + 12 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
            zip[end + 16 + i] = static_cast<char>((offset >> (8 * i)) & 0xFF);
        }
        return zip;
    };
    const std::tuple<const char*, std::string, std::string> shapes[] = {
        {"the size back from the end, a comment to the end record", with_comment,
         inner_with_comment},
        {"the size back from the end, the offset off", stating(end - inner_directory, 7), inner},
        {"the offset at the inner directory", stating(inner_directory_size, inner_directory),
         inner},
    };
    for (const auto& [shape, zip, payload] : shapes) {
        SCOPED_TRACE(shape);
        testing::ExtractionSandbox sandbox;
        EXPECT_EQ(sandbox.extract(zip, ".zip"), "");
        EXPECT_EQ(testing::files_below(sandbox.dest),
                  (std::vector<std::string>{"outer.txt", "payload.zip"}));
        EXPECT_EQ(testing::read_bytes(sandbox.dest / "payload.zip"), payload);
        EXPECT_THAT(sandbox.escaped(), ::testing::IsEmpty());
    }
}

TEST(OverlappingMembers, AreRefusedBeforeAnythingIsWritten) {
    // Many directory records on one member's data (a "ZIP bomb"), or one
    // member's data running over the next one's local header.
    const std::string one = RawZipBuilder().file("x.txt", std::string(1000, 'x')).bytes();
    const std::string shared_data = [&] {
        std::string zip = one;
        const std::size_t directory = zip.find("PK\x01\x02");
        const std::size_t end = zip.rfind("PK\x05\x06");
        const std::string record = zip.substr(directory, end - directory);
        std::string copies;
        for (int i = 0; i < 4; ++i) copies += record;
        zip.replace(directory, end - directory, copies);
        const std::size_t new_end = zip.rfind("PK\x05\x06");
        zip[new_end + 8] = zip[new_end + 10] = 4;
        zip[new_end + 12] = static_cast<char>(copies.size() & 0xFF);
        zip[new_end + 13] = static_cast<char>(copies.size() >> 8);
        return zip;
    }();
    std::string running_over = RawZipBuilder().file("a.txt", "alpha").file("b.txt", "beta").bytes();
    // a.txt's compressed size now takes in b.txt's local header.
    running_over[running_over.find("PK\x01\x02") + 20] = 40;
    for (const std::string& zip : {shared_data, running_over}) {
        testing::ExtractionSandbox sandbox;
        EXPECT_THAT(sandbox.extract(zip, ".zip"),
                    ::testing::HasSubstr("The archive's members overlap"));
        EXPECT_FALSE(fs::exists(sandbox.dest));
    }
}

// The times a ZIP's fields give, each alone and together, read in Tokyo:
// Windows' field (UTC, to 100 ns) first, then Info-ZIP's extended timestamp,
// then its older Unix field, then the DOS time (local), whose date 0 is
// 1980-01-01.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) _was = was;
        set(zone);
    }
    ~ScopedTimeZone() { set(_was ? _was->c_str() : nullptr); }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    static void set(const char* zone) {
#ifdef _WIN32
        _putenv_s("TZ", zone != nullptr ? zone : "");
        _tzset();
#else
        if (zone != nullptr) {
            ::setenv("TZ", zone, 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
#endif
    }
    std::optional<std::string> _was;
};

std::string le(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}
std::string ntfs_field(std::uint64_t filetime) {
    return le(0x000A, 2) + le(32, 2) + le(0, 4) + le(1, 2) + le(24, 2) + le(filetime, 8) +
           le(0, 8) + le(0, 8);
}
std::string extended_timestamp(std::uint32_t seconds) {
    return le(0x5455, 2) + le(5, 2) + '\x01' + le(seconds, 4);
}
std::string old_unix_field(std::uint32_t seconds) {
    return le(0x5855, 2) + le(8, 2) + le(0, 4) + le(seconds, 4);
}

TEST(ZipTimes, EachFieldInTheOrderItIsTrusted) {
    const ScopedTimeZone tokyo("JST-9");
    constexpr std::uint64_t NTFS_SECONDS = 1700000000;  // 2023-11-14 22:13:20 UTC
    const std::uint64_t filetime = (NTFS_SECONDS + 11644473600) * 10000000 + 1234567;
    struct TimeCase {
        const char* label;
        std::string extra;
        std::uint16_t dos_date;
        std::int64_t seconds;
        std::uint32_t nanoseconds;
    };
    const TimeCase cases[] = {
        {"ntfs alone", ntfs_field(filetime), 0x5821, 1700000000, 123456700},
        {"extended timestamp alone", extended_timestamp(1600000000), 0x5821, 1600000000, 0},
        {"old unix field alone", old_unix_field(1500000000), 0x5821, 1500000000, 0},
        {"ntfs over the others",
         extended_timestamp(1600000000) + ntfs_field(filetime) + old_unix_field(1500000000), 0x5821,
         1700000000, 123456700},
        {"extended timestamp over the old field",
         old_unix_field(1500000000) + extended_timestamp(1600000000), 0x5821, 1600000000, 0},
        // 2024-01-01 00:00 in Tokyo, and 1980-01-01 00:00 there.
        {"dos time, local", "", 0x5821, 1704034800, 0},
        {"dos date 0", "", 0, 315500400, 0},
    };
    for (const TimeCase& row : cases) {
        for (const bool fast_path : {true, false}) {
            SCOPED_TRACE(std::string(row.label) + (fast_path ? ", fast path" : ", libarchive"));
            RawZipBuilder zip;
            zip.file("a.txt", "alpha").with_extra(row.extra).dated(0, row.dos_date);
            // (a link: such an archive is read by libarchive)
            if (!fast_path) zip.symlink("link", "a.txt");
            testing::ExtractionSandbox sandbox;
            const fs::path archive = sandbox.temp / "times.zip";
            testing::write_bytes(archive, zip.bytes());
            std::optional<Member> listed;
            list_archive(utf8_from_path(archive), [&](const Member& member) {
                if (member.name == "a.txt") listed = member;
            });
            ASSERT_TRUE(listed.has_value());
            EXPECT_EQ(listed->modified_seconds, row.seconds);
            EXPECT_EQ(listed->modified_nanoseconds, row.nanoseconds);
        }
    }
}

}  // namespace
}  // namespace ok
