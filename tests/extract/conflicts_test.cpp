// A member whose place is taken is never written over unasked: the
// choice (replace, skip, keep both, stop) is the policy's or the user's,
// and a file that holds the member's bytes already is no conflict at all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "api/archive_handler.h"
#include "archive_builder.h"
#include "common/extraction_error.h"
#include "extraction_sandbox.h"
#include "writing/conflicts.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;

// The same members through the two ways of writing: ZIP's decoding ahead
// writes on the reading thread, a compressed tar behind it on another.
struct Way {
    const char* label;
    // Ends the archive's file name when run() saves the bytes, so it has to agree with format and
    // filter together: a pax tar put through gzip is .tar.gz.
    const char* extension;
    Format format;
    // Empty means no outer compression: archive_of() looks at the first character and leaves the
    // builder as it is when that is the terminator.
    const char* filter;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing row
// instead of the struct's raw bytes.
void PrintTo(const Way& way, std::ostream* out) { *out << way.label; }

const Way WAYS[] = {
    {"zip", ".zip", Format::zip, ""},
    {"tar_gz_written_behind", ".tar.gz", Format::tar_pax, "gzip"},
};

class Conflicts : public ::testing::TestWithParam<Way>, public testing::ExtractionSandbox {
  protected:
    // Options start from their defaults, not from what the sandbox set. Each question is recorded
    // and answered with whatever answer holds at that moment, so a test picks its choice by
    // setting answer before run() and installs no callback of its own. The lambda holds this, so
    // options must not be used once the fixture is gone.
    Conflicts() {
        options = ExtractionOptions{};
        options.on_conflict = ConflictPolicy::ask;
        options.ask_conflict = [this](const Conflict& conflict) {
            asked.push_back(conflict);
            return answer;
        };
    }

    std::string archive_of(ArchiveBuilder builder) const {
        if (*GetParam().filter != '\0') builder.compressed(GetParam().filter);
        return builder.bytes();
    }
    // Other tests count on these members: the notes are 19 bytes long with a modification time of
    // 1600000000, and both values are expected again in the question asked about them.
    std::string notes_archive() const {
        return archive_of(ArchiveBuilder(GetParam().format)
                              .folder("docs")
                              .file("docs/notes.txt", "the archive's notes", 0644, 1600000000)
                              .file("docs/other.txt", "other"));
    }
    std::string run(const std::string& bytes) { return extract(bytes, GetParam().extension); }

    // Grows from run to run within a test, so a test that counts questions in a second round
    // clears it first.
    std::vector<Conflict> asked;
    ConflictAnswer answer;
};

TEST_P(Conflicts, ExtractingTheSameArchiveAgainAsksNothingAndTouchesNothing) {
    ASSERT_EQ(run(notes_archive()), "");
    const fs::path notes = dest / "docs" / "notes.txt";
    const auto written = fs::last_write_time(notes);
    // Extraction may give a file the member's own time, and a rewrite would then leave the very
    // timestamp that was there before. An hour's shift gives the file a time that neither the
    // archive nor the clock would produce.
    fs::last_write_time(notes, written - std::chrono::hours(1));  // (so a rewrite would show)
    ASSERT_EQ(run(notes_archive()), "");
    EXPECT_THAT(asked, ::testing::IsEmpty());
    EXPECT_EQ(fs::last_write_time(notes), written - std::chrono::hours(1));
    EXPECT_EQ(testing::files_below(dest),
              (std::vector<std::string>{"docs/notes.txt", "docs/other.txt"}));
}

TEST_P(Conflicts, AnEditedFileIsAskedAboutAndEachChoiceDoesWhatItSays) {
    struct Row {
        ConflictChoice choice;
        std::string notes_after;  // docs/notes.txt
        // In byte order: "notes (2).txt" comes before "notes.txt" because a space sorts before a
        // dot. Folders do not appear, only the files in them.
        std::vector<std::string> files;
    };
    const std::vector<Row> rows = {
        {ConflictChoice::skip, "edited by the user", {"docs/notes.txt", "docs/other.txt"}},
        {ConflictChoice::replace, "the archive's notes", {"docs/notes.txt", "docs/other.txt"}},
        {ConflictChoice::keep_both,
         "edited by the user",
         {"docs/notes (2).txt", "docs/notes.txt", "docs/other.txt"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.choice));
        // Without this the first run of the next row would meet the file the last row left edited,
        // and would ask about it instead of laying out a fresh copy.
        fs::remove_all(dest);
        ASSERT_EQ(run(notes_archive()), "");
        testing::write_bytes(dest / "docs" / "notes.txt", "edited by the user");
        asked.clear();
        answer = {row.choice, false};
        EXPECT_EQ(run(notes_archive()), "");
        // One question for two files: docs/other.txt still holds the member's bytes from the first
        // run, so only the edited file is in conflict.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].name, "docs/notes.txt");
        EXPECT_EQ(asked[0].existing.kind, Standing::Kind::file);
        // "edited by the user" is 18 bytes and "the archive's notes" is 19, so the sizes alone
        // show that the two differ; the case of equal sizes has its own test below.
        EXPECT_EQ(asked[0].existing.size, 18u);
        EXPECT_EQ(asked[0].member_size, 19u);
        EXPECT_EQ(asked[0].member_modified, 1600000000);
        EXPECT_TRUE(asked[0].can_replace);
        EXPECT_EQ(testing::read_bytes(dest / "docs" / "notes.txt"), row.notes_after);
        EXPECT_EQ(testing::files_below(dest), row.files);
        if (row.choice == ConflictChoice::keep_both) {
            EXPECT_EQ(testing::read_bytes(dest / "docs" / "notes (2).txt"), "the archive's notes");
        }
    }
}

// Same size, other bytes: found out only from the data, and still asked
// before anything is written; what agreed comes along into the new file.
TEST_P(Conflicts, AFileOfTheSameSizeWithOtherBytesIsAConflictToo) {
    const std::string big(300000, 'x');
    std::string edited = big;
    // The first 200000 bytes agree and the sizes are equal, so the difference comes up only deep
    // into the data, after a long stretch that looked like the same file.
    edited[200000] = 'Y';
    const auto big_archive = [&] {
        return archive_of(ArchiveBuilder(GetParam().format).file("big.txt", big));
    };
    ASSERT_EQ(run(big_archive()), "");
    testing::write_bytes(dest / "big.txt", edited);
    answer = {ConflictChoice::keep_both, false};
    EXPECT_EQ(run(big_archive()), "");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].same_size_other_data);
    EXPECT_EQ(testing::read_bytes(dest / "big.txt"), edited);
    // Comparing the whole file matters here: if the 200000 bytes that had agreed were dropped once
    // the conflict was found, the copy would lack its beginning.
    EXPECT_EQ(testing::read_bytes(dest / "big (2).txt"), big);
}

TEST_P(Conflicts, ForTheRestAsksOnceAndStopEndsTheExtraction) {
    ASSERT_EQ(run(notes_archive()), "");
    testing::write_bytes(dest / "docs" / "notes.txt", "edited");
    testing::write_bytes(dest / "docs" / "other.txt", "edited too");
    // The second value makes the answer hold for the conflicts still to come. Both files are
    // edited, so docs/notes.txt brings the one question and docs/other.txt is replaced without
    // another.
    answer = {ConflictChoice::replace, true};
    EXPECT_EQ(run(notes_archive()), "");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(testing::read_bytes(dest / "docs" / "other.txt"), "other");

    testing::write_bytes(dest / "docs" / "notes.txt", "edited");
    testing::write_bytes(dest / "docs" / "other.txt", "edited too");
    // The first half left one question here, which would spoil the count below.
    asked.clear();
    answer = {ConflictChoice::stop, false};
    // run() gives a failure back as text, so the extraction is called directly to see the
    // exception's type. It reads the archive the last run() left in place.
    EXPECT_THROW(extract_archive(utf8_from_path(archive), utf8_from_path(dest), {}, options),
                 ExtractionStopped);
    // Stopping at docs/notes.txt means docs/other.txt is never reached: there is no second
    // question, and both edits survive.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(testing::read_bytes(dest / "docs" / "notes.txt"), "edited");
    EXPECT_EQ(testing::read_bytes(dest / "docs" / "other.txt"), "edited too");
}

// Two members of one archive on one file: the second is asked about,
// unless it holds the same bytes.
TEST_P(Conflicts, TwoMembersOnOneFileAreAConflict) {
    // The two members named a.txt agree byte for byte and pass without a question. Those named
    // b.txt are both 3 bytes long but differ, so this answer is used once and sends the second to
    // "b (2).txt".
    answer = {ConflictChoice::keep_both, false};
    EXPECT_EQ(run(archive_of(ArchiveBuilder(GetParam().format)
                                 .file("a.txt", "first")
                                 .file("a.txt", "first")
                                 .file("b.txt", "one")
                                 .file("b.txt", "two"))),
              "");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].name, "b.txt");
    EXPECT_EQ(testing::files_below(dest),
              (std::vector<std::string>{"a.txt", "b (2).txt", "b.txt"}));
    EXPECT_EQ(testing::read_bytes(dest / "b (2).txt"), "two");
}

// A file where a folder of the archive goes: kept beside, the folder's
// members follow it; skipped, none of them is written.
TEST_P(Conflicts, AFileInTheWayOfAFolderMovesOrSkipsEverythingBelowIt) {
    const auto docs_archive = [&] {
        return archive_of(ArchiveBuilder(GetParam().format)
                              .folder("docs")
                              .file("docs/a.txt", "a")
                              .folder("docs/sub")
                              .file("docs/sub/b.txt", "b"));
    };
    testing::write_bytes(dest / "docs", "a file of the user's");
    answer = {ConflictChoice::keep_both, false};
    EXPECT_EQ(run(docs_archive()), "");
    // The answer is for this conflict alone, yet docs/a.txt, docs/sub and docs/sub/b.txt raise no
    // questions: what was decided for the folder carries over to the paths below it, at any depth
    // shown here.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].member_is_folder);
    EXPECT_EQ(testing::read_bytes(dest / "docs"), "a file of the user's");
    EXPECT_EQ(testing::files_below(dest),
              (std::vector<std::string>{"docs", "docs (2)/a.txt", "docs (2)/sub/b.txt"}));

    fs::remove_all(dest);
    testing::write_bytes(dest / "docs", "a file of the user's");
    answer = {ConflictChoice::skip, false};
    EXPECT_EQ(run(docs_archive()), "");
    // The skipped folder takes docs/sub/b.txt with it as well, and no "docs (2)" is made.
    EXPECT_EQ(testing::files_below(dest), std::vector<std::string>{"docs"});
}

// A folder where a file goes is never taken away with what it holds.
TEST_P(Conflicts, AFolderInTheWayOfAFileCannotBeReplaced) {
    // Here a.txt is a folder with a file two levels down, so any attempt to clear the place would
    // show as a lost kept.txt.
    fs::create_directories(dest / "a.txt" / "inside");
    testing::write_bytes(dest / "a.txt" / "inside" / "kept.txt", "kept");
    answer = {ConflictChoice::keep_both, false};
    EXPECT_EQ(run(archive_of(ArchiveBuilder(GetParam().format).file("a.txt", "member"))), "");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].can_replace);
    EXPECT_EQ(testing::read_bytes(dest / "a.txt" / "inside" / "kept.txt"), "kept");
    EXPECT_EQ(testing::read_bytes(dest / "a (2).txt"), "member");

    // The policy settles conflicts without a question, so there is no can_replace for a user to
    // see. The extraction has to fail with words rather than delete the folder to make room.
    options.on_conflict = ConflictPolicy::replace;
    EXPECT_THAT(run(archive_of(ArchiveBuilder(GetParam().format).file("a.txt", "member"))),
                ::testing::HasSubstr("a folder of that name is in the way"));
    EXPECT_EQ(testing::read_bytes(dest / "a.txt" / "inside" / "kept.txt"), "kept");
}

// The labels become the ends of the test names, where GoogleTest takes only letters, digits and
// underscores; a new row's label has to keep to these.
INSTANTIATE_TEST_SUITE_P(Ways, Conflicts, ::testing::ValuesIn(WAYS),
                         [](const auto& row) { return std::string(row.param.label); });

// With no one to ask, nothing of the user's is written over; the other
// policies do as they say without asking.
TEST(ConflictPolicies, WithoutAQuestionTheUsersFileStays) {
    struct Row {
        ConflictPolicy policy;
        std::string after;
        std::vector<std::string> files;
    };
    // The ask row sets no ask_conflict, and its outcome is the same as that of skip: the user's
    // file stays and no numbered copy appears.
    const Row rows[] = {
        {ConflictPolicy::ask, "mine", {"a.txt"}},
        {ConflictPolicy::skip, "mine", {"a.txt"}},
        {ConflictPolicy::replace, "member", {"a.txt"}},
        {ConflictPolicy::keep_both, "mine", {"a (2).txt", "a.txt"}},
    };
    for (const Row& row : rows) {
        testing::ExtractionSandbox sandbox;
        sandbox.options = ExtractionOptions{};
        sandbox.options.on_conflict = row.policy;
        testing::write_bytes(sandbox.dest / "a.txt", "mine");
        EXPECT_EQ(
            sandbox.extract(ArchiveBuilder(Format::zip).file("a.txt", "member").bytes(), ".zip"),
            "");
        EXPECT_EQ(testing::read_bytes(sandbox.dest / "a.txt"), row.after);
        EXPECT_EQ(testing::files_below(sandbox.dest), row.files);
    }
}

#ifdef _WIN32
// Windows folds letter case: two names that differ only in it are one
// file, and the second member is a conflict, never silently written over
// the first.
TEST(ConflictPolicies, NamesDifferingInCaseAloneAreOneFileOnWindows) {
    testing::ExtractionSandbox sandbox;
    sandbox.options = ExtractionOptions{};
    sandbox.options.on_conflict = ConflictPolicy::keep_both;
    EXPECT_EQ(sandbox.extract(ArchiveBuilder(Format::zip)
                                  .file("Readme.txt", "first")
                                  .file("README.TXT", "second")
                                  .bytes(),
                              ".zip"),
              "");
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "Readme.txt"), "first");
    // The numbered name keeps the second member's own spelling, README and .TXT, though the place
    // it lost to is spelled Readme.txt.
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "README (2).TXT"), "second");
}
#endif

// The number goes before the last suffix of the last path component. A leading dot starts no
// suffix, so ".profile" becomes ".profile (2)", and the dot in "v1.2/notes" belongs to the folder
// and is passed over. A trailing slash marks a folder, whose name is taken whole: "docs.old/"
// gives "docs.old (2)/", not "docs (2).old/".
TEST(ConflictPolicies, NumberedPlacesKeepTheExtension) {
    EXPECT_EQ(numbered_place("docs/photo.jpg", 2), "docs/photo (2).jpg");
    EXPECT_EQ(numbered_place("README", 3), "README (3)");
    EXPECT_EQ(numbered_place(".profile", 2), ".profile (2)");
    EXPECT_EQ(numbered_place("v1.2/notes", 2), "v1.2/notes (2)");
    EXPECT_EQ(numbered_place("docs.old/", 2), "docs.old (2)/");
}

// Extracting again into the folder the first extraction made: the same
// layout, then a question per changed file.
TEST(ConflictPolicies, ExtractingAgainIntoTheFolderItMadeGivesTheSameLayout) {
    testing::ExtractionSandbox sandbox;
    const fs::path photos = sandbox.temp / "photos";
    sandbox.archive = sandbox.temp / "photos.zip";
    testing::write_bytes(sandbox.archive, ArchiveBuilder(Format::zip)
                                              .folder("photos")
                                              .file("photos/2024/a.jpg", "a")
                                              .file("photos/b.jpg", "b")
                                              .bytes());
    ExtractionOptions options;
    // The archive's only top folder and the destination are both called photos, so the members
    // land straight in it: photos/b.jpg is written as b.jpg, not photos/photos/b.jpg.
    options.no_doubled_folder = true;
    int questions = 0;
    options.on_conflict = ConflictPolicy::ask;
    options.ask_conflict = [&](const Conflict&) {
        ++questions;
        return ConflictAnswer{ConflictChoice::skip, false};
    };
    const auto extract_again = [&] {
        extract_archive(utf8_from_path(sandbox.archive), utf8_from_path(photos), {}, options);
    };
    ASSERT_NO_THROW(extract_again());
    const std::vector<std::string> layout{"2024/a.jpg", "b.jpg"};
    EXPECT_EQ(testing::files_below(photos), layout);
    // The destination now exists and has files in it, which must not change the layout; a doubled
    // folder here would show as photos/b.jpg in the list.
    ASSERT_NO_THROW(extract_again());
    EXPECT_EQ(testing::files_below(photos), layout);
    EXPECT_EQ(questions, 0);
    testing::write_bytes(photos / "b.jpg", "edited");
    ASSERT_NO_THROW(extract_again());
    EXPECT_EQ(testing::files_below(photos), layout);
    // Only b.jpg was edited; 2024/a.jpg still matches its member and adds no question.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(testing::read_bytes(photos / "b.jpg"), "edited");
}

}  // namespace
}  // namespace ok
