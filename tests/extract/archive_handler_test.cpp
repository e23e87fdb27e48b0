#include "api/archive_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/extraction_error.h"
#include "formats/formats.h"
#include "readers/source_registry.h"
#include "temp_folder.h"
#include "unsupported_text.h"

namespace ok {
namespace {

struct DestinationCase {
    const char* archive;
    const char* mode;
    std::string expected;
};

void PrintTo(const DestinationCase& c, std::ostream* out) {
    *out << '"' << c.archive << "\" " << c.mode;
}

class GuessExtractDir : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(GuessExtractDir, FollowsTheDestinationRule) {
    const DestinationCase& c = GetParam();
    EXPECT_EQ(guess_extract_dir(c.archive, c.mode), c.expected);
}

std::vector<DestinationCase> destination_cases() {
    std::vector<DestinationCase> cases = {
        {"a.zip", "subdir", "a"},
        {"a.zip", "here", "."},
        // Less the whole extension the archive is known by.
        {"backup.tar.gz", "subdir", "backup"},
        {"backup.TGZ", "subdir", "backup"},
        {"notes.txt.gz", "subdir", "notes.txt"},
        {"movie.7z.001", "subdir", "movie"},
        {"movie.7z.003", "here", "."},
        {"site.z01", "subdir", "site"},
        {"photos.r00", "subdir", "photos"},
        // A RAR volume named the new way: the set's name, whichever volume.
        {"set.part1.rar", "subdir", "set"},
        {"set.part02.rar", "subdir", "set"},
        {"Set.PART1.RAR", "subdir", "Set"},
        {"..part1.rar", "subdir", "..part1.rar_files"},
        {"report.pdf", "subdir", "report"},
        {".hidden.7z", "subdir", ".hidden"},
        {"README", "subdir", "README"},
        {"a.zip", "custom", "a"},
        {"a.zip", "anything", "a"},
        {"a.zip", "", "a"},
        // A name less its extension that names no folder of its own (".."
        // is the folder above): the whole name and a suffix instead.
        {"dl/..zip", "subdir", "dl/..zip_files"},
        {"dl/...zip", "subdir", "dl/...zip_files"},
        {"dl/...tar.gz", "subdir", "dl/...tar.gz_files"},
        {"dl/..7z.001", "subdir", "dl/..7z.001_files"},
        {"..zip", "subdir", "..zip_files"},
        {"dl/..zip", "here", "dl"},
    };
#ifdef _WIN32
    cases.push_back({"C:/data/photos.SZIP", "subdir", "C:\\data\\photos"});
    cases.push_back({"C:/data/photos.SZIP", "here", "C:\\data"});
    cases.push_back({"C:\\in\\a.7z", "here", "C:\\in"});
    cases.push_back({"C:\\in/mixed.zip", "subdir", "C:\\in\\mixed"});
    // Names Windows would refuse or rename.
    cases.push_back({"C:\\in\\CON.zip", "subdir", "C:\\in\\CON.zip_files"});
    cases.push_back({"C:\\in\\photos. .zip", "subdir", "C:\\in\\photos. .zip_files"});
    for (DestinationCase& c : cases) std::replace(c.expected.begin(), c.expected.end(), '/', '\\');
#else
    cases.push_back({"/data/photos.SZIP", "subdir", "/data/photos"});
    cases.push_back({"/data/photos.SZIP", "here", "/data"});
    cases.push_back({"/photos.szip", "here", "/"});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, GuessExtractDir, ::testing::ValuesIn(destination_cases()));

TEST(GuessExtractDir, DefaultsToSubfolder) { EXPECT_EQ(guess_extract_dir("x.rar"), "x"); }

struct ExtensionCase {
    const char* archive;
    const char* expected;
};

void PrintTo(const ExtensionCase& c, std::ostream* out) { *out << '"' << c.archive << '"'; }

class ArchiveExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(ArchiveExtension, IsTheLastSuffixFolded) {
    EXPECT_EQ(archive_extension(GetParam().archive), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveExtension,
    ::testing::Values(ExtensionCase{"C/data/photos.SZIP", ".szip"}, ExtensionCase{"README", ""},
                      ExtensionCase{".zip", ""}, ExtensionCase{"notes.", "."},
                      ExtensionCase{"backup.tar.gz", ".gz"}, ExtensionCase{"a.zip ", ".zip "},
                      ExtensionCase{"dir.v2/archive", ""}, ExtensionCase{"a.Rar", ".rar"}));

std::string failure_of(const std::string& src, const std::string& dest) {
    try {
        extract_archive(src, dest);
    } catch (const ExtractionError& error) {
        return error.what();
    }
    return "(no failure)";
}

// Every row of the format table names a source that registered itself: a
// format is a row and, at most, a source of its own.
TEST(FormatTable, EveryRowHasItsSource) {
    for (const Format& format : FORMATS) {
        SCOPED_TRACE(format.display_name);
        EXPECT_NE(source_named(format.source), nullptr) << "no source named " << format.source;
    }
    EXPECT_EQ(source_named("no such source"), nullptr);
}

TEST(ExtractArchive, RefusesUnsupportedExtensionsWithoutTouchingTheDisk) {
    testing::TempFolder temp;
    const auto dest = temp / "out";
    const std::string supported = "\n" + testing::SUPPORTED_LIST;
    EXPECT_EQ(failure_of((temp / "README").string(), dest.string()),
              "Unsupported archive format: ''" + supported);
    EXPECT_EQ(failure_of((temp / "notes.txt").string(), dest.string()),
              "Unsupported archive format: '.txt'" + supported);
    EXPECT_EQ(failure_of((temp / "a.zip ").string(), dest.string()),
              "Unsupported archive format: '.zip '" + supported);
    // A name that is only an extension, and a part of a set of no known format.
    EXPECT_EQ(failure_of((temp / ".zip").string(), dest.string()),
              "Unsupported archive format: ''" + supported);
    EXPECT_EQ(failure_of((temp / "movie.mkv.001").string(), dest.string()),
              "Unsupported archive format: '.001'" + supported);
    EXPECT_FALSE(std::filesystem::exists(dest));
}

TEST(ExtractArchive, DispatchesByExtensionInAnyCase) {
    testing::TempFolder temp;
    // An SZIP archive named in capitals still reaches the SZIP reader: its
    // signature check is what fails here.
    testing::write_bytes(temp / "photos.SZIP", "not an archive");
    EXPECT_EQ(failure_of((temp / "photos.SZIP").string(), (temp / "out").string()),
              "Not a valid SZIP file.");
}

}  // namespace
}  // namespace ok
