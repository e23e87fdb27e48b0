/*
 * Checks the registry kept as a text file in the format of a Windows registry export. Keys are
 * created, given values and deleted through FileRegistry, then the tests look at the bytes on disk
 * or at the keys that load() parses back from them. The file is the only state that lasts: a
 * second FileRegistry on the same path sees what the first one wrote. A missing file counts as an
 * empty registry, whereas a file that cannot be parsed is an error and must be left as it is.
 */
#include "file_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "temp_folder.h"

namespace ok::shell {
namespace {

using ::testing::HasSubstr;

// The members depend on each other in the order they are declared: file is built from temp,
// registry from file. The folders "cfg" and "OmbrelKastavel" do not exist at first, so the first
// write has to make them.
class FileStore : public ::testing::Test {
  protected:
    ok::testing::TempFolder temp;
    std::filesystem::path file = temp / "cfg" / "OmbrelKastavel" / "registry.reg";
    FileRegistry registry{file};
};

TEST_F(FileStore, WritesTheRegistryExportFormat) {
    // Creating one deep key gives a section to each parent as well, as the expected text shows,
    // and the value with the empty name is written as "@".
    registry.open_or_create("Software\\Classes\\.szip")->set_string("", "Prog.Id");
    // Both the name and the data hold quotes, and the data a backslash, so the escaping is tried
    // on both sides of the "=".
    registry.open_or_create("Software\\Classes\\.szip")->set_string("Quote \"q\"", "C:\\a \"b\"");
    EXPECT_EQ(ok::testing::read_bytes(file),
              "Windows Registry Editor Version 5.00\r\n"
              "\r\n[HKEY_CURRENT_USER\\Software]\r\n"
              "\r\n[HKEY_CURRENT_USER\\Software\\Classes]\r\n"
              "\r\n[HKEY_CURRENT_USER\\Software\\Classes\\.szip]\r\n"
              "@=\"Prog.Id\"\r\n"
              "\"Quote \\\"q\\\"\"=\"C:\\\\a \\\"b\\\"\"\r\n");
    // Read back exactly, by a fresh store on the same file.
    const auto keys = FileRegistry(file).load();
    // Loaded keys are found by their lower-case path, whatever case they were created with.
    const auto& values = keys.at("software\\classes\\.szip").values;
    // ASSERT, since the next lines index into the list and entry 1 must exist.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1].first, "Quote \"q\"");
    EXPECT_EQ(values[1].second, "C:\\a \"b\"");
    // A file with this ending must not stay beside the finished one after a write.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST_F(FileStore, KeyNamesIgnoreLetterCaseAsOnWindows) {
    registry.open_or_create("Software\\Classes\\.SZIP")->set_string("Content Type", "a");
    // Differs from the line before in letter case alone, in key and value name, so it must
    // overwrite "a" with "b" and leave one value, not two.
    registry.open_or_create("software\\classes\\.szip")->set_string("content type", "b");
    EXPECT_TRUE(registry.key_exists("SOFTWARE\\CLASSES\\.Szip"));
    const auto keys = registry.load();
    ASSERT_EQ(keys.at("software\\classes\\.szip").values.size(), 1u);
    EXPECT_EQ(keys.at("software\\classes\\.szip").values[0].second, "b");
}

TEST_F(FileStore, DeletesOnlyKeysWithoutSubkeys) {
    registry.open_or_create("A\\B\\C");
    // Starts with the same letter as "A" but is no subkey of it, so it must neither block the
    // deletion of "A" nor go with it.
    registry.open_or_create("A-sibling");
    try {
        registry.delete_key("A");
        FAIL() << "a key with subkeys was deleted";
    } catch (const RegistryError& error) {
        EXPECT_EQ(error.code(), ERROR_CODE_ACCESS_DENIED);
        EXPECT_THAT(error.what(), HasSubstr("it has subkeys"));
    }
    // From the deepest key upwards, each one becomes free to delete once its child is gone. The
    // second try on the same key returns false instead of throwing.
    EXPECT_TRUE(registry.delete_key("A\\B\\C"));
    EXPECT_FALSE(registry.delete_key("A\\B\\C"));
    EXPECT_TRUE(registry.delete_key("A\\B"));
    EXPECT_TRUE(registry.delete_key("A"));
    EXPECT_TRUE(registry.key_exists("A-sibling"));
    EXPECT_FALSE(registry.key_exists("A"));
}

TEST_F(FileStore, MissingFileIsAnEmptyRegistry) {
    EXPECT_FALSE(registry.key_exists("Software"));
    EXPECT_FALSE(registry.delete_key("Software"));
    // Asking and deleting must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(file));
}

class DamagedFileStore : public FileStore, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedFileStore, IsReportedAndNeverReplaced) {
    ok::testing::write_bytes(file, GetParam());
    // Even a plain question throws: answering "no such key" would make a damaged file look like an
    // empty registry.
    EXPECT_THROW(registry.key_exists("Software"), RegistryError);
    try {
        registry.open_or_create("Software\\Classes")->set_string("", "x");
        FAIL() << "a damaged file was written over";
    } catch (const RegistryError& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot be read"));
    }
    // Compared byte for byte, because a write that started from an empty registry would wipe out
    // whatever could still be rescued by hand.
    EXPECT_EQ(ok::testing::read_bytes(file), GetParam());
}

// The rows break one rule each: no header, a value before any key, a root other than
// HKEY_CURRENT_USER, a value that is not a string, and a line whose three quotes do not pair up.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileStore,
    ::testing::Values(
        std::string("garbage\n"),
        std::string("Windows Registry Editor Version 5.00\n\"x\"=\"value before key\"\n"),
        std::string("Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\Software]\n"),
        std::string(
            "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"n\"=dword:00000001\n"),
        std::string("Windows Registry Editor Version "
                    "5.00\n[HKEY_CURRENT_USER\\A]\n\"unterminated=\"x\"\n")));

}  // namespace
}  // namespace ok::shell
