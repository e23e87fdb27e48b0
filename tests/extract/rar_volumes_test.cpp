// RAR archives split into volumes: any volume stands for the whole set,
// and a missing volume is named before anything is written.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extraction_sandbox.h"
#include "rar5_builder.h"
#include "readers/rar/rar_headers.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::ProgressCall;

std::string big_text() {
    std::string text;
    for (int line = 0; text.size() < 30000; ++line) text += "line " + std::to_string(line) + "\n";
    return text;
}

class RarVolumes : public ::testing::Test, public testing::ExtractionSandbox {
  protected:
    // Saves a three-volume set as set.part1.rar … set.part3.rar.
    void save_set(std::size_t width = 1) {
        const auto volumes =
            testing::Rar5Builder().file("first.txt", "one").file("big.txt", big_text()).volumes(3);
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            std::string number = std::to_string(i + 1);
            number.insert(0, width - number.size(), '0');
            testing::write_bytes(temp / ("set.part" + number + ".rar"), volumes[i]);
        }
    }
};

TEST_F(RarVolumes, AnyVolumeExtractsTheWholeSet) {
    for (const char* opened : {"set.part1.rar", "set.part2.rar", "set.part3.rar"}) {
        SCOPED_TRACE(opened);
        save_set();
        fs::remove_all(dest);
        EXPECT_EQ(extract_file(temp / opened), "");
        EXPECT_EQ(testing::read_bytes(dest / "first.txt"), "one");
        EXPECT_EQ(testing::read_bytes(dest / "big.txt"), big_text());
        // The split file counts once, and progress runs over the whole set.
        EXPECT_EQ(progress.members(), (std::vector<std::string>{"first.txt", "big.txt"}));
        std::uint64_t set_size = 0;
        for (const char* volume : {"set.part1.rar", "set.part2.rar", "set.part3.rar"})
            set_size += fs::file_size(temp / volume);
        EXPECT_TRUE(progress.moves_forward_to(set_size));
    }
}

// A file split across volumes is one member in a listing, of its whole
// size, however many volumes it spans.
TEST_F(RarVolumes, AListingShowsASplitFileOnce) {
    save_set();
    std::vector<std::string> names;
    std::uint64_t total = 0;
    list_archive(utf8_from_path(temp / "set.part2.rar"), [&](const Member& member) {
        names.push_back(member.name);
        total += member.size.value_or(0);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"first.txt", "big.txt"}));
    EXPECT_EQ(total, 3 + big_text().size());
}

TEST_F(RarVolumes, AMissingVolumeIsNamedBeforeAnythingIsWritten) {
    save_set(2);
    fs::remove(temp / "set.part03.rar");
    EXPECT_EQ(extract_file(temp / "set.part01.rar"),
              "The archive is split into volumes, and its volume 'set.part03.rar' is missing.");
    EXPECT_FALSE(fs::exists(dest));

    save_set(2);
    fs::remove(temp / "set.part01.rar");
    EXPECT_EQ(extract_file(temp / "set.part02.rar"),
              "The archive is split into volumes, and its volume 'set.part01.rar' is missing.");
    EXPECT_FALSE(fs::exists(dest));
}

TEST_F(RarVolumes, AVolumeDamagedInsideFailsNamingTheSplitFile) {
    save_set();
    std::string middle = testing::read_bytes(temp / "set.part2.rar");
    middle[middle.size() - 20] ^= 0x55;  // in the stored data, before the end header
    testing::write_bytes(temp / "set.part2.rar", middle);
    EXPECT_THAT(extract_file(temp / "set.part1.rar"),
                ::testing::HasSubstr("Cannot extract 'big.txt': "));
}

TEST_F(RarVolumes, HeaderSizesThatLoopEndTheWalkAtOnce) {
    // A 40-byte file that says it is a volume, then a header whose data
    // size brings the walk over the headers back to itself.
    using testing::Rar5Builder;
    const auto service = [](std::uint64_t data_size) {
        return Rar5Builder::header(3, 0x0002,
                                   Rar5Builder::vint(data_size) + std::string(5, '\0') + "\x01x");
    };
    const std::size_t length = service(std::uint64_t{1} << 63).size();
    const std::string rar = std::string("Rar!\x1A\x07\x01\x00", 8) +
                            Rar5Builder::header(1, 0, Rar5Builder::vint(1)) +
                            service(0 - static_cast<std::uint64_t>(length));
    // The walk sees the damage (once, not a million times over) and leaves
    // it to libarchive to report: not a volume said to be missing.
    testing::write_bytes(temp / "loop.rar", rar);
    EXPECT_FALSE(read_rar_volume_headers(temp / "loop.rar"));
    const std::string failure = extract_file(temp / "loop.rar");
    EXPECT_NE(failure, "");
    EXPECT_THAT(failure, ::testing::Not(::testing::HasSubstr("volume")));
}

// Sets made by RAR itself, from libarchive's test suite, read in place.
class RarVolumeFixtures : public RarVolumes {
  protected:
    void SetUp() override {
        if (!fs::is_directory(OK_TEST_ARCHIVES))
            GTEST_SKIP() << "libarchive's test archives not found at " << OK_TEST_ARCHIVES;
    }
    static fs::path fixture(const std::string& name) { return fs::path(OK_TEST_ARCHIVES) / name; }
};

TEST_F(RarVolumeFixtures, Rar5SetsFromAnyVolume) {
    EXPECT_EQ(extract_file(fixture("test_read_format_rar5_multiarchive.part05.rar")), "");
    EXPECT_EQ(progress.members().size(), 2u);
    // Solid, with its last file split across volumes that begin with service blocks.
    fs::remove_all(dest);
    EXPECT_EQ(extract_file(fixture("test_read_format_rar5_multiarchive_solid.part02.rar")), "");
    EXPECT_EQ(progress.members().size(), 9u);
    EXPECT_EQ(fs::file_size(dest / "elf-Linux-ARMv7-ls"), 90808u);
}

TEST_F(RarVolumeFixtures, Rar4SetsFromAnyVolumeInBothNamings) {
    EXPECT_EQ(extract_file(fixture("test_read_format_rar_multivolume.part0003.rar")), "");
    const std::vector<std::string> files = testing::files_below(dest);
    EXPECT_THAT(files, ::testing::Contains("ppmd_lzss_conversion_test.txt"));

    // The same set named the old way: name.rar, name.r00, name.r01, …
    const char* old_names[] = {"old.rar", "old.r00", "old.r01", "old.r02"};
    for (int i = 0; i < 4; ++i)
        fs::copy_file(
            fixture("test_read_format_rar_multivolume.part000" + std::to_string(i + 1) + ".rar"),
            temp / old_names[i]);
    fs::remove_all(dest);
    EXPECT_EQ(extract_file(temp / "old.r01"), "");
    EXPECT_EQ(testing::files_below(dest), files);
    fs::remove(temp / "old.r02");
    EXPECT_EQ(extract_file(temp / "old.rar"),
              "The archive is split into volumes, and its volume 'old.r02' is missing.");
}

TEST_F(RarVolumeFixtures, OlderFileVersionsAreLeftOut) {
    // The archive keeps "bin/2to3" and its older version "bin/2to3;1".
    EXPECT_EQ(extract_file(fixture("test_read_format_rar5_extra_field_version.rar")), "");
    EXPECT_EQ(testing::files_below(dest), std::vector<std::string>{"bin/2to3"});
    EXPECT_EQ(progress.members(), std::vector<std::string>{"bin/2to3"});
}

}  // namespace
}  // namespace ok
