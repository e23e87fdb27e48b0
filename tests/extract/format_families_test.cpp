// The kinds read through a library made for them (LZO, chmlib) or a reader
// of our own over their structures (Windows Installer packages, SquashFS),
// from archives the usual tools make at test time
// (tests/fixtures/makers/make_format_archives.sh).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "extraction_sandbox.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Takes archives of many formats through extraction, listing and testing, and compares the results
// with the plain files in MADE's "tree" folder. One parameterized test checks each row of
// `family_cases()` from end to end; the single tests after it cover links and holes, naming,
// recognition by content, climbing names and truncated input. Each extraction goes through an
// `ExtractionSandbox` of its own, whose calls return the failure as text, empty on success. The
// archives must be made before the tests run.
const fs::path MADE = fs::path(OK_FORMAT_ARCHIVES);
// UTF-8 names relative to the tree's root, so they pass through `path_from_utf8` before they touch
// the file system. A name added here is expected in every archive of `family_cases()` and is read
// from MADE's "tree" folder too.
const std::vector<std::string> TREE = {"docs/data.bin", "docs/guide.html", "docs/naïve café.txt",
                                       "readme.txt"};

// The files expected from a row are `folder` put before each name of TREE, plus `more` as it
// stands: for the .deb, "usr/share/files/readme.txt" and "DEBIAN/control" are two of them.
struct FamilyCase {
    const char* archive;            // in MADE
    // Joined by plain concatenation, so it must end in "/" unless it is empty.
    std::string folder;             // where the tree lies in what it gives
    // Full paths, without `folder` put before them; the parameterized test compares their names
    // but not their contents.
    std::vector<std::string> more;  // what it holds besides the tree
};

void PrintTo(const FamilyCase& row, std::ostream* out) { *out << row.archive; }

std::vector<FamilyCase> family_cases() {
    std::vector<FamilyCase> cases = {
        {"files.tar.lzo", "", {}},
        {"files.chm", "", {}},
        {"files.msi", "Program Files/Example App/", {}},
        {"files.deb", "usr/share/files/", {"DEBIAN/control"}},
        {"files.rpm", "usr/share/files/", {}},
        {"files-7z.exe", "", {}},
        {"files-zip.exe", "", {}},
    };
    // Adds one image per compression: "xz" gives "files-xz.squashfs". The six of them bring the
    // rows to 13, and each holds the same three extra names.
    for (const char* compression : {"gzip", "xz", "lzo", "lz4", "zstd", "lzma"}) {
        static std::vector<std::string> names;
        names.push_back(std::string("files-") + compression + ".squashfs");
        cases.push_back(
            {names.back().c_str(), "", {"docs/holes.img", "docs/readme-link", "readme-again.txt"}});
    }
    return cases;
}

class FormatFamilies : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FormatFamilies, ListTestAndExtractWhole) {
    const FamilyCase& row = GetParam();
    const fs::path archive = MADE / row.archive;
    std::vector<std::string> expected;
    for (const std::string& name : TREE) expected.push_back(row.folder + name);
    for (const std::string& name : row.more) expected.push_back(name);
    // The vectors are compared element by element, so both the expected names and, further down,
    // the listed ones are sorted.
    std::sort(expected.begin(), expected.end());

    testing::ExtractionSandbox sandbox;
    ASSERT_EQ(sandbox.extract_file(archive), "");
    EXPECT_EQ(testing::files_below(sandbox.dest), expected);
    for (const std::string& name : TREE) {
        EXPECT_EQ(testing::read_bytes(sandbox.dest / path_from_utf8(row.folder + name)),
                  testing::read_bytes(MADE / "tree" / path_from_utf8(name)))
            << name;
    }
    EXPECT_THAT(sandbox.links_leading_outside(), ::testing::IsEmpty());

    std::vector<std::string> listed;
    // (An RPM's payload names its files "./usr/…", as cpio lists them.)
    list_archive(utf8_from_path(archive), [&](const Member& member) {
        // `expected` names files only, so folders are left out. The prefix is cut to match the
        // extracted paths: "./usr/share/files/readme.txt" becomes "usr/share/files/readme.txt".
        if (member.kind != Member::Kind::folder)
            listed.push_back(member.name.starts_with("./") ? member.name.substr(2) : member.name);
    });
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
    EXPECT_NO_THROW(test_archive(utf8_from_path(archive)));
    // The progress went forward to the whole.
    ASSERT_FALSE(sandbox.progress.calls.empty());
    // The last call's total is the mark to reach; `back()` needs the non-empty list asserted just
    // before.
    EXPECT_TRUE(sandbox.progress.moves_forward_to(sandbox.progress.calls.back().total));
}

INSTANTIATE_TEST_SUITE_P(Made, FormatFamilies, ::testing::ValuesIn(family_cases()),
                         [](const auto& row) {
                             std::string name = row.param.archive;
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so "files-7z.exe" becomes "files_7z_exe". The cast keeps
                             // `isalnum` defined for negative chars.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(FormatFamilies, SquashfsKeepsItsLinksAndHoles) {
    testing::ExtractionSandbox sandbox;
    ASSERT_EQ(sandbox.extract_file(MADE / "files-xz.squashfs"), "");
    // 3 MiB and the three bytes of "end", 3145731 in all: a reader that dropped the holes would
    // give a shorter file.
    EXPECT_EQ(fs::file_size(sandbox.dest / "docs" / "holes.img"), (3u << 20) + 3);
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "docs" / "holes.img").substr(3u << 20), "end");
#ifndef _WIN32
    EXPECT_EQ(fs::read_symlink(sandbox.dest / "docs" / "readme-link"), "../readme.txt");
    // Both names must reach one file; a copy with the same bytes would not pass.
    EXPECT_TRUE(fs::equivalent(sandbox.dest / "readme.txt", sandbox.dest / "readme-again.txt"));
#endif
}

TEST(FormatFamilies, OneLzoFileIsNamedAfterTheArchive) {
    testing::ExtractionSandbox sandbox;
    ASSERT_EQ(sandbox.extract_file(MADE / "readme.txt.lzo"), "");
    EXPECT_EQ(testing::files_below(sandbox.dest), std::vector<std::string>{"readme.txt"});
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "readme.txt"), "read me\n");
}

// Under a name that says nothing, or another kind's: opened by content.
TEST(FormatFamilies, OpenByTheirContentUnderAnyName) {
    for (const auto& [made, named] :
         std::vector<std::pair<const char*, const char*>>{{"files.msi", "installer"},
                                                          {"files.chm", "manual.dat"},
                                                          {"files-gzip.squashfs", "rootfs.img"},
                                                          {"files.tar.lzo", "backup.tgz"}}) {
        SCOPED_TRACE(named);
        testing::ExtractionSandbox sandbox;
        sandbox.archive = sandbox.temp / named;
        fs::copy_file(MADE / made, sandbox.archive);
        EXPECT_EQ(sandbox.extract_file(sandbox.archive), "");
        EXPECT_FALSE(testing::files_below(sandbox.dest).empty());
    }
}

// Names and links that climb out: nothing is written outside the
// destination, no link made leads out of it, the good member is there.
TEST(FormatFamilies, WhatClimbsOutStaysIn) {
    for (const auto& [made, good] :
         std::vector<std::pair<const char*, const char*>>{{"climbing.chm", "good.html"},
                                                          {"climbing.squashfs", "good.txt"},
                                                          {"climbing.msi", ""}}) {
        SCOPED_TRACE(made);
        testing::ExtractionSandbox sandbox;
        sandbox.archive = sandbox.temp / made;
        fs::copy_file(MADE / made, sandbox.archive);
        // Whether extraction reports a failure is left open here; the text serves only to explain
        // a missing good member.
        const std::string failure = sandbox.extract_file(sandbox.archive);
        EXPECT_THAT(sandbox.escaped(), ::testing::IsEmpty());
        EXPECT_THAT(sandbox.links_leading_outside(), ::testing::IsEmpty());
        // Looks one level above the sandbox's temporary folder, for a name that climbs further
        // than the sandbox itself.
        EXPECT_FALSE(fs::exists(sandbox.temp.path().parent_path() / "outside.html"));
        if (*good != '\0') {
            EXPECT_TRUE(fs::exists(sandbox.dest / good)) << failure;
        }
    }
}

// Cut short: a clear text, naming no library, and nothing outside.
TEST(FormatFamilies, CutShortTheySaySo) {
    for (const auto& [made, words] : std::vector<std::pair<const char*, const char*>>{
             {"files.chm", "the help file ends before it does"},
             {"files.msi", "Windows Installer package"},
             {"files-zstd.squashfs", "SquashFS image"},
             {"files.tar.lzo", ""}}) {
        SCOPED_TRACE(made);
        const std::string whole = testing::read_bytes(MADE / made);
        testing::ExtractionSandbox sandbox;
        // `extension()` gives only the last part, ".lzo" for "files.tar.lzo", so the double
        // extension is put back by hand.
        const std::string extension = fs::path(made).extension().string() == ".lzo"
                                          ? ".tar.lzo"
                                          : fs::path(made).extension().string();
        const std::string failure = sandbox.extract(whole.substr(0, whole.size() / 3), extension);
        EXPECT_NE(failure, "");
        // Empty `words` are found in any text, which leaves the check above as the only demand on
        // the message.
        EXPECT_THAT(failure, HasSubstr(words));
        EXPECT_THAT(sandbox.escaped(), ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace ok
