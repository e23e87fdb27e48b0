// An archive opens for what it is, under any name: the content decides,
// the name breaks a tie or names a format with no signature.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archive_builder.h"
#include "extraction_sandbox.h"
#include "formats/format_choice.h"
#include "rar5_builder.h"
#include "szip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;

// The test body looks for exactly these two members, so each row has to hold them with the same
// bytes; the RAR and SZIP rows, which have builders of their own, repeat them by hand.
ArchiveBuilder two_members(Format format) {
    ArchiveBuilder builder(format);
    builder.file("a.txt", "alpha").file("docs/b.txt", "beta");
    return builder;
}

struct Misnamed {
    const char* label;
    const char* file_name;
    // A function rather than the bytes themselves, so that an archive is built when its test runs
    // and not while the program's static data is set up.
    std::function<std::string()> bytes;
};

void PrintTo(const Misnamed& row, std::ostream* out) { *out << row.label; }

const Misnamed ROWS[] = {
    {"seven_zip_named_zip", "photos.zip", [] { return two_members(Format::seven_zip).bytes(); }},
    {"zip_named_7z", "photos.7z", [] { return two_members(Format::zip).bytes(); }},
    {"rar_named_zip", "photos.zip",
     [] {
         return testing::Rar5Builder().file("a.txt", "alpha").file("docs/b.txt", "beta").bytes();
     }},
    {"zip_as_jar", "tool.jar", [] { return two_members(Format::zip).bytes(); }},
    {"zip_as_office_document", "letter.docx", [] { return two_members(Format::zip).bytes(); }},
    {"zip_with_no_extension", "download", [] { return two_members(Format::zip).bytes(); }},
    {"zip_self_extractor", "setup.exe",
     [] { return "MZ" + std::string(70000, '\0') + two_members(Format::zip).bytes(); }},
    {"rar_self_extractor", "setup.exe",
     [] {
         // The RAR signature stands at offset 70002, after the 2 bytes of "MZ" and 70000 zeros, so
         // a look at the file's start alone would find only the program stub.
         return "MZ" + std::string(70000, '\0') +
                testing::Rar5Builder().file("a.txt", "alpha").file("docs/b.txt", "beta").bytes();
     }},
    {"tar_xz_named_tgz", "backup.tgz",
     [] { return two_members(Format::tar_pax).compressed("xz").bytes(); }},
    {"cpio_named_tar", "backup.tar", [] { return two_members(Format::cpio).bytes(); }},
    {"iso_named_img", "disc.img", [] { return two_members(Format::iso).bytes(); }},
    {"szip_named_zip", "old.zip",
     [] {
         return testing::SzipBuilder(2).entry("a.txt", "alpha").entry("docs/b.txt", "beta").bytes();
     }},
    {"tar_as_comic", "story.cbt", [] { return two_members(Format::tar_ustar).bytes(); }},
};

class OpenedByContent : public ::testing::TestWithParam<Misnamed>,
                        public testing::ExtractionSandbox {};

TEST_P(OpenedByContent, ExtractsWhatTheFileHolds) {
    // The full file name is what a row is about, so the archive is saved under it here; extract()
    // takes only an extension.
    archive = temp / GetParam().file_name;
    testing::write_bytes(archive, GetParam().bytes());
    EXPECT_EQ(extract_file(archive), "");
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "alpha");
    EXPECT_EQ(testing::read_bytes(dest / "docs" / "b.txt"), "beta");
}

INSTANTIATE_TEST_SUITE_P(Misnamed, OpenedByContent, ::testing::ValuesIn(ROWS),
                         [](const auto& row) { return std::string(row.param.label); });

// A compressed stream is one compressed file unless its name says tar:
// the name less its extension, or the whole name where it has none.
TEST(OpenedByContentAlone, ACompressedFileWithNoExtensionIsOneFile) {
    testing::ExtractionSandbox sandbox;
    sandbox.archive = sandbox.temp / "notes";
    // The raw format adds no container, so this is a bare gzip stream with nothing in it to
    // suggest a tar.
    testing::write_bytes(
        sandbox.archive,
        ArchiveBuilder(Format::raw).file("notes", "plain text").compressed("gzip").bytes());
    EXPECT_EQ(sandbox.extract_file(sandbox.archive), "");
    EXPECT_EQ(testing::files_below(sandbox.dest), std::vector<std::string>{"notes"});
    EXPECT_EQ(testing::read_bytes(sandbox.dest / "notes"), "plain text");
}

// A package is its payload (an RPM's compressed cpio), under its name or
// none; a static library its members.
TEST(OpenedByContentAlone, PackagesAndLibrariesGiveTheirFiles) {
    const fs::path rpm = fs::path(OK_TEST_ARCHIVES) / "test_read_format_cpio_svr4_gzip_rpm.rpm";
    if (!fs::exists(rpm)) GTEST_SKIP() << "libarchive's test archives are not fetched";
    for (const char* name : {"tool.rpm", "tool-package"}) {
        SCOPED_TRACE(name);
        // A fresh sandbox for each name keeps the second pass from finding the first one's files,
        // which would satisfy the checks even if nothing were extracted.
        testing::ExtractionSandbox sandbox;
        sandbox.archive = sandbox.temp / name;
        fs::copy_file(rpm, sandbox.archive);
        EXPECT_EQ(sandbox.extract_file(sandbox.archive), "");
        EXPECT_EQ(testing::files_below(sandbox.dest),
                  (std::vector<std::string>{"etc/file1", "etc/file2", "etc/file3"}));
    }
    testing::ExtractionSandbox library;
    library.archive = library.temp / "libthing.a";
    fs::copy_file(fs::path(OK_TEST_ARCHIVES) / "test_read_format_ar.ar", library.archive);
    EXPECT_EQ(library.extract_file(library.archive), "");
    EXPECT_TRUE(fs::exists(library.dest / "gghh.o"));
}

// One member of an ar archive, as dpkg-deb writes it.
std::string ar_member(const std::string& name, const std::string& data) {
    // Pads with spaces on the right, as ar headers want; text longer than the width would be cut,
    // so names here must fit in 16 characters.
    auto field = [](std::string text, std::size_t width) {
        text.resize(width, ' ');
        return text;
    };
    // The fields take 16 + 12 + 6 + 6 + 8 + 10 = 58 bytes, and the two closing characters make the
    // 60 bytes of an ar header. Numbers are written as text, the mode in octal and the size in
    // decimal.
    std::string member = field(name, 16) + field("0", 12) + field("0", 6) + field("0", 6) +
                         field("100644", 8) + field(std::to_string(data.size()), 10) + "`\n" + data;
    // Members start at even offsets, so odd data is followed by one filler byte that the size
    // field does not count. Without it the next header would be read one byte off.
    if (data.size() % 2 != 0) member += '\n';
    return member;
}

// A Debian package as dpkg-deb -R lays it out: its files, and DEBIAN/
// with its control files; by its name or its content.
TEST(OpenedByContentAlone, ADebianPackageGivesItsFilesAndItsControlFiles) {
    const std::string control = ArchiveBuilder(Format::tar_gnu)
                                    .folder("./")
                                    .file("./control", "Package: hello\n")
                                    .file("./postinst", "#!/bin/sh\n", 0755)
                                    .compressed("gzip")
                                    .bytes();
    const std::string data = ArchiveBuilder(Format::tar_gnu)
                                 .folder("./usr/")
                                 .file("./usr/share/doc/hello/README", "hi")
                                 .compressed("xz")
                                 .bytes();
    // The two tars are compressed differently, gzip and xz, so each has to be opened for what it
    // is. Control comes before data, and the listing below follows that order.
    const std::string deb = "!<arch>\n" + ar_member("debian-binary", "2.0\n") +
                            ar_member("control.tar.gz", control) + ar_member("data.tar.xz", data);
    for (const char* name : {"hello_1.0_all.deb", "hello-package"}) {
        SCOPED_TRACE(name);
        testing::ExtractionSandbox sandbox;
        sandbox.archive = sandbox.temp / name;
        testing::write_bytes(sandbox.archive, deb);
        EXPECT_EQ(sandbox.extract_file(sandbox.archive), "");
        EXPECT_EQ(testing::files_below(sandbox.dest),
                  (std::vector<std::string>{"DEBIAN/control", "DEBIAN/postinst",
                                            "usr/share/doc/hello/README"}));
        EXPECT_EQ(testing::read_bytes(sandbox.dest / "DEBIAN" / "control"), "Package: hello\n");
        // Listed as laid out, the tars' "./" and their roots left out.
        std::vector<std::string> listed;
        list_archive(utf8_from_path(sandbox.archive),
                     [&](const Member& member) { listed.push_back(member.name); });
        // "usr/" is here because the data tar has an entry for it; usr/share and the folders below
        // have none and are not made up for the listing.
        EXPECT_EQ(listed, (std::vector<std::string>{"DEBIAN/control", "DEBIAN/postinst", "usr/",
                                                    "usr/share/doc/hello/README"}));
    }
    // The first 100 bytes hold the 8-byte ar signature, the whole debian-binary member (60 + 4
    // bytes, up to offset 72) and 28 bytes of the next header. The file still begins like a
    // package but has no complete control or data member.
    testing::ExtractionSandbox cut;
    EXPECT_THAT(cut.extract(deb.substr(0, 100), ".deb"),
                ::testing::HasSubstr("not a Debian package"));
}

// What is no archive of any kind is told as before: by the reader its
// name names, or as a format the program does not read.
TEST(OpenedByContentAlone, WhatIsNoArchiveIsToldAsBefore) {
    testing::ExtractionSandbox sandbox;
    // Any message will do, since the wording is the ZIP reader's own; an empty string would mean
    // success.
    EXPECT_THAT(sandbox.extract("just some text, no archive", ".zip"), ::testing::Not(""));
    EXPECT_FALSE(fs::exists(sandbox.dest));
    sandbox.archive = sandbox.temp / "README";
    testing::write_bytes(sandbox.archive, "just some text");
    EXPECT_THAT(sandbox.extract_file(sandbox.archive),
                ::testing::StartsWith("Unsupported archive format: ''"));
}

TEST(OpenedByContentAlone, TheNameDecidesWhereTheContentAgreesOrTellsNothing) {
    // Gives the chosen extension and how many characters at the end of the name count as its
    // suffix, or "none" where no format is chosen.
    const auto chosen = [](const char* name, Content content) {
        const std::optional<ChosenFormat> choice = choose_format(format_of(name), content);
        return choice ? std::string(choice->match.extension) + " " +
                            std::to_string(choice->named_suffix)
                      : std::string("none");
    };
    EXPECT_EQ(chosen("a.tgz", Content::gzip), ".tgz 4");
    // The name says tar and the content says xz, so the format is .tar.xz, while the suffix to
    // take off the name is still the 4 characters of ".tgz".
    EXPECT_EQ(chosen("a.tgz", Content::xz), ".tar.xz 4");
    EXPECT_EQ(chosen("a.gz", Content::bzip2), ".bz2 3");
    EXPECT_EQ(chosen("a.lzma", Content::unknown), ".lzma 5");  // (no signature to go by)
    EXPECT_EQ(chosen("a.zip", Content::seven_zip), ".7z 4");
    EXPECT_EQ(chosen("a.jar", Content::zip), ".jar 4");
    // No format goes by .docx, so the content alone decides and no part of the name counts as a
    // suffix: 0.
    EXPECT_EQ(chosen("a.docx", Content::zip), ".zip 0");
    // The suffix is the whole ".7z.001", 7 characters, and the ZIP content does not override it.
    EXPECT_EQ(chosen("a.7z.001", Content::zip), ".7z 7");  // (a part goes by its name)
    EXPECT_EQ(chosen("notes.txt", Content::unknown), "none");
}

}  // namespace
}  // namespace ok
