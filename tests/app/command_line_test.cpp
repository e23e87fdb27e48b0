/*
 * Turns argument lists into launch plans and checks the outcome without starting the program. Each
 * argv goes through _parse_args, which yields either a CommandLine or a UsageError; a CommandLine
 * then goes to plan_launch together with a callback that says which paths exist. Because that
 * callback answers from fixed data, no archive has to lie on the disk. One table covers plans for
 * zero, one or two archives, a second covers refused command lines, and the tests written out in
 * full cover several archives, conflict policies and the console operations.
 */
#include "command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "api/archive_handler.h"
#include "program_identity.h"

namespace ok {
namespace {

using Kind = LaunchPlan::Kind;

// The whole disk as plan_launch sees it. Lookup is by exact string, so "/in/none.zip" counts as
// missing, and a file URI is found only if it has been decoded to one of these spellings first.
// The last name holds a space, both kinds of quote and a dollar sign, which shows that decoding
// leaves such characters as they are.
const std::set<std::string> EXISTING_FILES = {"/in/photos.szip", "/in/a.zip", "/in/b.zip",
                                              "notes.txt", "/in/it's a \"b\" $x.zip"};

// One row of the launch table: the arguments without the program name, and the plan they must lead
// to.
struct LaunchCase {
    const char* label;
    std::vector<std::string> args;
    Kind kind;
    // For a silent extraction this is the archive of the single expected job; for the other kinds
    // it is compared with plan.archive. A missing file keeps its name here, while a missing
    // preload leaves it empty.
    std::string archive;
    // Compared in every row, so the refused rows also state that a plan of kind archive_missing
    // carries no mode, even though an extract option was given.
    std::string mode;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LaunchCase. Without it a failing row would be printed as raw bytes instead of its label.
void PrintTo(const LaunchCase& c, std::ostream* out) { *out << c.label; }

}  // namespace

// Sits outside the unnamed namespace because argument-dependent lookup searches the namespace of
// the type, not an unnamed one nested in it. The conflict policy is not printed, so two jobs that
// differ only there look alike in a failure message.
void PrintTo(const ExtractionTask& job, std::ostream* out) {
    *out << "{" << job.archive << " → " << job.destination
         << (job.no_doubled_folder ? ", no doubled folder" : "") << "}";
}

namespace {

// Instantiated below under the prefix Table, so its tests run as Table/Launch. That keeps them
// apart from the plain TEST(Launch, ...) further down, which uses another fixture class;
// googletest refuses two fixture classes in one suite.
class Launch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launch, FollowsTheCommandLine) {
    const LaunchCase& c = GetParam();
    std::vector<const char*> argv = {"OmbrelKastavel"};
    // The pointers go into the strings of the test parameter, which outlives this call. No null
    // pointer closes the list, so the count is all that bounds it.
    for (const std::string& arg : c.args) argv.push_back(arg.c_str());
    const auto parsed = _parse_args(static_cast<int>(argv.size()), argv.data());
    // An assertion that ends the test, because the std::get below would throw on a UsageError. The
    // text of the error is fetched only when the check has failed, when that alternative is the
    // one held.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<UsageError>(parsed).text;
    const LaunchPlan plan = plan_launch(std::get<CommandLine>(parsed), [](const std::string& path) {
        return EXISTING_FILES.contains(path);
    });
    EXPECT_EQ(plan.kind, c.kind);
    EXPECT_EQ(plan.mode, c.mode);
    // The destination is worked out with guess_extract_dir itself, so a row pins which archive and
    // mode reach that function and not the folder it picks. Only the "subdir" mode expects
    // no_doubled_folder to be set.
    if (c.kind == Kind::silent_extraction) {
        const ExtractionTask job{c.archive, guess_extract_dir(c.archive, c.mode),
                                 c.mode == "subdir"};
        EXPECT_EQ(plan.jobs, std::vector<ExtractionTask>{job});
    } else {
        EXPECT_EQ(plan.archive, c.archive);
        EXPECT_TRUE(plan.jobs.empty());
    }
}

// The rows fix who wins when arguments compete. With both options given, the mode is "here" and
// its own value is the archive; if --extract-here is bare, the value of --extract-to is used, so
// "/in/b.zip" is extracted in mode "here". A bare option alone borrows the positional archive. A
// missing preload still opens the main window, but a missing archive to extract is refused. A URI
// of another host, or one with a broken escape such as "%2.", stays undecoded and is therefore not
// found.
INSTANTIATE_TEST_SUITE_P(
    Table, Launch,
    ::testing::Values(
        LaunchCase{"nothing", {}, Kind::main_window, "", ""},
        LaunchCase{"preload", {"/in/photos.szip"}, Kind::main_window, "/in/photos.szip", ""},
        LaunchCase{"preload missing", {"/in/none.szip"}, Kind::main_window, "", ""},
        LaunchCase{"here with value",
                   {"--extract-here", "/in/photos.szip"},
                   Kind::silent_extraction,
                   "/in/photos.szip",
                   "here"},
        LaunchCase{"to with value",
                   {"--extract-to", "/in/photos.szip"},
                   Kind::silent_extraction,
                   "/in/photos.szip",
                   "subdir"},
        LaunchCase{"bare here and positional",
                   {"/in/a.zip", "--extract-here"},
                   Kind::silent_extraction,
                   "/in/a.zip",
                   "here"},
        LaunchCase{"bare to and positional",
                   {"/in/a.zip", "--extract-to"},
                   Kind::silent_extraction,
                   "/in/a.zip",
                   "subdir"},
        LaunchCase{"both options",
                   {"--extract-here", "/in/a.zip", "--extract-to", "/in/b.zip"},
                   Kind::silent_extraction,
                   "/in/a.zip",
                   "here"},
        LaunchCase{"both, here bare",
                   {"--extract-to", "/in/b.zip", "--extract-here"},
                   Kind::silent_extraction,
                   "/in/b.zip",
                   "here"},
        LaunchCase{"empty value is absent", {"--extract-here", ""}, Kind::main_window, "", ""},
        LaunchCase{"empty value with preload",
                   {"--extract-to", "", "/in/a.zip"},
                   Kind::main_window,
                   "/in/a.zip",
                   ""},
        LaunchCase{"empty here value wins the archive",
                   {"--extract-here", "", "--extract-to", "/in/b.zip"},
                   Kind::archive_missing,
                   "",
                   ""},
        LaunchCase{"bare option alone", {"--extract-to"}, Kind::archive_missing, "", ""},
        LaunchCase{"missing file",
                   {"--extract-here", "/in/none.zip"},
                   Kind::archive_missing,
                   "/in/none.zip",
                   ""},
        LaunchCase{"unsupported is still extracted",
                   {"--extract-here", "notes.txt"},
                   Kind::silent_extraction,
                   "notes.txt",
                   "here"},
        // File managers that hand over a URI (Nemo's %U).
        LaunchCase{"file uri",
                   {"--extract-here", "file:///in/it's%20a%20%22b%22%20$x.zip"},
                   Kind::silent_extraction,
                   "/in/it's a \"b\" $x.zip",
                   "here"},
        LaunchCase{"file uri of localhost",
                   {"file://localhost/in/a.zip"},
                   Kind::main_window,
                   "/in/a.zip",
                   ""},
        LaunchCase{"uri of another host",
                   {"--extract-to", "file://server/in/a.zip"},
                   Kind::archive_missing,
                   "file://server/in/a.zip",
                   ""},
        LaunchCase{"malformed uri",
                   {"--extract-to", "file:///in/a%2.zip"},
                   Kind::archive_missing,
                   "file:///in/a%2.zip",
                   ""}));

// A file manager hands every selected archive to one command: each becomes
// a job, in order; a missing one among several is left for the queue to
// report, so the run is not refused for it.
TEST(Launch, TakesSeveralArchivesInOrder) {
    // Takes the arguments by value so that the program name can be put in front. The check is an
    // EXPECT since a fatal assertion cannot be used in a function that returns a value; if parsing
    // did fail, std::get would throw and end the test.
    const auto plan_for = [](std::vector<const char*> argv) {
        argv.insert(argv.begin(), "OmbrelKastavel");
        const auto parsed = _parse_args(static_cast<int>(argv.size()), argv.data());
        EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed));
        return plan_launch(std::get<CommandLine>(parsed),
                           [](const std::string& path) { return EXISTING_FILES.contains(path); });
    };
    // Four values become three jobs: the empty one is dropped, the missing one stays in its place,
    // and the URI is decoded to "/in/a.zip".
    const LaunchPlan to =
        plan_for({"--extract-to", "/in/b.zip", "/in/none.zip", "", "file:///in/a.zip"});
    EXPECT_EQ(to.kind, Kind::silent_extraction);
    EXPECT_EQ(to.jobs, (std::vector<ExtractionTask>{
                           {"/in/b.zip", guess_extract_dir("/in/b.zip", "subdir"), true},
                           {"/in/none.zip", guess_extract_dir("/in/none.zip", "subdir"), true},
                           {"/in/a.zip", guess_extract_dir("/in/a.zip", "subdir"), true}}));
    // The bare --extract-to at the end neither changes the mode nor adds a job.
    const LaunchPlan here = plan_for({"--extract-here", "/in/a.zip", "/in/b.zip", "--extract-to"});
    EXPECT_EQ(here.mode, "here");
    // Worked out from a.zip alone and expected for b.zip too: with "here", archives lying in one
    // folder share one destination.
    const std::string in = guess_extract_dir("/in/a.zip", "here");
    EXPECT_EQ(here.jobs,
              (std::vector<ExtractionTask>{{"/in/a.zip", in, false}, {"/in/b.zip", in, false}}));
    // Given twice, an option adds to its archives.
    EXPECT_EQ(plan_for({"--extract-here", "/in/a.zip", "--extract-here", "/in/b.zip"}).jobs,
              (std::vector<ExtractionTask>{{"/in/a.zip", in, false}, {"/in/b.zip", in, false}}));
    // What a conflict does, for every archive; asked by default.
    EXPECT_FALSE(here.on_conflict_given);
    // Asking is the policy with or without the option, so on_conflict_given is what tells a
    // default from an explicit choice. The "ask" row of the loop below shows the difference: same
    // policy, flag set.
    EXPECT_EQ(here.jobs.front().on_conflict, ConflictPolicy::ask);
    for (const auto& [word, policy] : std::vector<std::pair<const char*, ConflictPolicy>>{
             {"ask", ConflictPolicy::ask},
             {"replace", ConflictPolicy::replace},
             {"skip", ConflictPolicy::skip},
             {"keep-both", ConflictPolicy::keep_both}}) {
        // Needs a name of its own, because the argument list holds just a pointer into it and the
        // string has to live until the plan is made.
        const std::string option = std::string("--on-conflict=") + word;
        const LaunchPlan given =
            plan_for({"--extract-to", "/in/a.zip", "/in/b.zip", option.c_str()});
        EXPECT_TRUE(given.on_conflict_given);
        // Without this the loop over the jobs would pass on an empty list.
        ASSERT_EQ(given.jobs.size(), 2u);
        for (const ExtractionTask& job : given.jobs) EXPECT_EQ(job.on_conflict, policy) << word;
    }
    // Nothing left to extract once the empty values are gone.
    EXPECT_EQ(plan_for({"--extract-here", "", ""}).kind, Kind::main_window);
    // Two empty values by themselves count as no request to extract, so the main window opens. A
    // bare --extract-to added to them is a request, and with no archive to go with it the launch
    // is refused.
    EXPECT_EQ(plan_for({"--extract-here", "", "", "--extract-to"}).kind, Kind::archive_missing);
}

// The parameter is the argument list alone, as every row expects the same outcome: a UsageError
// whose text opens with the usage line.
class UsageErrors : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageErrors, AreReportedWithTheUsageLine) {
    std::vector<const char*> argv = {"OmbrelKastavel"};
    for (const std::string& arg : GetParam()) argv.push_back(arg.c_str());
    const auto parsed = _parse_args(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    const std::string& text = std::get<UsageError>(parsed).text;
    // Pins the usage line and the start of the error line, not the reason after it, so a reason
    // can be reworded freely. Adding an option to the usage line does need a change here.
    EXPECT_TRUE(
        text.starts_with("usage: OmbrelKastavel [--extract-here [ARCHIVE]] [--extract-to "
                         "[ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] "
                         "[--contents ARCHIVE] [archive]\n"
                         "OmbrelKastavel: error: "))
        << text;
}

// Neighbouring cases that are accepted elsewhere mark the borders: --help alone gives the help but
// not with an archive beside it, and one positional archive opens the main window but two are
// refused. In the row with an empty value, a.zip and b.zip count as positional archives, which is
// again one too many.
INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrors,
    ::testing::Values(std::vector<std::string>{"-h"}, std::vector<std::string>{"--help", "a.zip"},
                      std::vector<std::string>{"--version", "--test", "a.zip"},
                      std::vector<std::string>{"--bogus"},
                      std::vector<std::string>{"a.zip", "b.zip"},
                      std::vector<std::string>{"--extract-to", "", "a.zip", "b.zip"},
                      // The console operations take their archives, and go with nothing else.
                      std::vector<std::string>{"--test"}, std::vector<std::string>{"--list"},
                      std::vector<std::string>{"--list", "a.zip", "b.zip"},
                      std::vector<std::string>{"--test", "a.zip", "--extract-to", "b.zip"},
                      std::vector<std::string>{"--list", "a.zip", "--test", "b.zip"},
                      std::vector<std::string>{"--contents"},
                      std::vector<std::string>{"--contents", "a.zip", "b.zip"},
                      std::vector<std::string>{"--contents", "a.zip", "--extract-here"},
                      std::vector<std::string>{"--extract-to", "a.zip", "--on-conflict=overwrite"},
                      std::vector<std::string>{"--test", "a.zip", "--on-conflict=skip"}));

// The console operations take their archives as they are given, missing
// or not: they say so themselves.
TEST(ConsoleLaunch, TakesTheArchivesInOrder) {
    // The callback says that nothing exists, so a plan that still comes out as test or list shows
    // that these kinds do not hang on the file being there.
    const auto plan_of = [](std::vector<const char*> argv) {
        argv.insert(argv.begin(), "OmbrelKastavel");
        const auto parsed = _parse_args(static_cast<int>(argv.size()), argv.data());
        EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed));
        return plan_launch(std::get<CommandLine>(parsed), [](const std::string&) { return false; });
    };
    const LaunchPlan test = plan_of({"--test", "a.zip", "file:///in/b%20c.7z", "gone.rar"});
    EXPECT_EQ(test.kind, Kind::test);
    // The names stay relative or absolute as they came; only the URI is rewritten, "%20" becoming
    // a space.
    EXPECT_EQ(test.tested, (std::vector<std::string>{"a.zip", "/in/b c.7z", "gone.rar"}));
    const LaunchPlan list = plan_of({"--list", "a.zip"});
    EXPECT_EQ(list.kind, Kind::list);
    // A listing has one archive and puts it in plan.archive, whereas a test puts its archives in
    // plan.tested.
    EXPECT_EQ(list.archive, "a.zip");
    // The contents window wants an archive that is there.
    const auto window_plan_of = [](std::vector<const char*> argv) {
        // Here one path exists, and only in its decoded spelling. The contents plan below can come
        // about only if the URI is decoded before the callback is asked.
        argv.insert(argv.begin(), "OmbrelKastavel");
        const auto parsed = _parse_args(static_cast<int>(argv.size()), argv.data());
        EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed));
        return plan_launch(std::get<CommandLine>(parsed),
                           [](const std::string& path) { return path == "/in/a b.zip"; });
    };
    const LaunchPlan contents = window_plan_of({"--contents", "file:///in/a%20b.zip"});
    EXPECT_EQ(contents.kind, Kind::contents);
    EXPECT_EQ(contents.archive, "/in/a b.zip");
    EXPECT_EQ(window_plan_of({"--contents", "gone.zip"}).kind, Kind::archive_missing);
    EXPECT_EQ(plan_of({"--help"}).kind, Kind::help);
    EXPECT_EQ(plan_of({"--version"}).kind, Kind::version);
    // The help names every option; the version is the program's.
    for (const char* option :
         {"--extract-here", "--extract-to", "--test", "--list", "--contents", "--version"})
        EXPECT_NE(help_text().find(option), std::string::npos) << option;
    // Put together from VERSION, so a new version number needs no change in the test.
    EXPECT_THAT(version_text(),
                ::testing::StartsWith(std::string("OmbrelKastavel ") + VERSION + "\n"));
    EXPECT_THAT(version_text(), ::testing::HasSubstr("UnRAR-license.txt"));
}

}  // namespace
}  // namespace ok
