// Sets of cabinets, whose folders run on from one cabinet into the next:
// any cabinet of a set gives the whole set, each file once; a cabinet
// missing or one that does not belong is named before anything is written.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dos_archive_builders.h"
#include "extraction_sandbox.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The generator the fixtures' README names for b.bin.
std::string generated(std::size_t size) {
    std::string bytes;
    std::uint32_t x = 1;
    for (std::size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes += static_cast<char>((x >> 16) & 0xFF);
    }
    return bytes;
}

std::string numbered_lines() {
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "line %05d of a\n", i);
        text += line;
    }
    return text;
}

class CabinetSets : public ::testing::Test, public testing::ExtractionSandbox {
  protected:
    void save(const std::vector<std::pair<std::string, std::string>>& set) {
        for (const auto& [name, bytes] : set) testing::write_bytes(temp / name, bytes);
    }
    std::vector<std::string> listed(const fs::path& cabinet) {
        std::vector<std::string> names;
        list_archive(utf8_from_path(cabinet), [&](const Member& member) {
            names.push_back(member.name + " " + std::to_string(member.size.value_or(0)));
        });
        return names;
    }
};

// Sets made by real tools: Wine's cabarc (MSZIP, a block cut between the
// cabinets) and libarchive's test set (stored, one file cut in two).
TEST_F(CabinetSets, SetsMadeByCabinetMakersExtractFromAnyCabinet) {
    const fs::path fixtures(OK_TEST_FIXTURES);
    for (const char* opened : {"mszip_set1.cab", "mszip_set2.cab"}) {
        SCOPED_TRACE(opened);
        fs::remove_all(dest);
        ASSERT_EQ(extract_file(fixtures / opened), "");
        EXPECT_EQ(testing::read_bytes(dest / "a.txt"), numbered_lines());
        EXPECT_EQ(testing::read_bytes(dest / "b.bin"), generated(60000));
        EXPECT_EQ(testing::read_bytes(dest / "c.txt"), "small file\n");
        EXPECT_EQ(listed(fixtures / opened),
                  (std::vector<std::string>{"a.txt 32000", "b.bin 60000", "c.txt 11"}));
    }
    const fs::path libarchive_set =
        fs::path(OK_TEST_ARCHIVES) / "test_read_format_cab_multi.p2.cab";
    if (!fs::exists(libarchive_set)) GTEST_SKIP() << "no libarchive test archives";
    fs::remove_all(dest);
    ASSERT_EQ(extract_file(libarchive_set), "");
    EXPECT_EQ(testing::read_bytes(dest / "ones"), std::string(512, '\x01'));
}

// Shapes of the set a maker may write: a file running through a whole
// cabinet (marked as running both ways), a cabinet ending where a block
// does, a block cut in several parts, the set opened at each of its
// cabinets.
TEST_F(CabinetSets, AFileRunningThroughSeveralCabinetsComesOutWhole) {
    const std::string long_file = generated(70000);
    const testing::StoredFiles files = {
        {"first.txt", "one"}, {"dir/long.bin", long_file}, {"empty", ""}, {"last.txt", "the end"}};
    for (const std::size_t per_cabinet : {20000u, 32768u, 9000u, 50000u}) {
        SCOPED_TRACE(per_cabinet);
        const auto set = testing::cab_set_stored(files, "set", per_cabinet);
        ASSERT_GE(set.size(), 2u);
        save(set);
        for (const auto& [opened, bytes] : set) {
            SCOPED_TRACE(opened);
            fs::remove_all(dest);
            ASSERT_EQ(extract_file(temp / opened), "");
            EXPECT_EQ(testing::read_bytes(dest / "first.txt"), "one");
            EXPECT_EQ(testing::read_bytes(dest / "dir" / "long.bin"), long_file);
            EXPECT_EQ(testing::read_bytes(dest / "last.txt"), "the end");
            EXPECT_TRUE(fs::exists(dest / "empty"));
            EXPECT_EQ(progress.members().size(), 4u);
        }
        for (const auto& [name, bytes] : set) fs::remove(temp / name);
    }
}

// A cabinet missing from the set, or a neighbour named so that it would
// lead out of the set's folder, or one of another set: said in words
// before anything is written, and no file outside the folder is read.
TEST_F(CabinetSets, ASetThatDoesNotHoldTogetherIsRefusedInWords) {
    const testing::StoredFiles files = {{"a.txt", generated(30000)}, {"b.txt", "bee"}};
    const auto set = testing::cab_set_stored(files, "set", 12000);
    ASSERT_EQ(set.size(), 3u);
    const auto with_next_named = [&](std::string bytes, const std::string& name) {
        const std::size_t at = bytes.find("set3.cab");
        return bytes.replace(at, 8, name);
    };
    struct Case {
        const char* label;
        std::string second;  // what stands as set2.cab, empty: nothing
        const char* words;
    };
    std::string other_set = set[1].second;
    other_set[32] = '\x99';  // (its set's number)
    const Case cases[] = {
        {"missing", "", "its cabinet 'set2.cab' is missing"},
        {"parent folder", with_next_named(set[1].second, "../3.cab"), "do not fit together"},
        {"subfolder", with_next_named(set[1].second, "su\\3.cab"), "do not fit together"},
        {"itself", with_next_named(set[1].second, "set2.cab"), "do not fit together"},
        {"another set", other_set, "do not fit together"},
    };
    // (the set in a folder of its own, a good third cabinet beside it and
    // below it where the names would lead)
    const fs::path folder = temp / "set";
    fs::create_directories(folder / "su");
    testing::write_bytes(folder / "set1.cab", set[0].second);
    testing::write_bytes(folder / "set3.cab", set[2].second);
    testing::write_bytes(folder / "su" / "3.cab", set[2].second);
    testing::write_bytes(temp / "3.cab", set[2].second);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        fs::remove(folder / "set2.cab");
        if (!row.second.empty()) testing::write_bytes(folder / "set2.cab", row.second);
        fs::remove_all(dest);
        EXPECT_THAT(extract_file(folder / "set1.cab"), HasSubstr(row.words));
        EXPECT_FALSE(fs::exists(dest / "a.txt"));
    }
}

// Names a set's maker wrote in its code page, read together across the set.
TEST_F(CabinetSets, LegacyNamesAcrossTheSetReadInOneCodePage) {
    // "Документы/Отчёт за май.doc", "Фото/лето.jpg", "привет.txt" in code page 866
    const testing::StoredFiles files = {
        {"\x84\xae\xaa\xe3\xac\xa5\xad\xe2\xeb/\x8e\xe2\xe7\xf1\xe2 \xa7\xa0 \xac\xa0\xa9.doc",
         generated(20000)},
        {"\x94\xae\xe2\xae/\xab\xa5\xe2\xae.jpg", "photo"},
        {"\xaf\xe0\xa8\xa2\xa5\xe2.txt", "hello"}};
    save(testing::cab_set_stored(files, "ru", 8000));
    ASSERT_EQ(extract_file(temp / "ru1.cab"), "");
    EXPECT_EQ(testing::read_bytes(dest / path_from_utf8("Документы/Отчёт за май.doc")),
              generated(20000));
    EXPECT_EQ(testing::read_bytes(dest / path_from_utf8("Фото/лето.jpg")), "photo");
    EXPECT_EQ(testing::read_bytes(dest / path_from_utf8("привет.txt")), "hello");
}

}  // namespace
}  // namespace ok
