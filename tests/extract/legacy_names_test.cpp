// Names stored in a legacy code page (in ZIP, without the UTF-8 flag): one
// code page is chosen for the whole archive and every name is read in it,
// on ZIP's fast path and on libarchive's alike, and in tar, cpio and ISO
// 9660 as in ZIP.

#include "readers/names/legacy_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>

#ifndef _WIN32
#include <langinfo.h>
#include <locale.h>
#endif

#include "archive_builder.h"
#include "dos_archive_builders.h"
#include "extraction_sandbox.h"
#include "input/random_access_file.h"
#include "rar4_builder.h"
#include "raw_zip_builder.h"
#include "readers/libarchive/iso_joliet.h"
#include "readers/shared/scoped_utf8_locale.h"
#include "readers/zip/zip_directory.h"

namespace ok {
namespace {

using testing::RawZipBuilder;

struct LegacyCase {
    const char* label;
    CodePage page;
    std::vector<std::string> raw;       // as an archiver of that code page wrote them
    std::vector<std::string> expected;  // what they say, in UTF-8
};

void PrintTo(const LegacyCase& row, std::ostream* out) { *out << row.label; }

const LegacyCase LEGACY_CASES[] = {
    {"russian_cp866",
     CodePage::cp866,
     {"\x84\xae\xaa\xe3\xac\xa5\xad\xe2\xeb/\x8e\xe2\xe7\xf1\xe2 \xa7\xa0 \xac\xa0\xa9.doc",
      "\x94\xae\xe2\xae/\xab\xa5\xe2\xae.jpg", "\xaf\xe0\xa8\xa2\xa5\xe2.txt"},
     {"Документы/Отчёт за май.doc", "Фото/лето.jpg", "привет.txt"}},
    {"russian_koi8r",
     CodePage::koi8_r,
     {"\xe4\xcf\xcb\xd5\xcd\xc5\xce\xd4\xd9/\xcf\xd4\xde\xa3\xd4.doc",
      "\xf0\xd2\xc9\xd7\xc5\xd4 \xcd\xc9\xd2.txt", "\xf0\xf2\xe9\xf7\xe5\xf4"},
     {"Документы/отчёт.doc", "Привет мир.txt", "ПРИВЕТ"}},
    // 表 and ソ end in 0x5C, a backslash in ASCII: never a folder separator here.
    {"japanese_cp932",
     CodePage::cp932,
     {"\x95\x5c\x8e\xa6.txt", "\x83\x5c\x83t\x83g/\x90\xe0\x96\xbe\x8f\x91.txt"},
     {"表示.txt", "ソフト/説明書.txt"}},
    {"chinese_cp936",
     CodePage::cp936,
     {"\xd6\xd0\xce\xc4\xce\xc4\xbc\xfe.txt", "\xd7\xca\xc1\xcf/\xcb\xb5\xc3\xf7.txt"},
     {"中文文件.txt", "资料/说明.txt"}},
    {"japanese_euc_jp",
     CodePage::euc_jp,
     {"\xc6\xfc\xcb\xdc\xb8\xec/\xc0\xe2\xcc\xc0\xbd\xf1.txt", "\xc9\xbd\xbc\xa8.txt",
      "\xa5\xbd\xa5\xd5\xa5\xc8.txt"},
     {"日本語/説明書.txt", "表示.txt", "ソフト.txt"}},
    {"korean_cp949",
     CodePage::cp949,
     {"\xc7\xd1\xb1\xb9\xbe\xee \xc6\xc4\xc0\xcf.txt", "\xb9\xae\xbc\xad/\xbc\xb3\xb8\xed.txt"},
     {"한국어 파일.txt", "문서/설명.txt"}},
    {"western_cp437_box_drawing",
     CodePage::cp437,
     {"\xc9\xcd\xcd\xbb Men\x81.txt", "\xc0\xc4 caf\x82.txt"},
     {"╔══╗ Menü.txt", "└─ café.txt"}},
    {"western_cp850_accents",
     CodePage::cp850,
     {"\xb5ngel N\xa3\xa4"
      "ez.txt",
      "\xb7\x90\xd7\xe5\x9a.txt", "\xc7lvaro.txt"},
     {"Ángel Núñez.txt", "ÀÉÎÕÜ.txt", "Ãlvaro.txt"}},
};

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Extracts `bytes`, an archive of `row`'s names each holding "data of "
// and its name as stored, and checks the names and a file's data.
void expect_names_read(const LegacyCase& row, const std::string& bytes,
                       const std::string& extension) {
    testing::ExtractionSandbox sandbox;
    ASSERT_EQ(sandbox.extract(bytes, extension), "");
    EXPECT_EQ(testing::files_below(sandbox.dest), sorted(row.expected));
    EXPECT_EQ(testing::read_bytes(sandbox.dest / path_from_utf8(row.expected[0])),
              "data of " + row.raw[0]);
}

class LegacyNames : public ::testing::TestWithParam<LegacyCase>,
                    public testing::ExtractionSandbox {};

TEST_P(LegacyNames, AreReadInTheArchivesCodePageOnTheFastPath) {
    const LegacyCase& row = GetParam();
    RawZipBuilder builder;
    for (const std::string& raw : row.raw) builder.file(raw, "data of " + raw);
    ASSERT_EQ(extract(builder.bytes(), ".zip"), "");
    EXPECT_EQ(testing::files_below(dest), sorted(row.expected));
    EXPECT_EQ(testing::read_bytes(dest / path_from_utf8(row.expected[0])), "data of " + row.raw[0]);

    const RandomAccessFile file(archive);
    const std::optional<ZipDirectory> directory = read_zip_directory(file);
    ASSERT_TRUE(directory && directory->plain());
    EXPECT_EQ(directory->legacy_code_page, row.page);
}

TEST_P(LegacyNames, AreReadInTheArchivesCodePageThroughLibarchive) {
    const LegacyCase& row = GetParam();
    RawZipBuilder builder;
    for (const std::string& raw : row.raw) builder.file(raw, "data of " + raw);
    builder.symlink("link", "elsewhere");  // not a plain archive: libarchive reads it
    ASSERT_EQ(extract(builder.bytes(), ".zip"), "");
    std::vector<std::string> expected = row.expected;
    expected.push_back("link");
    EXPECT_EQ(testing::files_below(dest), sorted(expected));
    EXPECT_EQ(testing::read_bytes(dest / path_from_utf8(row.expected.back())),
              "data of " + row.raw.back());
}

// tar, cpio and ISO 9660 store names as the system's bytes: read as a ZIP's
// names are, the archive's names together (surveyed ahead in a plain file,
// judged as they come in a compressed one).
TEST_P(LegacyNames, AreReadInTheArchivesCodePageInTarCpioAndIso) {
    using Format = testing::ArchiveBuilder::Format;
    const LegacyCase& row = GetParam();
    struct Shape {
        const char* label;
        Format format;
        const char* options;
        const char* filter;
    };
    const Shape shapes[] = {
        {"ustar", Format::tar_ustar, "", ""},
        {"gnutar", Format::tar_gnu, "", ""},
        {"cpio", Format::cpio, "", ""},
        // (gzip our own decoder reads ahead, compress libarchive's filter)
        {"tar.gz", Format::tar_gnu, "", "gzip"},
        {"tar.Z", Format::tar_gnu, "", "compress"},
        {"iso", Format::iso, "!joliet", ""},
    };
#ifdef _WIN32
    // libarchive's writers on Windows turn every "\" of a name into "/",
    // the trail byte 0x5C of a Shift-JIS letter too: what they make is not
    // the archive meant.
    if (row.page == CodePage::cp932) GTEST_SKIP() << "no such archive can be made here";
#endif
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.label);
        testing::ArchiveBuilder builder(shape.format, shape.options);
        builder.stored_names();
        if (*shape.filter != '\0') builder.compressed(shape.filter);
        for (const std::string& raw : row.raw) builder.file(raw, "data of " + raw);
        const std::string extension = shape.format == Format::iso    ? ".iso"
                                      : shape.format == Format::cpio ? ".cpio"
                                      : *shape.filter == '\0'        ? ".tar"
                                                              : "." + std::string(shape.label);
        expect_names_read(row, builder.bytes(), extension);
    }
}

// LHA and CAB, which DOS and Windows archivers wrote in their OEM page.
TEST_P(LegacyNames, AreReadInTheArchivesCodePageInLhaAndCab) {
    const LegacyCase& row = GetParam();
    testing::StoredFiles files;
    for (const std::string& raw : row.raw) files.emplace_back(raw, "data of " + raw);
    const std::vector<std::tuple<const char*, const char*, std::string>> shapes = {
        {"cab", ".cab", testing::cab_stored(files)}, {"lha", ".lzh", testing::lha_stored(files)}};
    for (const auto& [label, extension, bytes] : shapes) {
        SCOPED_TRACE(label);
        expect_names_read(row, bytes, extension);
    }
}

// libarchive's own Shift-JIS CAB: its folder separator "\" beside letters
// whose second byte is 0x5C.
TEST(LegacyNamesMixed, TheShiftJisCabOfLibarchivesTestsReadsWhole) {
    const std::filesystem::path cab =
        std::filesystem::path(OK_TEST_ARCHIVES) / "test_read_format_cab_filename_cp932.cab";
    if (!std::filesystem::exists(cab)) GTEST_SKIP() << "no libarchive test archives";
    testing::ExtractionSandbox sandbox;
    ASSERT_EQ(sandbox.extract_file(cab), "");
    EXPECT_EQ(testing::files_below(sandbox.dest), sorted({"表だよ/一覧表.txt", "表だよ/漢字.txt"}));
}

#ifndef _WIN32
// RAR 4 names stored without their Unicode form (on Windows, UnRAR reads
// them in the system's OEM page itself, as WinRAR does).
TEST_P(LegacyNames, AreReadInTheArchivesCodePageInRar4) {
    const LegacyCase& row = GetParam();
    testing::Rar4Builder builder;
    for (const std::string& raw : row.raw) builder.file(raw, "data of " + raw);
    expect_names_read(row, builder.bytes(), ".rar");
}
#endif

INSTANTIATE_TEST_SUITE_P(Table, LegacyNames, ::testing::ValuesIn(LEGACY_CASES),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(LegacyNamesMixed, FlaggedAndValidUtf8NamesStayUtf8BesideLegacyOnes) {
    testing::ExtractionSandbox sandbox;
    const std::string zip = RawZipBuilder()
                                .file("caf\xc3\xa9.txt", "flagged", true)
                                .file("na\xc3\xafve.txt", "unflagged UTF-8")
                                .file("\xaf\xe0\xa8\xa2\xa5\xe2 \xac\xa8\xe0.txt", "cp866")
                                .bytes();
    ASSERT_EQ(sandbox.extract(zip, ".zip"), "");
    EXPECT_EQ(testing::files_below(sandbox.dest),
              sorted({"café.txt", "naïve.txt", "привет мир.txt"}));
}

TEST(LegacyNamesMixed, NamesNoPageReadsCleanlyFallBackToCodePage437) {
    // Bytes that make no letters in any page of ours.
    EXPECT_EQ(choose_legacy_code_page({"\x01\xb0\xb1\xb2.txt"}), CodePage::cp437);
    EXPECT_EQ(choose_legacy_code_page({}), CodePage::cp437);
}

TEST(LegacyNamesMixed, TheSystemsCodePageTakesPartAsWindowsZipFoldersDo) {
    // Shift-JIS bytes read as GBK letters too: a Chinese system reads them so.
    const std::vector<std::string> japanese = {"\x95\x5c\x8e\xa6.txt", "\x83\x5c\x83t\x83g.txt"};
    EXPECT_EQ(choose_legacy_code_page(japanese, {CodePage::cp936}), CodePage::cp936);
    // Code page 437 reads them as accented letters, but the detector's clean
    // double-byte reading goes before a single-byte system page.
    EXPECT_EQ(choose_legacy_code_page(japanese, {CodePage::cp437}), CodePage::cp932);
    // With nothing detected, the system's Western page decides between the DOS ones.
    const std::vector<std::string> western = {"caf\x82.txt"};
    EXPECT_EQ(choose_legacy_code_page(western), CodePage::cp437);
    EXPECT_EQ(choose_legacy_code_page(western, {CodePage::cp850}), CodePage::cp850);
}

TEST(LegacyNamesMixed, AStreamKeepsOnePageAndLeavesValidUtf8AsItIs) {
    // Names surveyed ahead in KOI8-R; a later one in the same page reads
    // so too, and a valid "č" must not become two characters.
    StreamedNameDecoder names({"\xe4\xcf\xcb\xd5\xcd\xc5\xce\xd4\xd9/\xcf\xd4\xde\xa3\xd4.doc",
                               "\xf0\xd2\xc9\xd7\xc5\xd4 \xcd\xc9\xd2.txt"},
                              {});
    EXPECT_EQ(names.code_page(), CodePage::koi8_r);
    EXPECT_EQ(names.decode("\xc4\x8d.txt"), "č.txt");
    EXPECT_EQ(names.decode("\xe4\xcf\xcb\xd5\xcd\xc5\xce\xd4\xd9/\xf0\xd2\xc9\xd7\xc5\xd4.txt"),
              "Документы/Привет.txt");
    EXPECT_EQ(names.code_page(), CodePage::koi8_r);
    // Nothing surveyed: the first legacy name decides, and a later name the
    // page cannot read at all is judged again with those before it.
    StreamedNameDecoder unsurveyed({}, {});
    EXPECT_EQ(unsurveyed.decode("\x95\x5c\x8e\xa6.txt"), "表示.txt");
    EXPECT_EQ(unsurveyed.code_page(), CodePage::cp932);
    EXPECT_EQ(unsurveyed.decode("\x83\x5c\x83t\x83g/\x90\xe0\x96\xbe\x8f\x91.txt"),
              "ソフト/説明書.txt");
}

TEST(LegacyNamesMixed, AnIsoImageWithoutJolietHoldsBytes) {
    // (libarchive on Windows widens such names byte by byte: they are judged as bytes)
    using Format = testing::ArchiveBuilder::Format;
    testing::TempFolder temp;
    for (const bool joliet : {true, false}) {
        const std::filesystem::path image = temp / (joliet ? "joliet.iso" : "plain.iso");
        testing::write_bytes(image, testing::ArchiveBuilder(Format::iso, joliet ? "" : "!joliet")
                                        .file("a.txt", "a")
                                        .bytes());
        EXPECT_EQ(iso_has_joliet(RandomAccessFile(image)), joliet);
    }
    testing::write_bytes(temp / "short.iso", "CD001");
    EXPECT_FALSE(iso_has_joliet(RandomAccessFile(temp / "short.iso")));
}

TEST(LegacyNamesMixed, ANameThatReadsOddlyAsUtf8IsTheArchivesPageAfterAll) {
    // EUC-JP "漢字" is no UTF-8; EUC-JP "表" (C9 BD) is UTF-8 for "ɽ", an IPA
    // letter no name holds. A UTF-8 "č" beside them stays "č".
    const std::vector<CodePage> japanese_unix = {CodePage::euc_jp, CodePage::cp932};
    StreamedNameDecoder names({"\xb4\xc1\xbb\xfa.txt", "\xc9\xbd.txt"}, japanese_unix);
    EXPECT_EQ(names.decode("\xb4\xc1\xbb\xfa.txt"), "漢字.txt");
    EXPECT_EQ(names.decode("\xc9\xbd.txt"), "表.txt");
    EXPECT_EQ(names.decode("\xc4\x8d.txt"), "č.txt");
    // Without legacy names, UTF-8 is UTF-8, however it reads.
    StreamedNameDecoder utf8_only({}, japanese_unix);
    EXPECT_EQ(utf8_only.decode("\xc9\xbd.txt"), "ɽ.txt");
    EXPECT_TRUE(reads_oddly_as_utf8("\xc9\xbd.txt"));
    EXPECT_FALSE(reads_oddly_as_utf8("\xc4\x8d.txt"));
}

TEST(LegacyNamesMixed, NamesAreSurveyedOnlyOnceANameNeedsIt) {
    // Plain ASCII reads the same whatever a survey finds: no survey for it.
    // The first other name has the archive surveyed, once, and reads as it
    // would have with the survey made ahead: the EUC-JP "表" (C9 BD), valid
    // UTF-8, is the archive's page after all.
    const std::vector<CodePage> japanese_unix = {CodePage::euc_jp, CodePage::cp932};
    int surveys = 0;
    StreamedNameDecoder names = StreamedNameDecoder::surveyed_when_needed(
        [&] {
            ++surveys;
            return std::vector<std::string>{"\xb4\xc1\xbb\xfa.txt", "\xc9\xbd.txt"};
        },
        japanese_unix);
    EXPECT_EQ(names.decode("docs/read me.txt"), "docs/read me.txt");
    EXPECT_EQ(surveys, 0);
    EXPECT_EQ(names.decode("\xc9\xbd.txt"), "表.txt");
    EXPECT_EQ(names.decode("\xb4\xc1\xbb\xfa.txt"), "漢字.txt");
    EXPECT_EQ(names.decode("tab\there.txt"), "tab\there.txt");
    EXPECT_EQ(surveys, 1);
    // A control character is not plain either (an odd name, see above).
    int other_surveys = 0;
    StreamedNameDecoder control = StreamedNameDecoder::surveyed_when_needed(
        [&] {
            ++other_surveys;
            return std::vector<std::string>{};
        },
        japanese_unix);
    EXPECT_EQ(control.decode("a\x01b"), "a\x01b");
    EXPECT_EQ(other_surveys, 1);
}

#ifndef _WIN32
// libarchive's own EUC-JP cpio, two kanji names (one of them valid UTF-8):
// as Chinese as Japanese by their bytes; a Japanese system's locale decides.
TEST(LegacyNamesMixed, AJapaneseLocaleReadsLibarchivesEucJpCpio) {
    const std::filesystem::path cpio =
        std::filesystem::path(OK_TEST_ARCHIVES) / "test_read_format_cpio_filename_eucjp.cpio";
    if (!std::filesystem::exists(cpio)) GTEST_SKIP() << "no libarchive test archives";
    const char* before = std::getenv("LC_ALL");
    const std::string earlier = before != nullptr ? before : "";
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    testing::ExtractionSandbox sandbox;
    const std::string said = sandbox.extract_file(cpio);
    if (before != nullptr)
        ::setenv("LC_ALL", earlier.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    ASSERT_EQ(said, "");
    EXPECT_EQ(testing::files_below(sandbox.dest), sorted({"漢字.txt", "表.txt"}));
}
#endif

TEST(LegacyNamesMixed, TheLocaleNamesThePagesOfItsLanguage) {
    struct Row {
        const char* locale;
        NameOrigin origin;
        std::vector<CodePage> pages;
    };
    const Row rows[] = {
        {"ja_JP.UTF-8", NameOrigin::unix, {CodePage::euc_jp, CodePage::cp932}},
        {"ja_JP.UTF-8", NameOrigin::dos, {CodePage::cp932}},
        {"ja_JP.SJIS", NameOrigin::unix, {CodePage::cp932, CodePage::euc_jp}},
        {"ru_RU.KOI8-R", NameOrigin::unix, {CodePage::koi8_r, CodePage::cp1251}},
        {"ru_RU.UTF-8", NameOrigin::dos, {CodePage::cp866}},
        {"zh_TW.Big5", NameOrigin::unix, {CodePage::cp950}},
        {"zh_CN.GB18030", NameOrigin::unix, {CodePage::cp936}},
        {"de_DE@euro", NameOrigin::unix, {CodePage::cp1252}},
        {"en_US.UTF-8", NameOrigin::dos, {}},
        {"C.UTF-8", NameOrigin::unix, {}},
        {"", NameOrigin::unix, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(legacy_code_pages_of_locale(row.locale, row.origin), row.pages) << row.locale;
}

TEST(LegacyNamesMixed, AJapaneseSystemTellsEucJpFromShiftJis) {
    const std::vector<CodePage> japanese_unix = {CodePage::euc_jp, CodePage::cp932};
    EXPECT_EQ(choose_legacy_code_page({"\xc6\xfc\xcb\xdc\xb8\xec.txt", "\xc9\xbd\xbc\xa8.txt"},
                                      japanese_unix),
              CodePage::euc_jp);
    EXPECT_EQ(
        choose_legacy_code_page({"\x95\x5c\x8e\xa6.txt", "\x83\x5c\x83t\x83g.txt"}, japanese_unix),
        CodePage::cp932);
}

}  // namespace
}  // namespace ok

#ifndef _WIN32
namespace ok {
namespace {

// Two readings on one thread whose lives overlap (a package's inner
// archives, one opened as the other ends) give the thread back its own
// locale, not one freed.
TEST(ScopedUtf8LocaleHolders, MayEndInAnyOrder) {
    const locale_t before = uselocale(static_cast<locale_t>(nullptr));
    auto first = std::make_unique<ScopedUtf8Locale>();
    auto second = std::make_unique<ScopedUtf8Locale>();
    first.reset();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    second.reset();
    EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), before);
}

}  // namespace
}  // namespace ok
#endif
