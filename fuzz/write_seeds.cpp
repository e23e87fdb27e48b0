// write_seeds FOLDER: writes the hostile shapes the tests build as seeds for
// the "archives" fuzz target (first byte: 0 .zip, 1 .7z, 2 .rar), so that
// fuzzing starts from them. Run it again when a shape is added; the seeds
// it writes are kept in fuzz/seeds/archives.

#include <filesystem>
#include <fstream>
#include <string>

#include "archive_builder.h"
#include "rar5_builder.h"
#include "raw_zip_builder.h"

namespace {

using ok::testing::ArchiveBuilder;
using ok::testing::Rar5Builder;
using ok::testing::RawZipBuilder;

void save(const std::filesystem::path& folder, const std::string& name, char format, const std::string& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out << format << bytes;
}

// Links that each look inside and lead out together.
void link_chains(const std::filesystem::path& folder) {
    for (const auto format : {ArchiveBuilder::Format::zip, ArchiveBuilder::Format::seven_zip}) {
        const bool zip = format == ArchiveBuilder::Format::zip;
        const std::string suffix = zip ? ".zip" : ".7z";
        const char selector = zip ? '\0' : '\1';
        save(folder, "link_chain_two_links" + suffix, selector,
             ArchiveBuilder(format).file("d/keep", "k").symlink("d/up", "..").symlink("escape", "d/up/..").bytes());
        save(folder, "link_chain_later_link_turns_earlier" + suffix, selector,
             ArchiveBuilder(format).file("p/keep", "k").symlink("a", "p/q/../..").symlink("p/q", "../p").bytes());
        save(folder, "link_chain_replaced_link" + suffix, selector,
             ArchiveBuilder(format).file("d/e/keep", "k").symlink("d/m", "..").symlink("l", "d/e")
                 .symlink("d/a", "m/l/../..").file("l", "file").bytes());
    }
    save(folder, "link_chain_hard_link_through_escape.rar", '\2',
         Rar5Builder().file("d/keep", "k").symlink("d/up", "..").symlink("escape", "d/up/..")
             .hardlink("stolen.txt", "escape/secret.txt").bytes());
    save(folder, "link_chain_hard_link_through_link.rar", '\2',
         Rar5Builder().file("d/keep", "k").symlink("via", "d").hardlink("h", "via/keep").hardlink("h2", "via").bytes());
}

// Members the two ZIP paths used to judge differently, and directories that lie.
void zip_shapes(const std::filesystem::path& folder) {
    save(folder, "zip_empty_member_with_crc.zip", '\0',
         RawZipBuilder().file("a.txt", "a").file("empty", "").stating_crc(0x1234).symlink("l", "a.txt").bytes());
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
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    link_chains(folder);
    zip_shapes(folder);
    return 0;
}
