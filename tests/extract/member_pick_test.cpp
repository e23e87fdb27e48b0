// Extracting only the members a user picked: which members a pick takes,
// where they land, and that the gate and the link guard judge them as they
// judge a whole extraction.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive_builder.h"
#include "common/member_pick.h"
#include "extraction_sandbox.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using testing::ExtractionSandbox;
using testing::files_below;
using testing::read_bytes;

// One row: the picks a MemberPick is built from, a member name spelled as an archive may spell it,
// and the answers expected of covers() and landing_name(). A row with covered false leaves landing
// empty, because landing_name() is not asked about it.
struct PickCase {
    std::vector<std::string> picked;
    std::string name;
    bool covered;
    std::string landing;  // when covered
};

// Names are compared by whole components: "./docs//a.txt" equals "docs/a.txt", while "docsx/b.txt"
// is not below "docs". The folders above the pick are dropped from the landing name: under the
// pick "docs/sub", "docs/sub/deeper/c.txt" loses "docs/" and lands as "sub/deeper/c.txt".
TEST(MemberPick, CoversWhatIsBelowAPickedFolderAndLandsItUnderItsOwnName) {
    const std::vector<PickCase> cases = {
        {{"docs/a.txt"}, "docs/a.txt", true, "a.txt"},
        {{"docs/a.txt"}, "./docs//a.txt", true, "a.txt"},
        {{"docs/a.txt"}, "docs/a.txt.bak", false, ""},
        {{"docs/a.txt"}, "docs", false, ""},
        {{"docs"}, "docs/", true, "docs"},
        {{"docs"}, "docs/sub/b.txt", true, "docs/sub/b.txt"},
        {{"docs"}, "docsx/b.txt", false, ""},
        {{"docs/sub"}, "docs/sub/deeper/c.txt", true, "sub/deeper/c.txt"},
        // The outermost picked item decides where a member lands.
        {{"docs/sub/deeper", "docs/sub"}, "docs/sub/deeper/c.txt", true, "sub/deeper/c.txt"},
        {{"a", "b/c"}, "b/c/d", true, "c/d"},
        {{"a", "b/c"}, "b/x", false, ""},
    };
    for (const PickCase& c : cases) {
        const MemberPick pick(c.picked);
        EXPECT_EQ(pick.covers(c.name), c.covered) << c.name;
        // Nothing here fixes what landing_name() gives for a name the pick does not cover, so call
        // it only after covers() has said yes.
        if (c.covered) {
            EXPECT_EQ(pick.landing_name(c.name), c.landing) << c.name;
        }
    }
}

// The format chooses what the builder writes. The extension goes to the sandbox with the bytes
// and, without its dot, also names the test instance.
struct FormatCase {
    ArchiveBuilder::Format format;
    std::string extension;
};

// GoogleTest makes a new fixture object for each test and format, so changes to the sandbox's
// options or destination do not reach the next test.
class PickedExtraction : public ::testing::TestWithParam<FormatCase> {
  protected:
    // "docs/sub/deeper" and "other" are not added as folders, only implied by the files below
    // them, so picks are also tried on paths without a folder entry added here.
    std::string archive() const {
        ArchiveBuilder builder(GetParam().format);
        builder.folder("docs/")
            .file("docs/a.txt", "alpha")
            .folder("docs/sub/")
            .file("docs/sub/b.txt", "beta")
            .file("docs/sub/deeper/c.txt", "gamma")
            .file("other/d.txt", "delta");
        return builder.bytes();
    }
    std::string extract(const std::vector<std::string>& picked) {
        const MemberPick pick(picked);
        // The options keep a pointer, not a copy, so the pick has to live until sandbox.extract()
        // returns. Each call sets the pointer anew.
        sandbox.options.pick = &pick;
        return sandbox.extract(archive(), GetParam().extension);
    }
    ExtractionSandbox sandbox;
};

TEST_P(PickedExtraction, AFileLandsAloneUnderItsName) {
    ASSERT_EQ(extract({"docs/sub/b.txt"}), "");
    EXPECT_EQ(files_below(sandbox.dest), std::vector<std::string>{"b.txt"});
    EXPECT_EQ(read_bytes(sandbox.dest / "b.txt"), "beta");
}

TEST_P(PickedExtraction, AFolderTakesEverythingBelowIt) {
    ASSERT_EQ(extract({"docs/sub", "other/d.txt"}), "");
    // Picks from different parents land side by side: "docs/sub" loses "docs/" and "other/d.txt"
    // loses "other/". The list holds files only, in this order, and "docs/a.txt" must be missing
    // from it.
    EXPECT_EQ(files_below(sandbox.dest),
              (std::vector<std::string>{"d.txt", "sub/b.txt", "sub/deeper/c.txt"}));
    EXPECT_EQ(read_bytes(sandbox.dest / "sub/deeper/c.txt"), "gamma");
}

// A pick that matches no member (a name no member has, "..", nothing at
// all) says so rather than end as if it had extracted something.
TEST_P(PickedExtraction, APickThatMatchesNothingSaysSo) {
    for (const std::vector<std::string>& picked : std::vector<std::vector<std::string>>{
             {".."}, {""}, {"/"}, {"docs/missing.txt"}, {"../docs"}}) {
        SCOPED_TRACE(picked.front());
        EXPECT_EQ(extract(picked),
                  "Nothing was extracted: no member of the archive matches what was picked.");
        // All picks share one sandbox, so the destination must not be created even empty: a folder
        // left by one pick would fail this check for the next ones too.
        EXPECT_FALSE(fs::exists(sandbox.dest));
    }
}

TEST_P(PickedExtraction, ALoneFolderIsNotFolded) {
    // The destination named as the picked folder: still written inside it.
    sandbox.dest = sandbox.temp / "docs";
    // Even with this option on, the picked folder keeps its own level: the file is expected at
    // docs/docs/a.txt below the sandbox's temp folder.
    sandbox.options.no_doubled_folder = true;
    ASSERT_EQ(extract({"docs"}), "");
    EXPECT_TRUE(fs::is_regular_file(sandbox.dest / "docs/a.txt"));
}

// The last argument names each instance by its extension without the dot (".7z" gives "7z"), since
// GoogleTest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Formats, PickedExtraction,
                         ::testing::Values(FormatCase{ArchiveBuilder::Format::zip, ".zip"},
                                           FormatCase{ArchiveBuilder::Format::seven_zip, ".7z"},
                                           FormatCase{ArchiveBuilder::Format::tar_pax, ".tar"},
                                           FormatCase{ArchiveBuilder::Format::iso, ".iso"}),
                         [](const auto& test) { return test.param.extension.substr(1); });

#ifndef _WIN32  // (no symbolic links are made on Windows)
TEST(PickedLinks, ALinkPickedAloneIsTheLinkAndIsJudgedWhereItLeads) {
    ExtractionSandbox sandbox;
    const std::string tar = ArchiveBuilder(ArchiveBuilder::Format::tar_pax)
                                .file("docs/a.txt", "alpha")
                                .symlink("docs/near", "a.txt")
                                .symlink("docs/deep/up", "../../../../escape")
                                .bytes();
    const MemberPick near({"docs/near"});
    sandbox.options.pick = &near;
    ASSERT_EQ(sandbox.extract(tar, ".tar"), "");
    // "a.txt" was not picked, so the link points at nothing in the destination. read_symlink()
    // reads its text without following it.
    EXPECT_EQ(fs::read_symlink(sandbox.dest / "near"), "a.txt");
    EXPECT_EQ(files_below(sandbox.dest), std::vector<std::string>{"near"});

    // Picked from deeper down, the same text would lead above the
    // destination: refused, nothing outside.
    const MemberPick up({"docs/deep/up"});
    // This link lands directly in the destination, so its four ".." climb four levels above it.
    // The sandbox still holds "near" from the first extraction, which is why the checks below look
    // for what leads or lies outside rather than for an empty folder.
    sandbox.options.pick = &up;
    EXPECT_NE(sandbox.extract(tar, ".tar"), "");
    EXPECT_TRUE(sandbox.links_leading_outside().empty());
    EXPECT_TRUE(sandbox.escaped().empty());
}
#endif

// The archive stores the link's target as "data/original.bin", but the pick lands that file as
// "original.bin" with no "data" folder. The target therefore has to be found under its landing
// name for the copy to have its bytes.
TEST(PickedLinks, AHardLinkPickedWithItsTargetSharesIt) {
    ExtractionSandbox sandbox;
    const std::string tar = ArchiveBuilder(ArchiveBuilder::Format::tar_pax)
                                .file("data/original.bin", "shared bytes")
                                .hardlink("data/copy.bin", "data/original.bin")
                                .file("data/other.bin", "x")
                                .bytes();
    const MemberPick pick({"data/copy.bin", "data/original.bin"});
    sandbox.options.pick = &pick;
    ASSERT_EQ(sandbox.extract(tar, ".tar"), "");
    EXPECT_EQ(files_below(sandbox.dest), (std::vector<std::string>{"copy.bin", "original.bin"}));
    EXPECT_EQ(read_bytes(sandbox.dest / "copy.bin"), "shared bytes");
    EXPECT_TRUE(sandbox.links_leading_outside().empty());
}

}  // namespace
}  // namespace ok
