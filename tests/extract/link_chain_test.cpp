// Links are judged by where they lead on disk: chains of links that each
// look inside, read as text, must not lead out together, in any format
// that carries links.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "archive_builder.h"
#include "extraction_sandbox.h"
#include "rar5_builder.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Item {
    enum Kind { file, symlink, hardlink } kind;
    std::string name;
    std::string text;  // a file's data, a link's target
};

Item file(std::string name) { return {Item::file, std::move(name), "data"}; }
Item link(std::string name, std::string target) {
    return {Item::symlink, std::move(name), std::move(target)};
}
Item hard(std::string name, std::string target) {
    return {Item::hardlink, std::move(name), std::move(target)};
}

enum class Format { zip, seven_zip, rar5, tar };

const char* name_of(Format format) {
    switch (format) {
        case Format::zip:
            return "zip";
        case Format::seven_zip:
            return "7z";
        case Format::rar5:
            return "rar5";
        case Format::tar:
            return "tar";
    }
    return "";
}

const char* extension_of(Format format) {
    switch (format) {
        case Format::zip:
            return ".zip";
        case Format::seven_zip:
            return ".7z";
        case Format::rar5:
            return ".rar";
        case Format::tar:
            return ".tar";
    }
    return "";
}

void PrintTo(Format format, std::ostream* out) { *out << name_of(format); }

struct ChainCase {
    const char* label;
    std::vector<Item> items;
    const char* refused;  // the member refused; "" when everything extracts
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.label; }

bool has(const ChainCase& c, Item::Kind kind) {
    for (const Item& item : c.items)
        if (item.kind == kind) return true;
    return false;
}

std::string archive_of(Format format, const std::vector<Item>& items) {
    if (format == Format::rar5) {
        testing::Rar5Builder rar;
        for (const Item& item : items) {
            if (item.kind == Item::file) rar.file(item.name, item.text);
            if (item.kind == Item::symlink) rar.symlink(item.name, item.text);
            if (item.kind == Item::hardlink) rar.hardlink(item.name, item.text);
        }
        return rar.bytes();
    }
    ArchiveBuilder builder(format == Format::zip         ? ArchiveBuilder::Format::zip
                           : format == Format::seven_zip ? ArchiveBuilder::Format::seven_zip
                                                         : ArchiveBuilder::Format::tar_pax);
    for (const Item& item : items) {
        if (item.kind == Item::file) builder.file(item.name, item.text);
        if (item.kind == Item::symlink) builder.symlink(item.name, item.text);
        if (item.kind == Item::hardlink) builder.hardlink(item.name, item.text);
    }
    return builder.bytes();
}

std::vector<Item> twelve_links_to_the_top() {
    std::vector<Item> items = {file("d/keep"), link("d/up", "..")};
    items.push_back(link("x1", "d/up"));
    for (int i = 2; i <= 12; ++i)
        items.push_back(link("x" + std::to_string(i), "x" + std::to_string(i - 1)));
    items.push_back(link("escape", "x12/.."));
    return items;
}

// Two links through "hub", then "hub" replaced over and over: each change
// checks the links through it again, which once doubled the guard's
// records each time (a 9.5 KB tar took a minute and gigabytes).
std::vector<Item> a_link_replaced_again_and_again() {
    std::vector<Item> items = {file("d/keep"), link("x", "hub/keep"), link("y", "hub")};
    for (int i = 0; i < 60; ++i) items.push_back(link("hub", "d"));
    return items;
}

const ChainCase CHAIN_CASES[] = {
    {"two_links", {file("d/keep"), link("d/up", ".."), link("escape", "d/up/..")}, "escape"},
    {"twelve_links_to_the_top", twelve_links_to_the_top(), "escape"},
    {"link_to_a_link_to_dotdot",
     {file("d/keep"), link("d/b", ".."), link("d/a", "b"), link("c", "d/a/..")},
     "c"},
    // The earlier link stayed inside until the later one made its way shorter.
    {"later_link_turns_an_earlier_one_out",
     {file("p/keep"), link("a", "p/q/../.."), link("p/q", "../p")},
     "p/q"},
    // Replacing a link by a file changes where a link through it leads.
    {"replaced_link_turns_another_out",
     {file("d/e/keep"), link("d/m", ".."), link("l", "d/e"), link("d/a", "m/l/../.."), file("l")},
     "l"},
    {"loop_through_itself", {file("d/keep"), link("d/x", "../d/x/..")}, "d/x"},
    {"chain_that_stays_inside", {file("d/keep"), link("d/up", ".."), link("x", "d/up/d/keep")}, ""},
    // The shape a hostile RAR5 archive used to plant a hard link to a file beside the destination.
    {"hard_link_through_an_escaping_chain",
     {file("d/keep"), link("d/up", ".."), link("escape", "d/up/.."),
      hard("stolen.txt", "escape/secret.txt")},
     "escape"},
    {"hard_link_through_a_link", {file("d/keep"), link("via", "d"), hard("h", "via/keep")}, "h"},
    {"hard_link_to_a_link", {file("a.txt"), link("l", "a.txt"), hard("h", "l")}, "h"},
    {"hard_link_to_a_file_inside", {file("d/a.txt"), hard("h", "d/a.txt")}, ""},
    {"a_link_replaced_again_and_again", a_link_replaced_again_and_again(), ""},
};

class LinkChains : public ::testing::Test,
                   public testing::ExtractionSandbox,
                   public ::testing::WithParamInterface<std::tuple<Format, ChainCase>> {};

TEST_P(LinkChains, NoLinkLeadsOutside) {
    const auto& [format, chain] = GetParam();
    if ((format == Format::zip || format == Format::seven_zip) && has(chain, Item::hardlink))
        GTEST_SKIP() << "ZIP and 7z hold no hard links";
#ifdef _WIN32
    // Windows: symbolic links become files holding their targets; only hard links are made.
    if (has(chain, Item::symlink)) GTEST_SKIP() << "no symbolic links are made on Windows";
#endif
    testing::write_bytes(temp / "secret.txt", "beside the destination");
    const std::string failure = extract(archive_of(format, chain.items), extension_of(format));
    if (*chain.refused == '\0') {
        EXPECT_EQ(failure, "");
    } else {
        EXPECT_THAT(failure, HasSubstr("Refused to extract '" + std::string(chain.refused) + "'"));
    }
    EXPECT_THAT(links_leading_outside(), IsEmpty());
    EXPECT_THAT(escaped(), ::testing::ElementsAre("secret.txt"));
    EXPECT_EQ(testing::read_bytes(temp / "secret.txt"), "beside the destination");
}

INSTANTIATE_TEST_SUITE_P(Table, LinkChains,
                         ::testing::Combine(::testing::Values(Format::zip, Format::seven_zip,
                                                              Format::rar5, Format::tar),
                                            ::testing::ValuesIn(CHAIN_CASES)),
                         [](const auto& test) {
                             return std::string(name_of(std::get<0>(test.param))) + "_" +
                                    std::get<1>(test.param).label;
                         });

#ifndef _WIN32
class LinksAlreadyThere : public ::testing::Test, public testing::ExtractionSandbox {};

TEST_F(LinksAlreadyThere, AreFollowedWhenJudgingNewLinks) {
    // A link that stood in the destination before is part of the way too.
    fs::create_directories(dest);
    fs::create_symlink("..", dest / "up");
    const auto zip = ArchiveBuilder(ArchiveBuilder::Format::zip)
                         .file("a.txt", "A")
                         .symlink("x", "up/secret.txt")
                         .bytes();
    EXPECT_THAT(extract(zip, ".zip"), HasSubstr("Refused to extract 'x'"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dest / "x")));
    // An absolute link on the way leads outside whatever it names.
    fs::remove(dest / "up");
    fs::create_symlink(fs::absolute(dest), dest / "up");
    EXPECT_THAT(extract(zip, ".zip"), HasSubstr("Refused to extract 'x'"));
}
#endif

}  // namespace
}  // namespace ok
