// write_seeds FOLDER: writes the hostile shapes the tests build as seeds for
// the "archives" fuzz target (first byte: the extension, see
// archive_extensions()), so that fuzzing starts from them. Run it again
// when a shape is added; the seeds it writes are kept in
// fuzz/seeds/archives.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive_builder.h"
#include "dos_archive_builders.h"
#include "fuzz_support.h"
#include "hostile_archives.h"
#include "rar5_builder.h"
#include "raw_zip_builder.h"

namespace {

using ok::testing::ArchiveBuilder;
using ok::testing::Rar5Builder;
using ok::testing::RawZipBuilder;

void save(const std::filesystem::path& folder, const std::string& name, char format,
          const std::string& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out << format << bytes;
}

// The seed's first byte for a file named with `extension`.
char selector(const std::string& extension) {
    const std::vector<std::string> extensions = ok::fuzzing::archive_extensions();
    for (std::size_t i = 0; i < extensions.size(); ++i)
        if (extensions[i] == extension) return static_cast<char>(i);
    throw std::runtime_error("no extension " + extension);
}

// Small files that cost much: links checked over and over, a sparse file
// of a tebibyte, dictionaries and headers beyond any need.
void costly_shapes(const std::filesystem::path& folder) {
    using namespace ok::testing;
    ArchiveBuilder relinked(ArchiveBuilder::Format::tar_pax);
    relinked.file("d/keep", "k").symlink("x", "hub/keep").symlink("y", "hub");
    for (int i = 0; i < 20; ++i) relinked.symlink("hub", "d");
    save(folder, "tar_link_replaced_again_and_again.tar", selector(".tar"), relinked.bytes());
    save(folder, "tar_sparse_tebibyte.tar", selector(".tar"),
         gnu_sparse_member("disk.img", std::uint64_t{1} << 40,
                           {{(std::uint64_t{1} << 40) - 4, "data"}}) +
             std::string(1024, '\0'));
    save(folder, "cpio_newc_hard_links.cpio", selector(".cpio"),
         newc_member(0100644, "one", "", 7, 3) + newc_member(0100644, "two", "", 7, 3) +
             newc_member(0100644, "three", "shared", 7, 3) + newc_trailer());
    save(folder, "xz_dictionary_1_5_gib.xz", selector(".xz"), xz_with_dictionary(37));
    save(folder, "zstd_window_2_gib.zst", selector(".zst"), zstd_with_a_2_gib_window());
    save(folder, "lzma_dictionary_1_5_gib.lzma", selector(".lzma"),
         lzma_with_dictionary(3u << 29, false));
    save(folder, "lzip_dictionary_512_mib.lz", selector(".lz"),
         lzip_with_a_512_mib_dictionary(true));
    save(folder, "gzip_name_never_ends.tar.gz", selector(".tar.gz"),
         gzip_whose_name_never_ends(4096));
}

// Names holding a NUL before more of the name, and ISO folders sharing data.
void name_shapes(const std::filesystem::path& folder) {
    using namespace ok::testing;
    const std::string evil("evil.exe\0.txt", 13);
    save(folder, "iso_joliet_name_with_nul.iso", selector(".iso"),
         with_nul_for_underscore(ArchiveBuilder(ArchiveBuilder::Format::iso,
                                                "iso9660:!rockridge,iso9660:joliet,iso9660:!pad")
                                     .file("evil.exe_.txt", "x")
                                     .bytes(),
                                 "evil.exe_.txt", 2));
    save(folder, "rar5_name_with_nul.rar", selector(".rar"), Rar5Builder().file(evil, "x").bytes());
    save(folder, "cpio_name_with_nul.cpio", selector(".cpio"),
         newc_member(0100644, evil, "x") + newc_trailer());
    save(folder, "pax_name_with_nul.tar", selector(".tar"),
         pax_member_named(evil, "x") + std::string(1024, '\0'));
    std::string shared = ArchiveBuilder(ArchiveBuilder::Format::iso,
                                        "iso9660:!rockridge,iso9660:!joliet,iso9660:!pad")
                             .folder("AAA/")
                             .file("AAA/ONE.TXT", "one")
                             .folder("BBB/")
                             .file("BBB/TWO.TXT", "two")
                             .bytes();
    const std::size_t aaa = shared.find(
                                "\x03"
                                "AAA") -
                            32;
    const std::size_t bbb = shared.find(
                                "\x03"
                                "BBB") -
                            32;
    shared.replace(bbb + 2, 8, shared.substr(aaa + 2, 8));
    save(folder, "iso_folders_sharing_data.iso", selector(".iso"), shared);
    // A cabinet's Shift-JIS names, "表示.txt" and "ソフト/説明書.txt" (second
    // bytes 0x5C), which we give libarchive as UTF-8; the first cabinet of
    // a set whose next one is missing.
    save(folder, "cab_shift_jis_names.cab", selector(".cab"),
         cab_stored({{"\x95\x5c\x8e\xa6.txt", "x"},
                     {"\x83\x5c\x83t\x83g/\x90\xe0\x96\xbe\x8f\x91.txt", "y"}}));
    save(folder, "cab_set_first_cabinet.cab", selector(".cab"),
         cab_set_stored({{"a.txt", std::string(50000, 'a')}}, "in", 20000).front().second);
}

// Links that each look inside and lead out together.
void link_chains(const std::filesystem::path& folder) {
    for (const auto format : {ArchiveBuilder::Format::zip, ArchiveBuilder::Format::seven_zip}) {
        const bool zip = format == ArchiveBuilder::Format::zip;
        const std::string suffix = zip ? ".zip" : ".7z";
        const char selector = zip ? '\0' : '\1';
        save(folder, "link_chain_two_links" + suffix, selector,
             ArchiveBuilder(format)
                 .file("d/keep", "k")
                 .symlink("d/up", "..")
                 .symlink("escape", "d/up/..")
                 .bytes());
        save(folder, "link_chain_later_link_turns_earlier" + suffix, selector,
             ArchiveBuilder(format)
                 .file("p/keep", "k")
                 .symlink("a", "p/q/../..")
                 .symlink("p/q", "../p")
                 .bytes());
        save(folder, "link_chain_replaced_link" + suffix, selector,
             ArchiveBuilder(format)
                 .file("d/e/keep", "k")
                 .symlink("d/m", "..")
                 .symlink("l", "d/e")
                 .symlink("d/a", "m/l/../..")
                 .file("l", "file")
                 .bytes());
    }
    save(folder, "link_chain_hard_link_through_escape.rar", '\2',
         Rar5Builder()
             .file("d/keep", "k")
             .symlink("d/up", "..")
             .symlink("escape", "d/up/..")
             .hardlink("stolen.txt", "escape/secret.txt")
             .bytes());
    save(folder, "link_chain_hard_link_through_link.rar", '\2',
         Rar5Builder()
             .file("d/keep", "k")
             .symlink("via", "d")
             .hardlink("h", "via/keep")
             .hardlink("h2", "via")
             .bytes());
}

// Members the two ZIP paths used to judge differently, and directories that lie.
void zip_shapes(const std::filesystem::path& folder) {
    save(folder, "zip_empty_member_with_crc.zip", '\0',
         RawZipBuilder()
             .file("a.txt", "a")
             .file("empty", "")
             .stating_crc(0x1234)
             .symlink("l", "a.txt")
             .bytes());
    save(folder, "zip_name_with_nul.zip", '\0',
         RawZipBuilder().file(std::string("evil.exe\0.txt", 13), "MZ").symlink("l", "x").bytes());
    std::string overlapping = RawZipBuilder().file("x.txt", std::string(300, 'x')).bytes();
    const std::size_t directory = overlapping.find("PK\x01\x02");
    const std::size_t end = overlapping.rfind("PK\x05\x06");
    const std::string record = overlapping.substr(directory, end - directory);
    overlapping.insert(end, record + record);
    const std::size_t new_end = overlapping.rfind("PK\x05\x06");
    overlapping[new_end + 8] = overlapping[new_end + 10] = 3;
    overlapping[new_end + 12] = static_cast<char>(record.size() * 3);
    save(folder, "zip_overlapping_members.zip", '\0', overlapping);
    // An end record whose size leads into a stored member holding another ZIP.
    save(folder, "zip_directory_of_a_stored_zip.zip", '\0',
         ok::testing::zip_with_the_directory_of_a_stored_zip());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    link_chains(folder);
    zip_shapes(folder);
    costly_shapes(folder);
    name_shapes(folder);
    return 0;
}
