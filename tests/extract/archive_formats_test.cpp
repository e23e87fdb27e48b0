// The formats read through libarchive beside ZIP, 7z and RAR: tar in each
// header format and compression, cpio, ISO 9660, single compressed files,
// split sets; what each holds comes out whole, and hostile ones are held to
// the same rules as every other format.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>

#include <cstdio>
#include <fstream>

#include "archive_builder.h"
#include "codecs/memory_limit.h"
#include "crc32.h"
#include "extraction_sandbox.h"
#include "hostile_archives.h"
#include "info_zip_split.h"
#include "rar5_builder.h"
#include "raw_zip_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using Format = ArchiveBuilder::Format;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string LONG_NAME =
    "folder/" + std::string(150, 'n') + ".txt";  // beyond ustar's 100 bytes

std::string text_of(std::size_t size) { return testing::sample_text(size); }

// An archive of a small tree: a folder, a file, a name longer than 100
// bytes (where the format can hold one) and a symbolic link.
std::string tree(Format format, const std::string& filter, bool long_name) {
    ArchiveBuilder builder(format);
    builder.folder("folder/").file("folder/a.txt", text_of(20000)).symlink("folder/link", "a.txt");
    if (long_name) builder.file(LONG_NAME, "long");
    if (!filter.empty()) builder.compressed(filter);
    return builder.bytes();
}

struct FormatCase {
    const char* extension;
    Format format;
    const char* filter;
    bool long_name;
};

void PrintTo(const FormatCase& row, std::ostream* out) { *out << row.extension; }

const FormatCase FORMAT_CASES[] = {
    {".tar", Format::tar_pax, "", true},
    {".tar", Format::tar_gnu, "", true},
    {".tar", Format::tar_ustar, "", false},
    {".tar", Format::tar_v7, "", false},
    {".tar.gz", Format::tar_pax, "gzip", true},
    {".tgz", Format::tar_gnu, "gzip", true},
    {".tar.bz2", Format::tar_pax, "bzip2", true},
    {".tar.xz", Format::tar_pax, "xz", true},
    {".tar.zst", Format::tar_pax, "zstd", true},
    {".tar.lz4", Format::tar_pax, "lz4", true},
    {".tar.lzma", Format::tar_pax, "lzma", true},
    {".tar.lz", Format::tar_pax, "lzip", true},
    {".tar.Z", Format::tar_pax, "compress", true},
    {".cpio", Format::cpio, "", true},
    {".iso", Format::iso, "", false},
};

class ArchiveFormats : public ::testing::TestWithParam<FormatCase>,
                       public testing::ExtractionSandbox {};

TEST_P(ArchiveFormats, ExtractWholeInOnePass) {
    const FormatCase& row = GetParam();
    const std::string bytes = tree(row.format, row.filter, row.long_name);
    EXPECT_EQ(extract(bytes, row.extension), "");
    EXPECT_EQ(testing::read_bytes(dest / "folder" / "a.txt"), text_of(20000));
    if (row.long_name) {
        EXPECT_EQ(testing::read_bytes(dest / path_from_utf8(LONG_NAME)), "long");
    }
#ifndef _WIN32
    EXPECT_EQ(fs::read_symlink(dest / "folder" / "link"), "a.txt");
#endif
    EXPECT_TRUE(progress.moves_forward_to(bytes.size()));
    EXPECT_THAT(progress.members(), ::testing::Contains("folder/a.txt"));
}

INSTANTIATE_TEST_SUITE_P(Table, ArchiveFormats, ::testing::ValuesIn(FORMAT_CASES),
                         [](const auto& row) {
                             std::string name = std::string(row.param.extension + 1) + "_" +
                                                std::to_string(static_cast<int>(row.param.format));
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

struct CompressedFileCase {
    const char* extension;
    const char* filter;
};

class CompressedFiles : public ::testing::TestWithParam<CompressedFileCase>,
                        public testing::ExtractionSandbox {};

TEST_P(CompressedFiles, HoldOneFileNamedAfterTheArchive) {
    const std::string data = text_of(300000);
    const auto bytes =
        ArchiveBuilder(Format::raw).file("data", data).compressed(GetParam().filter).bytes();
    archive = temp / (std::string("notes.txt") + GetParam().extension);
    testing::write_bytes(archive, bytes);
    EXPECT_EQ(extract_file(archive), "");
    EXPECT_EQ(testing::files_below(dest), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(testing::read_bytes(dest / "notes.txt"), data);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompressedFiles,
    ::testing::Values(CompressedFileCase{".gz", "gzip"}, CompressedFileCase{".bz2", "bzip2"},
                      CompressedFileCase{".xz", "xz"}, CompressedFileCase{".zst", "zstd"},
                      CompressedFileCase{".lz4", "lz4"}, CompressedFileCase{".lzma", "lzma"},
                      CompressedFileCase{".lz", "lzip"}, CompressedFileCase{".Z", "compress"}),
    [](const auto& row) { return std::string(row.param.filter); });

class OtherFormats : public ::testing::Test, public testing::ExtractionSandbox {};

// A gzip file of one stored block, its header's time `seconds` (0: none).
std::string gzip_of(const std::string& data, std::uint32_t seconds) {
    const auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    const auto length = static_cast<std::uint32_t>(data.size());
    return std::string("\x1F\x8B\x08\x00", 4) + le(seconds, 4) + std::string("\x00\x03", 2) +
           '\x01' + le(length, 2) + le(~length & 0xFFFF, 2) + data + le(testing::crc32(data), 4) +
           le(length, 4);
}

// A single .gz takes the time its header keeps, as 7-Zip does; one that
// keeps none gets the time of its extraction.
TEST_F(OtherFormats, ASingleGzipFileTakesItsHeadersTime) {
    archive = temp / "note.txt.gz";
    testing::write_bytes(archive, gzip_of("hello\n", 981173106));  // 2001-02-03 04:05:06 UTC
    ASSERT_EQ(extract_file(archive), "");
    EXPECT_EQ(testing::read_bytes(dest / "note.txt"), "hello\n");
    const auto seconds = [](const fs::path& file) {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::file_clock::to_sys(fs::last_write_time(file)).time_since_epoch())
            .count();
    };
    EXPECT_EQ(seconds(dest / "note.txt"), 981173106);
    fs::remove_all(dest);
    testing::write_bytes(archive, gzip_of("hello\n", 0));
    ASSERT_EQ(extract_file(archive), "");
    EXPECT_GT(seconds(dest / "note.txt"), 1700000000);
}

struct MemoryBomb {
    const char* label;
    const char* extension;
    std::function<std::string()> archive;
    const char* failure;  // "" when it extracts, within the limit
};

void PrintTo(const MemoryBomb& row, std::ostream* out) { *out << row.label; }

// Compressed files whose headers ask for more memory than the data needs,
// or than the machine allows, or that never end: each compressor we decode.
// The limit stands in for a small machine; ./scripts/memory-bound measures
// the memory each one really takes.
constexpr std::uint64_t SMALL_MACHINE = 64ull << 20;

const MemoryBomb MEMORY_BOMBS[] = {
    {"xz_dictionary_1_5_gib", ".xz", [] { return testing::xz_with_dictionary(37); },
     "The archive needs 1.5 GiB of memory to be decompressed, more than the 64 MiB this computer "
     "allows for it."},
    {"zstd_window_2_gib", ".zst", testing::zstd_with_a_2_gib_window,
     "The archive needs 2.0 GiB of memory to be decompressed, more than the 64 MiB this computer "
     "allows for it."},
    {"lzma_dictionary_1_5_gib_size_unknown", ".lzma",
     [] { return testing::lzma_with_dictionary(3u << 29, false); },
     "The archive needs 1.5 GiB of memory to be decompressed, more than the 64 MiB this computer "
     "allows for it."},
    {"lzma_dictionary_1_5_gib_for_20_kb", ".lzma",
     [] { return testing::lzma_with_dictionary(3u << 29, true); }, ""},
    {"lzip_dictionary_512_mib_two_members", ".lz",
     [] { return testing::lzip_with_a_512_mib_dictionary(true); },
     "The archive needs 512 MiB of memory to be decompressed, more than the 64 MiB this computer "
     "allows for it."},
    {"lzip_dictionary_512_mib_for_20_kb", ".lz",
     [] { return testing::lzip_with_a_512_mib_dictionary(false); }, ""},
    {"gzip_name_that_never_ends", ".gz",
     [] { return testing::gzip_whose_name_never_ends(32u << 20); },
     "The archive ends before its data does: the file is incomplete."},
    {"tar_gz_name_that_never_ends", ".tar.gz",
     [] { return testing::gzip_whose_name_never_ends(32u << 20); },
     "The archive ends before its data does: the file is incomplete."},
};

class MemoryBombs : public ::testing::TestWithParam<MemoryBomb>,
                    public testing::ExtractionSandbox {};

TEST_P(MemoryBombs, AreRefusedNamingTheMemoryOrDecodedWithinIt) {
    const MemoryBomb& row = GetParam();
    const ScopedDecoderMemoryLimit small_machine(SMALL_MACHINE);
    const std::string failure = extract(row.archive(), row.extension);
    EXPECT_EQ(failure, row.failure);
    if (*row.failure == '\0') {
        ASSERT_EQ(testing::files_below(dest).size(), 1u);
    } else {
        EXPECT_THAT(testing::files_below(dest), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MemoryBombs, ::testing::ValuesIn(MEMORY_BOMBS),
                         [](const auto& row) { return std::string(row.param.label); });

// On a machine that has the memory, what the data may truly use is allowed.
TEST_F(OtherFormats, ADictionaryWithinTheMachinesMemoryIsAllowed) {
    const ScopedDecoderMemoryLimit large_machine(4ull << 30);
    EXPECT_EQ(extract(testing::zstd_with_a_2_gib_window(), ".zst"), "");
    EXPECT_EQ(testing::read_bytes(dest / "in"), text_of(20000));
}

TEST_F(OtherFormats, AFileNamedAsCompressedThatIsNotSaysSo) {
    EXPECT_EQ(extract("just some text", ".gz"),
              "The file is not compressed in any way this program reads.");
    EXPECT_FALSE(fs::exists(dest));
}

TEST_F(OtherFormats, SparseTarMembersComeOutWithTheirHoles) {
    std::string image(3 << 20, '\0');
    image.replace(2 << 20, 13, "data at 2 MiB");
    const auto tar = ArchiveBuilder(Format::tar_pax).sparse("disk.img", image, 2 << 20, 13).bytes();
    EXPECT_EQ(extract(tar, ".tar"), "");
    EXPECT_EQ(testing::read_bytes(dest / "disk.img"), image);
    EXPECT_LT(tar.size(), 100000u);  // the holes were not stored
}

#ifndef _WIN32
// A 2 KB tar can hold a file of a tebibyte, all hole: it is written as one,
// taking room for its data only, as GNU tar and bsdtar write it.
TEST_F(OtherFormats, SparseMembersTakeRoomForTheirDataOnly) {
    constexpr std::uint64_t TEBIBYTE = std::uint64_t{1} << 40;
    const std::string tar =
        testing::gnu_sparse_member("at-the-end.img", TEBIBYTE, {{TEBIBYTE - 13, "the last data"}}) +
        testing::gnu_sparse_member("at-the-start.img", TEBIBYTE, {{0, "the first data"}}) +
        std::string(1024, '\0');
    ASSERT_LT(tar.size(), 4096u);
    EXPECT_EQ(extract(tar, ".tar"), "");
    for (const char* name : {"at-the-end.img", "at-the-start.img"}) {
        SCOPED_TRACE(name);
        struct stat info {};
        ASSERT_EQ(::stat((dest / name).c_str(), &info), 0);
        EXPECT_EQ(static_cast<std::uint64_t>(info.st_size), TEBIBYTE);
        EXPECT_LT(static_cast<std::uint64_t>(info.st_blocks) * 512, std::uint64_t{1} << 20);
    }
    std::ifstream end_file(dest / "at-the-end.img", std::ios::binary);
    end_file.seekg(static_cast<std::streamoff>(TEBIBYTE - 13));
    std::string last(13, '\0');
    end_file.read(last.data(), 13);
    EXPECT_EQ(last, "the last data");
    std::ifstream start_file(dest / "at-the-start.img", std::ios::binary);
    std::string first(14, '\0');
    start_file.read(first.data(), 14);
    EXPECT_EQ(first, "the first data");
}
#endif

// A file larger than the free space is refused before it is written, with
// the space it needs and the space there is.
TEST_F(OtherFormats, AMemberLargerThanTheFreeSpaceIsRefusedBeforeItIsWritten) {
    // A pebibyte fits on no disk of ours.
    const std::uint64_t huge = std::uint64_t{1} << 50;
    std::string tar = testing::gnu_sparse_member("a.txt", 1, {{0, "a"}});
    tar += ArchiveBuilder(Format::tar_ustar).file("big.bin", std::string(1000, 'd')).bytes();
    // big.bin claims it, in base-256.
    std::string big_header = tar.substr(1024, 512);
    testing::put_tar_number(big_header, 124, 12, huge);
    testing::put_tar_checksum(big_header);
    tar.replace(1024, 512, big_header);
    const std::string failure = extract(tar, ".tar");
    // (The pass goes on past it, to the archive's end, which the
    // pretended size lies beyond.)
    EXPECT_THAT(
        failure,
        HasSubstr("There is not enough free space to extract 'big.bin': it needs 1.0 PiB, and "));
    EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "a");
    EXPECT_FALSE(fs::exists(dest / "big.bin"));
}

// A member whose mode names no type is a file, as tar has always taken it;
// leaving it out would lose its data with a success.
TEST_F(OtherFormats, AMemberOfNoStatedTypeIsWrittenAsAFile) {
    // Old RAR archives made on Unix hold such members too.
    const std::string cpio = testing::newc_member(0644, "notes.bin", "kept") +
                             testing::newc_member(0010644, "pipe", "", 2) +
                             testing::newc_member(0, "TRAILER!!!", "", 0);
    EXPECT_EQ(extract(cpio, ".cpio"), "");
    EXPECT_EQ(testing::read_bytes(dest / "notes.bin"), "kept");
    EXPECT_FALSE(fs::exists(dest / "pipe"));  // devices and FIFOs are still not made
}

// "cpio -H newc" stores a file of three names once, with its last name; the
// names before it come empty, and libarchive gives the later ones as hard
// links. All three are the one file, whole.
TEST_F(OtherFormats, CpioHardLinksKeepTheDataStoredWithTheLastName) {
    const std::string data = text_of(70000);
    const std::string cpio = testing::newc_member(0100644, "one", "", 7, 3) +
                             testing::newc_member(0100644, "sub/two", "", 7, 3) +
                             testing::newc_member(0100644, "three", data, 7, 3) +
                             testing::newc_member(0100644, "alone", "a", 8) +
                             testing::newc_member(0, "TRAILER!!!", "", 0);
    testing::write_bytes(temp / "secret.txt", "beside the destination");
    fs::create_directories(dest / "sub");
    EXPECT_EQ(extract(cpio, ".cpio"), "");
    for (const char* name : {"one", "sub/two", "three"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(testing::read_bytes(dest / name), data);
    }
    EXPECT_TRUE(fs::equivalent(dest / "one", dest / "three"));
    EXPECT_TRUE(fs::equivalent(dest / "one", dest / "sub" / "two"));
    EXPECT_EQ(testing::read_bytes(dest / "alone"), "a");
    EXPECT_THAT(links_leading_outside(), IsEmpty());
    EXPECT_THAT(escaped(), ::testing::ElementsAre("secret.txt"));
}

TEST_F(OtherFormats, SplitSetsReadAsOneArchiveFromAnyPart) {
    const std::string tar = tree(Format::tar_pax, "gzip", true);
    const std::size_t third = tar.size() / 3;
    for (int part = 0; part < 3; ++part) {
        const std::size_t from = static_cast<std::size_t>(part) * third;
        testing::write_bytes(temp / ("set.tar.gz.00" + std::to_string(part + 1)),
                             tar.substr(from, part == 2 ? std::string::npos : third));
    }
    for (const char* given : {"set.tar.gz.001", "set.tar.gz.003"}) {
        SCOPED_TRACE(given);
        fs::remove_all(dest);
        archive = temp / given;
        EXPECT_EQ(extract_file(archive), "");
        EXPECT_EQ(testing::read_bytes(dest / "folder" / "a.txt"), text_of(20000));
        EXPECT_TRUE(progress.moves_forward_to(tar.size()));
    }
    // A missing part in the middle is named before anything is written.
    fs::remove(temp / "set.tar.gz.002");
    fs::remove_all(dest);
    EXPECT_EQ(extract_file(temp / "set.tar.gz.003"),
              "The archive is split into parts, and its part 'set.tar.gz.002' is missing.");
    EXPECT_FALSE(fs::exists(dest));
}

TEST_F(OtherFormats, InfoZipSplitArchivesReadFromAnyPart) {
    // Info-ZIP's layout: the parts' offsets count from each part, and the
    // last part (.zip) holds the directory (see info_zip_split.h).
    const std::string first(5000, 'a');
    const std::string second(7000, 'b');
    const std::string zip = ArchiveBuilder(Format::zip, "zip:compression=store")
                                .file("a.bin", first)
                                .file("b.bin", second)
                                .bytes();
    const auto [part1, last] = testing::info_zip_split(zip);
    // Any letter case, the parts' own included (a set copied through a
    // system that folds case).
    const std::pair<const char*, const char*> namings[] = {{"site.z01", "site.zip"},
                                                           {"SITE.Z01", "SITE.ZIP"},
                                                           {"Site.z01", "Site.Zip"},
                                                           {"mixed.Z01", "mixed.zip"}};
    for (const auto& [first_part, last_part] : namings) {
        testing::write_bytes(temp / first_part, part1);
        testing::write_bytes(temp / last_part, last);
        for (const char* given : {last_part, first_part}) {
            SCOPED_TRACE(given);
            fs::remove_all(dest);
            EXPECT_EQ(extract_file(temp / given), "");
            EXPECT_EQ(testing::read_bytes(dest / "a.bin"), first);
            EXPECT_EQ(testing::read_bytes(dest / "b.bin"), second);
        }
        fs::remove(temp / first_part);
        fs::remove(temp / last_part);
    }
    testing::write_bytes(temp / "site.zip", last);
    EXPECT_EQ(extract_file(temp / "site.zip"), "");  // without parts beside it, a whole archive
}

// A single archive opens in any letter case: it is not taken for the last
// part of a set whose other parts are missing.
TEST_F(OtherFormats, ASingleArchiveOpensInAnyLetterCase) {
    const std::string zip = ArchiveBuilder(Format::zip).file("a.txt", "A").bytes();
    const std::string seven_zip = ArchiveBuilder(Format::seven_zip).file("a.txt", "A").bytes();
    const std::string tar_gz =
        ArchiveBuilder(Format::tar_pax).file("a.txt", "A").compressed("gzip").bytes();
    const std::string rar = testing::Rar5Builder().file("a.txt", "A").bytes();
    const std::pair<const char*, const std::string*> rows[] = {
        {"Photos.Zip", &zip},    {"photos.zIP", &zip},      {"PHOTOS.ZIP", &zip},
        {"photos.ZIp", &zip},    {"Photos.7Z", &seven_zip}, {"Photos.Tar.Gz", &tar_gz},
        {"PHOTOS.TGZ", &tar_gz}, {"Photos.Rar", &rar},      {"PHOTOS.RAR", &rar},
        {"photos.rAR", &rar},
    };
    for (const auto& [name, bytes] : rows) {
        SCOPED_TRACE(name);
        fs::remove_all(dest);
        archive = temp / name;
        testing::write_bytes(archive, *bytes);
        EXPECT_EQ(extract_file(archive), "");
        EXPECT_EQ(testing::read_bytes(dest / "a.txt"), "A");
        fs::remove(archive);
    }
}

// Hostile tar archives: every rule the other formats keep.
struct HostileTar {
    const char* label;
    std::function<std::string()> archive;
    const char* failure;  // "" when it extracts
    std::function<void(const fs::path& dest)> check;
};

void PrintTo(const HostileTar& row, std::ostream* out) { *out << row.label; }

const HostileTar HOSTILE_TARS[] = {
    {"absolute_name",
     [] { return ArchiveBuilder(Format::tar_pax).file("/tmp/ombrelkastavel-evil", "x").bytes(); },
     "Refused to extract '/tmp/ombrelkastavel-evil'",
     {}},
    {"climbing_name",
     [] { return ArchiveBuilder(Format::tar_gnu).file("a/../../evil.txt", "x").bytes(); },
     "Refused to extract 'a/../../evil.txt'",
     {}},
    {"file_written_through_a_link",
     [] {
         return ArchiveBuilder(Format::tar_pax)
             .folder("real/")
             .symlink("via", "real")
             .file("via/x.txt", "x")
             .bytes();
     },
     // (On Windows the link is a file holding its target: no folder to write into.)
     "'via/x.txt'",
     [](const fs::path& dest) { EXPECT_FALSE(fs::exists(dest / "real" / "x.txt")); }},
    {"link_out_then_file_through_it",
     [] {
         return ArchiveBuilder(Format::tar_pax)
             .symlink("out", "../..")
             .file("out/x.txt", "x")
             .bytes();
     },
     "Refused to extract 'out'",
     {}},
    {"hard_link_to_outside",
     [] { return ArchiveBuilder(Format::tar_pax).hardlink("h", "../secret.txt").bytes(); },
     "Refused to extract 'h'",
     {}},
    {"hard_link_to_a_later_member",
     [] {
         return ArchiveBuilder(Format::tar_pax)
             .hardlink("h", "later.txt")
             .file("later.txt", "x")
             .bytes();
     },
     "was not extracted before it",
     {}},
    {"devices_and_fifos_are_skipped",
     [] {
         return ArchiveBuilder(Format::tar_pax)
             .special("fifo", AE_IFIFO)
             .special("tty", AE_IFCHR)
             .special("disk", AE_IFBLK)
             .file("after.txt", "kept")
             .bytes();
     },
     "",
     [](const fs::path& dest) {
         EXPECT_EQ(testing::files_below(dest), std::vector<std::string>{"after.txt"});
     }},
    {"set_id_bits_are_dropped",
     [] { return ArchiveBuilder(Format::tar_ustar).file("run", "#!/bin/sh\n", 06755).bytes(); }, "",
     []([[maybe_unused]] const fs::path& dest) {
#ifdef __unix__
         struct stat info {};
         ASSERT_EQ(::stat((dest / "run").c_str(), &info), 0);
         EXPECT_FALSE(info.st_mode & (S_ISUID | S_ISGID));
         EXPECT_TRUE(info.st_mode & S_IXUSR);
#endif
     }},
    {"a_member_twice_the_later_wins",
     [] {
         return ArchiveBuilder(Format::tar_pax)
             .file("twice.txt", "first")
             .file("twice.txt", "second")
             .bytes();
     },
     "",
     [](const fs::path& dest) { EXPECT_EQ(testing::read_bytes(dest / "twice.txt"), "second"); }},
    {"a_link_then_a_file_of_the_same_name",
     [] {
         return ArchiveBuilder(Format::tar_pax)
             .symlink("x", "../../etc/passwd")
             .file("x", "file")
             .bytes();
     },
     "Refused to extract 'x'",
     {}},
    {"declared_size_far_beyond_the_data",
     [] {
         std::string tar =
             ArchiveBuilder(Format::tar_ustar).file("big.bin", std::string(1000, 'd')).bytes();
         testing::put_tar_number(tar, 124, 12, (std::uint64_t{1} << 33) - 1);  // 8 GiB less one
         testing::put_tar_checksum(tar);
         return tar.substr(0, 512 + 1000);
     },
     "Cannot extract 'big.bin'",
     [](const fs::path& dest) { EXPECT_FALSE(fs::exists(dest / "big.bin")); }},
};

class HostileTars : public ::testing::TestWithParam<HostileTar>,
                    public testing::ExtractionSandbox {};

TEST_P(HostileTars, KeepEveryRule) {
    const HostileTar& row = GetParam();
    testing::write_bytes(temp / "secret.txt", "beside the destination");
    const std::string failure = extract(row.archive(), ".tar");
    if (*row.failure == '\0') {
        EXPECT_EQ(failure, "");
    } else {
        EXPECT_THAT(failure, HasSubstr(row.failure));
    }
    if (row.check) row.check(dest);
    EXPECT_THAT(links_leading_outside(), IsEmpty());
    EXPECT_THAT(escaped(), ::testing::ElementsAre("secret.txt"));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileTars, ::testing::ValuesIn(HOSTILE_TARS),
                         [](const auto& row) { return std::string(row.param.label); });

struct NulName {
    const char* label;
    const char* extension;
    std::function<std::string()> archive;
};

void PrintTo(const NulName& row, std::ostream* out) { *out << row.label; }

const std::string EVIL = std::string("evil.exe\0.txt", 13);

// Names that hold a NUL with more after it ("evil.exe<NUL>.txt"), in
// every format whose names have a stated length: written as "evil.exe",
// they would be another file than the one stored. Refused on every reader.
const NulName NUL_NAMES[] = {
    {"iso_joliet", ".iso",
     [] {
         const auto iso = ArchiveBuilder(Format::iso, "iso9660:!rockridge,iso9660:joliet")
                              .file("evil.exe_.txt", "x")
                              .bytes();
         return testing::with_nul_for_underscore(iso, "evil.exe_.txt", 2);
     }},
    {"iso_rock_ridge", ".iso",
     [] {
         return testing::with_nul_for_underscore(
             ArchiveBuilder(Format::iso).file("evil.exe_.txt", "x").bytes(), "evil.exe_.txt");
     }},
    {"rar5", ".rar",
     [] { return testing::Rar5Builder().file("ok.txt", "fine").file(EVIL, "x").bytes(); }},
    {"cpio", ".cpio",
     [] {
         return testing::newc_member(0100644, EVIL, "x") +
                testing::newc_member(0, "TRAILER!!!", "", 0);
     }},
    {"pax", ".tar", [] { return testing::pax_member_named(EVIL, "x") + std::string(1024, '\0'); }},
    {"zip", ".zip",
     [] { return testing::RawZipBuilder().file("ok.txt", "fine").file(EVIL, "x").bytes(); }},
};

class NulNames : public ::testing::TestWithParam<NulName>, public testing::ExtractionSandbox {};

TEST_P(NulNames, AreRefused) {
    EXPECT_THAT(extract(GetParam().archive(), GetParam().extension), HasSubstr("NUL character"));
    EXPECT_FALSE(fs::exists(dest / "evil.exe"));
    EXPECT_THAT(escaped(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, NulNames, ::testing::ValuesIn(NUL_NAMES),
                         [](const auto& row) { return std::string(row.param.label); });

// Two folders of an ISO 9660 image whose records share one extent: the
// second is read through the first, as bsdtar reads it, and the rest of
// the image is not lost.
TEST_F(OtherFormats, IsoFoldersSharingTheirDataDoNotStopTheRest) {
    std::string iso = ArchiveBuilder(Format::iso, "iso9660:!rockridge,iso9660:!joliet")
                          .folder("AAA/")
                          .file("AAA/ONE.TXT", "one")
                          .folder("BBB/")
                          .file("BBB/TWO.TXT", "two")
                          .file("ZZZ.TXT", "last")
                          .bytes();
    // BBB's record in the root points at AAA's extent.
    const auto record_of = [&](const std::string& name) {
        const std::size_t at = iso.find(std::string(1, static_cast<char>(name.size())) + name);
        if (at == std::string::npos) throw std::runtime_error("record not found");
        return at - 32;  // the name length field is byte 32 of a record
    };
    const std::size_t aaa = record_of("AAA");
    const std::size_t bbb = record_of("BBB");
    iso.replace(bbb + 2, 8, iso.substr(aaa + 2, 8));
    EXPECT_EQ(extract(iso, ".iso"), "");
    EXPECT_EQ(testing::read_bytes(dest / "AAA" / "ONE.TXT"), "one");
    EXPECT_EQ(testing::read_bytes(dest / "ZZZ.TXT"), "last");
}

TEST_F(OtherFormats, IsoRockRidgeLinksAndDeepFoldersKeepTheRules) {
    // Rock Ridge keeps links; folders deeper than ISO 9660's eight levels are
    // relocated in the image and must come back in place.
    std::string deep = "d1/d2/d3/d4/d5/d6/d7/d8/d9/d10/";
    const auto iso = ArchiveBuilder(Format::iso)
                         .file(deep + "deep.txt", "deep")
                         .symlink("inside", deep + "deep.txt")
                         .symlink("outside", "../../../etc/passwd")
                         .bytes();
    EXPECT_THAT(extract(iso, ".iso"), HasSubstr("Refused to extract 'outside'"));
    EXPECT_EQ(testing::read_bytes(dest / path_from_utf8(deep + "deep.txt")), "deep");
    EXPECT_THAT(links_leading_outside(), IsEmpty());
    EXPECT_THAT(escaped(), IsEmpty());
}

}  // namespace
}  // namespace ok
