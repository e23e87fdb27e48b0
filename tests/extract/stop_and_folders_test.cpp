// An extraction asked to stop leaves nothing cut short and nothing of ours
// behind, whichever reader it is in; "Extract to folder" does not double a
// folder the archive already puts everything in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stop_token>
#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "archive_builder.h"
#include "extraction_sandbox.h"
#include "hostile_archives.h"
#include "rar5_builder.h"
#include "szip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;
using ::testing::HasSubstr;

std::string text_of(std::size_t size) { return testing::sample_text(size); }

// first.txt, big.bin (large enough to come in many pieces on every path), last.txt.
const std::string BIG = text_of(9 << 20);

struct StopCase {
    const char* label;
    const char* extension;
    // Built on call, not while the table is set up, so the 9 MiB member is packed only in the
    // tests that need it and a skipped row packs nothing.
    std::function<std::string()> archive;
};

// GoogleTest finds this by the argument's type when it prints a parameter. Without it a failing
// row would be shown as a dump of its raw bytes.
void PrintTo(const StopCase& row, std::ostream* out) { *out << row.label; }

// Each row stores first.txt, big.bin and last.txt in that order; the stop tests name these members
// and count on what comes before what. The labels end up in the test names, so they hold only
// letters, digits and underscores, and two of them are compared by text in
// LeavesNoFolderItMadeEmpty: renaming one there would skip it silently.
const StopCase STOP_CASES[] = {
    {"zip_fast_path", ".zip",
     [] {
         return ArchiveBuilder(Format::zip)
             .file("first.txt", "1")
             .file("big.bin", BIG)
             .file("last.txt", "3")
             .bytes();
     }},
    {"zip_libarchive", ".zip",
     [] {
         // The link is all that sets this archive apart from the row above. It is stored after
         // last.txt, so both stops come before it and the expected lists need no zz-link.
         return ArchiveBuilder(Format::zip)
             .file("first.txt", "1")
             .file("big.bin", BIG)
             .file("last.txt", "3")
             .symlink("zz-link", "first.txt")
             .bytes();
     }},
    {"7z", ".7z",
     [] {
         return ArchiveBuilder(Format::seven_zip)
             .file("first.txt", "1")
             .file("big.bin", BIG)
             .file("last.txt", "3")
             .bytes();
     }},
    {"rar5", ".rar",
     [] {
         return testing::Rar5Builder()
             .file("first.txt", "1")
             .file("big.bin", BIG)
             .file("last.txt", "3")
             .bytes();
     }},
    {"szip", ".szip",
     [] {
         // The 3 is the entry count written in the archive's head; it has to match the entries
         // added below.
         return testing::SzipBuilder(3)
             .entry("first.txt", "1")
             .entry("big.bin", BIG)
             .entry("last.txt", "3")
             .bytes();
     }},
    {"tar_gz", ".tar.gz",
     [] {
         return ArchiveBuilder(Format::tar_pax)
             .file("first.txt", "1")
             .file("big.bin", BIG)
             .file("last.txt", "3")
             .compressed("gzip")
             .bytes();
     }},
};

// Runs each row twice. The bool is read differently by the two tests: as a big.bin already in the
// destination, or as a destination folder that was already there.
class StoppedExtraction : public ::testing::TestWithParam<std::tuple<StopCase, bool>>,
                          public testing::ExtractionSandbox {
  protected:
    // Extracts, asking to stop at the first progress call that names `member`.
    std::string extract_stopping_at(const std::string& bytes, const char* extension,
                                    const std::string& member) {
        // Gives three kinds of answer: "stopped", the text of a failure, or "" when the extraction
        // ran to its end. A stop request that is ignored therefore shows up as "" where the tests
        // expect "stopped".
        archive = temp / (std::string("in") + extension);
        testing::write_bytes(archive, bytes);
        std::stop_source stop;
        // The name has to match the one the progress call reports exactly. Later calls for the
        // same member ask again, which has no further effect on a stop_source. Both captures are
        // references to things that outlive the extraction call.
        const auto stop_at_member = [&](std::uint64_t, std::uint64_t, const std::string& name) {
            if (name == member) stop.request_stop();
        };
        try {
            // The false leaves the lifting of a doubled folder off; the DoubledFolders tests below
            // turn it on.
            extract_archive(utf8_from_path(archive), utf8_from_path(dest), stop_at_member,
                            {stop.get_token(), false});
        } catch (const ExtractionStopped&) {
            return "stopped";
        } catch (const ExtractionError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_P(StoppedExtraction, LeavesNothingCutShortAndNothingOfOurs) {
    const auto& [row, earlier_file] = GetParam();
    // The earlier content is short and unlike BIG, so any piece of the new member written over it
    // would show.
    if (earlier_file) testing::write_bytes(dest / "big.bin", "the earlier file");
    const std::string bytes = row.archive();

    // Stopped in the large member: the complete member before it stays; the
    // large one is gone, or as it was when it was to replace a file.
    EXPECT_EQ(extract_stopping_at(bytes, row.extension, "big.bin"), "stopped");
    EXPECT_EQ(testing::read_bytes(dest / "first.txt"), "1");
    if (earlier_file) {
        EXPECT_EQ(testing::read_bytes(dest / "big.bin"), "the earlier file");
    } else {
        EXPECT_FALSE(fs::exists(dest / "big.bin"));
    }
    EXPECT_FALSE(fs::exists(dest / "last.txt"));
    std::vector<std::string> expected{"first.txt"};
    // big.bin goes to the front because the list is compared in name order, and "big.bin" sorts
    // before "first.txt".
    if (earlier_file) expected.insert(expected.begin(), "big.bin");
    EXPECT_EQ(testing::files_below(dest), expected);  // no temporary file of ours

    // Stopped before the last member: everything before it is whole.
    fs::remove_all(dest);
    // Starts over without a destination, with the same archive bytes. The stop is asked for by the
    // first call that names last.txt, so big.bin must be complete by then, while the single byte
    // of last.txt must not appear.
    EXPECT_EQ(extract_stopping_at(bytes, row.extension, "last.txt"), "stopped");
    EXPECT_EQ(testing::read_bytes(dest / "big.bin"), BIG);
    EXPECT_FALSE(fs::exists(dest / "last.txt"));
    EXPECT_THAT(escaped(), ::testing::IsEmpty());
}

TEST_P(StoppedExtraction, LeavesNoFolderItMadeEmpty) {
    const auto& [row, destination_there] = GetParam();
    const std::string_view label = row.label;
    // Two of the six rows go on, each with and without a destination: four runs, and eight
    // skipped.
    if (label != "zip_fast_path" && label != "tar_gz")
        GTEST_SKIP() << "one fast path and one of libarchive's";
    // An empty folder that the extraction did not make. Tidying up by emptiness alone would take
    // it away too.
    if (destination_there) fs::create_directories(dest / "kept-empty");
    ArchiveBuilder builder(label == "zip_fast_path" ? Format::zip : Format::tar_pax);
    // Three cases in one archive: a folder that keeps a file, a folder entry with nothing in it,
    // and a member three folders deep whose stop must take back big, big/photos and
    // big/photos/sub.
    builder.file("keep/a.txt", "a").folder("listed-empty/").file("big/photos/sub/big.bin", BIG);
    if (label == "tar_gz") builder.compressed("gzip");
    EXPECT_EQ(extract_stopping_at(builder.bytes(), row.extension, "big/photos/sub/big.bin"),
              "stopped");
    // The folders of the member taken back go, and so does any other this
    // extraction made that holds nothing; what was there before stays.
    EXPECT_EQ(testing::read_bytes(dest / "keep/a.txt"), "a");
    EXPECT_FALSE(fs::exists(dest / "big"));
    EXPECT_FALSE(fs::exists(dest / "listed-empty"));
    // Holds both ways: the folder is still there if it was made above, and has not appeared from
    // nowhere if it was not.
    EXPECT_EQ(fs::exists(dest / "kept-empty"), destination_there);
    // Stopped at once: not even the destination stays, unless it was there.
    fs::remove_all(dest / "keep");
    // Puts back the state the first extraction found: either no destination at all, or one that
    // holds only kept-empty.
    if (!destination_there) fs::remove_all(dest);
    // keep/a.txt is the first member, so the stop comes before anything is complete.
    EXPECT_EQ(extract_stopping_at(builder.bytes(), row.extension, "keep/a.txt"), "stopped");
    EXPECT_EQ(fs::exists(dest), destination_there);
}

// Six rows times two values make twelve runs of each test.
INSTANTIATE_TEST_SUITE_P(Table, StoppedExtraction,
                         ::testing::Combine(::testing::ValuesIn(STOP_CASES), ::testing::Bool()),
                         [](const auto& row) {
                             // Gives names such as "zip_fast_path_new". In the folder test the
                             // longer ending stands for a destination that was there, not for a
                             // file.
                             return std::string(std::get<0>(row.param).label) +
                                    (std::get<1>(row.param) ? "_over_an_earlier_file" : "_new");
                         });

// "Extract to folder" of photos.zip into photos/.
struct FolderCase {
    const char* label;
    std::function<ArchiveBuilder()> archive;
    bool destination_there_before;
    std::vector<std::string> expected;  // files below the destination afterwards
    bool fails = false;
};

void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.label; }

// The single top folder is dropped only when it has the destination's name and holds everything:
// photos/sub/a.jpg goes to sub/a.jpg, while holiday/a.jpg stays, and so does photos/a.jpg with
// readme.txt beside it. One level goes at most, so photos/photos/photos/a.jpg keeps two of its
// three.
const std::vector<FolderCase> FOLDER_CASES = {
    {"same_name_one_level",
     [] { return ArchiveBuilder(Format::zip).folder("photos/").file("photos/a.jpg", "a"); },
     false,
     {"a.jpg"}},
    {"same_name_without_a_folder_entry",
     [] { return ArchiveBuilder(Format::zip).file("photos/sub/a.jpg", "a"); },
     false,
     {"sub/a.jpg"}},
    {"other_name_kept",
     [] { return ArchiveBuilder(Format::zip).file("holiday/a.jpg", "a"); },
     false,
     {"holiday/a.jpg"}},
    {"a_folder_and_a_file_kept",
     [] { return ArchiveBuilder(Format::zip).file("photos/a.jpg", "a").file("readme.txt", "r"); },
     false,
     {"photos/a.jpg", "readme.txt"}},
    // (An empty folder there before: the layout a new one would get.)
    {"destination_there_before_lifted_too",
     [] { return ArchiveBuilder(Format::zip).file("photos/a.jpg", "a"); },
     true,
     {"a.jpg"}},
    {"three_levels_one_less",
     [] { return ArchiveBuilder(Format::zip).file("photos/photos/photos/a.jpg", "a"); },
     false,
     {"photos/photos/a.jpg"}},
    {"one_pass_format_too",
     [] { return ArchiveBuilder(Format::tar_pax).file("photos/a.jpg", "a").compressed("gzip"); },
     false,
     {"a.jpg"}},
#ifndef _WIN32
    {"link_climbing_to_the_top_kept",
     [] {
         // Left in place, photos/photos/l leads to photos/photos/a.jpg, inside the destination.
         // Lifted to photos/l, the same target would climb out of the destination first, so the
         // whole layout has to stay.
         return ArchiveBuilder(Format::zip)
             .file("photos/a.jpg", "a")
             .symlink("photos/l", "../photos/a.jpg");
     },
     false,
     {"photos/a.jpg", "photos/l"}},
    {"other_letter_case_kept_here",
     [] { return ArchiveBuilder(Format::zip).file("Photos/a.jpg", "a"); },
     false,
     {"Photos/a.jpg"}},
#else
    // Windows names ignore letter case: the folder is the destination's own.
    {"other_letter_case_is_the_same_name",
     [] { return ArchiveBuilder(Format::zip).file("Photos/a.jpg", "a"); },
     false,
     {"a.jpg"}},
#endif
};

class DoubledFolders : public ::testing::TestWithParam<FolderCase>,
                       public testing::ExtractionSandbox {};

TEST_P(DoubledFolders, AreNotMade) {
    const FolderCase& row = GetParam();
    const fs::path photos = temp / "photos";
    if (row.destination_there_before) fs::create_directories(photos);
    std::string bytes = row.archive().bytes();
    // The row does not say its format. A gzip stream begins with the byte 0x1f and a zip with 'P',
    // so the first byte is enough to pick the file name.
    const bool tar = bytes.size() > 2 && bytes[0] == '\x1f';
    archive = temp / (tar ? "photos.tar.gz" : "photos.zip");
    testing::write_bytes(archive, bytes);
    EXPECT_NO_THROW(
        extract_archive(utf8_from_path(archive), utf8_from_path(photos), {}, {{}, true}));
    EXPECT_EQ(testing::files_below(photos), row.expected);
    // The fixture's link check takes no folder, so its own dest is pointed at the one used here.
    dest = photos;
    EXPECT_THAT(links_leading_outside(), ::testing::IsEmpty());
    // Nothing beside the archive and the destination (the lift's own folder gone).
    std::vector<std::string> beside;
    for (const auto& item : fs::directory_iterator(temp.path()))
        beside.push_back(item.path().filename().string());
    // A directory is listed in no set order, so both lists are sorted. The expected one needs it
    // as well: "photos" sorts before "photos.zip".
    std::sort(beside.begin(), beside.end());
    std::vector<std::string> expected_beside{archive.filename().string(), "photos"};
    std::sort(expected_beside.begin(), expected_beside.end());
    EXPECT_EQ(beside, expected_beside);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubledFolders, ::testing::ValuesIn(FOLDER_CASES),
                         [](const auto& row) { return std::string(row.param.label); });

#ifdef __linux__
// A file manager showing the folder around the destination sees the
// destination made once: the lift never takes it away to make it again.
TEST(DoubledFolder, IsLiftedWithoutTheDestinationGoingAndComing) {
    testing::ExtractionSandbox sandbox;
    const fs::path photos = sandbox.temp / "photos";
    // Written before the watch is set, so the archive's own creation is not among the events. It
    // holds a file and a subfolder, so the lift has both kinds to move.
    testing::write_bytes(sandbox.temp / "photos.zip", ArchiveBuilder(Format::zip)
                                                          .file("photos/a.jpg", "a")
                                                          .file("photos/sub/b.jpg", "b")
                                                          .bytes());
    // Non-blocking, so that the read loop below ends once the queue is empty instead of waiting
    // for another event.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // A watch covers the direct entries of its folder only: whatever happens inside photos goes
    // unreported, but a helper folder made beside it would be seen.
    ASSERT_GE(inotify_add_watch(watch, sandbox.temp.path().c_str(),
                                IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO),
              0);
    extract_archive(utf8_from_path(sandbox.temp / "photos.zip"), utf8_from_path(photos), {},
                    {{}, true});
    EXPECT_EQ(testing::files_below(photos), (std::vector<std::string>{"a.jpg", "sub/b.jpg"}));
    std::vector<std::string> seen;
    alignas(inotify_event) char events[64 * 1024];
    for (long got; (got = read(watch, events, sizeof events)) > 0;) {
        // One read can return several events of different lengths. Each is a fixed head followed
        // by len bytes of name, padding included, so the step has to add both.
        for (long at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // Tested bit by bit, because the mask of a folder's event carries IN_ISDIR as well and
            // would equal none of these.
            const std::string what = event->mask & IN_CREATE       ? "made "
                                     : event->mask & IN_DELETE     ? "removed "
                                     : event->mask & IN_MOVED_FROM ? "moved away "
                                                                   : "moved in ";
            seen.push_back(what + (event->len > 0 ? event->name : ""));
            at += static_cast<long>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    // One event in all: no removal, no rename into place, and no other name beside the destination
    // at any moment.
    EXPECT_EQ(seen, std::vector<std::string>{"made photos"});
}
#endif

TEST(DoubledFolder, IsKeptWhenTheExtractionFails) {
    testing::ExtractionSandbox sandbox;
    // Stored without compression, so the run of 5000 letters stands in the archive as it is and
    // can be found and altered below.
    std::string zip = ArchiveBuilder(Format::zip, "zip:compression=store")
                          .file("photos/a.jpg", "a")
                          .file("photos/b.jpg", std::string(5000, 'b'))
                          .bytes();
    zip[zip.find(std::string(5000, 'b')) + 10] = 'X';  // b.jpg's checksum no longer matches
    const fs::path photos = sandbox.temp / "photos";
    testing::write_bytes(sandbox.temp / "photos.zip", zip);
    EXPECT_THROW(extract_archive(utf8_from_path(sandbox.temp / "photos.zip"),
                                 utf8_from_path(photos), {}, {{}, true}),
                 ExtractionError);
    // a.jpg was complete before the failure. It stays under the folder the archive gave it, since
    // the lift does not take place.
    EXPECT_EQ(testing::read_bytes(photos / "photos" / "a.jpg"), "a");
}

}  // namespace
}  // namespace ok
