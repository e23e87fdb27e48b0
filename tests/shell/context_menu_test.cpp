/*
 * Runs install and uninstall of the Explorer verbs against a registry that belongs to the test,
 * then looks at what the registry holds. The fixture builds a store through the factory of its
 * parameter, hands its registry to the code under test inside a ContextMenuEnvironment, and reads
 * the result back through the store's own value, exists and dump. Printed text and change
 * notifications go to members of the fixture, where they add up over the calls of one test. The
 * parameterized tests run on the file store and, on Windows, on the win32 one too, so both must
 * behave alike.
 */
#include "context_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "registry_under_test.h"

namespace ok::shell {
namespace {

using ::testing::HasSubstr;

// Expected commands and icon paths are built from this path; the program need not exist, since the
// tests compare only the text written.
const std::string EXE = "C:\\Tools\\OmbrelKastavel.exe";
const std::string SFA = "Software\\Classes\\SystemFileAssociations";

using Factory = std::function<std::unique_ptr<testing::RegistryUnderTest>()>;

// Holds a factory rather than a registry, so that each test starts from a store of its own and
// sees nothing an earlier test wrote.
struct RegistryKind {
    const char* name;
    Factory make;
};

void PrintTo(const RegistryKind& kind, std::ostream* out) { *out << kind.name; }

class ContextMenu : public ::testing::TestWithParam<RegistryKind> {
  protected:
    void SetUp() override { _under_test = GetParam().make(); }

    // Each call gives a new environment over the same registry, counter and stream, so an install
    // followed by an uninstall leaves both texts in output and a count of 2. The callback captures
    // the fixture, so an environment must not outlive the test.
    ContextMenuEnvironment environment() {
        return {registry(), EXE, [this] { ++notifications; }, output};
    }
    // The side handed to the code under test, and also used to plant foreign keys; expectations
    // mostly read through store() instead.
    Registry& registry() { return _under_test->registry(); }
    testing::RegistryUnderTest& store() { return *_under_test; }

    int notifications = 0;
    std::ostringstream output;

  private:
    // Owns the registry that registry() returns by reference; it is empty until SetUp has run, so
    // neither accessor may be used before that.
    std::unique_ptr<testing::RegistryUnderTest> _under_test;
};

TEST_P(ContextMenu, InstallWritesTheFileTypeAndTheVerbsOfEveryFormat) {
    // Checked first so that the true after install can only come from the install.
    EXPECT_FALSE(is_installed(registry()));
    install(environment());
    EXPECT_TRUE(is_installed(registry()));
    EXPECT_EQ(output.str(), "[OmbrelKastavel] Context menu + .szip icon installed.\n");
    EXPECT_EQ(notifications, 1);

    // The empty value name is the default value of a key: here it ties the extension to the file
    // type whose icon and open command are checked next.
    EXPECT_EQ(store().value("Software\\Classes\\.szip", ""), "OmbrelKastavel.szipfile");
    EXPECT_EQ(store().value("Software\\Classes\\.szip", "Content Type"), "application/x-szip");
    EXPECT_EQ(store().value("Software\\Classes\\OmbrelKastavel.szipfile", ""), "SZIP Archive");
    EXPECT_EQ(store().value("Software\\Classes\\OmbrelKastavel.szipfile\\DefaultIcon", ""),
              EXE + ",0");
    // The quotes around %1 keep a file path with spaces together as one argument.
    EXPECT_EQ(store().value("Software\\Classes\\OmbrelKastavel.szipfile\\shell\\open\\command", ""),
              "\"C:\\Tools\\OmbrelKastavel.exe\" \"%1\"");

    // Every format of the table, by the last suffix Explorer knows it by.
    const std::vector<std::string> extensions = verb_extensions();
    // Contains lets the table grow: a new format passes here, while losing one of these suffixes
    // fails.
    for (const char* expected :
         {".szip", ".zip", ".7z", ".rar", ".tar", ".gz", ".tgz", ".bz2", ".xz", ".zst", ".iso",
          ".cab", ".lzh", ".lha", ".cpio", ".xar", ".z", ".001"})
        EXPECT_THAT(extensions, ::testing::Contains(expected));
    // Walks each extension with each verb, so a key such as "...\.7z\shell\OmbrelKastavel.open"
    // must carry label, icon, command and selection model.
    for (const std::string& extension : extensions) {
        for (const Verb& verb : VERBS) {
            const std::string key = SFA + "\\" + extension + "\\shell\\" + verb.key;
            // Names the key in a failure message; without it, a mismatch in the loop would not
            // tell which extension and verb it belongs to.
            SCOPED_TRACE(key);
            EXPECT_EQ(store().value(key, ""), verb_label(verb));
            EXPECT_EQ(store().value(key, "Icon"), EXE + ",0");
            EXPECT_EQ(store().value(key + "\\command", ""), verb_command(EXE, verb));
            EXPECT_EQ(store().value(key, "MultiSelectModel"), multi_select_model(verb));
        }
    }
    // From here on the expected values are literals. The loop takes its own from verb_label,
    // verb_command and multi_select_model, so an error inside those functions would go unnoticed
    // there if install uses them too.
    EXPECT_EQ(store().value(SFA + "\\.7z\\shell\\OmbrelKastavel.extract_here", "MultiSelectModel"),
              "Player");
    EXPECT_EQ(store().value(SFA + "\\.7z\\shell\\OmbrelKastavel.open", "MultiSelectModel"),
              "Single");
    EXPECT_EQ(store().value(SFA + "\\.iso\\shell\\OmbrelKastavel.contents", "MultiSelectModel"),
              "Single");
    EXPECT_EQ(store().value(SFA + "\\.iso\\shell\\OmbrelKastavel.contents\\command", ""),
              "\"C:\\Tools\\OmbrelKastavel.exe\" --contents \"%1\"");
    EXPECT_EQ(store().value(SFA + "\\.rar\\shell\\OmbrelKastavel.extract_to\\command", ""),
              "\"C:\\Tools\\OmbrelKastavel.exe\" --extract-to \"%1\"");
    EXPECT_EQ(store().value(SFA + "\\.zip\\shell\\OmbrelKastavel.open", ""),
              "Open with OmbrelKastavel");
    // Opening is the verb without an option: the program gets the file path alone.
    EXPECT_EQ(store().value(SFA + "\\.zip\\shell\\OmbrelKastavel.open\\command", ""),
              "\"C:\\Tools\\OmbrelKastavel.exe\" \"%1\"");
    // Nothing hangs below the extension keys themselves, and ".zip" is untouched.
    EXPECT_FALSE(store().exists("Software\\Classes\\.szip\\shell"));
    EXPECT_FALSE(store().exists("Software\\Classes\\.zip"));
}

TEST_P(ContextMenu, InstallingTwiceLeavesWhatOnceDoes) {
    install(environment());
    // The dump is compared whole, so a duplicated value or a stray key from the second install
    // would show.
    const std::string once = store().dump();
    install(environment());
    EXPECT_EQ(store().dump(), once);
}

TEST_P(ContextMenu, UninstallRemovesOursAndLeavesOthers) {
    // Another program's file type and verb are planted before install, on an extension that
    // install also writes to, to see that neither step touches them.
    registry().open_or_create("Software\\Classes\\.zip")->set_string("", "Other.zipfile");
    registry().open_or_create(SFA + "\\.zip\\shell\\Other.verb")->set_string("", "Other verb");
    install(environment());
    uninstall(environment());
    EXPECT_FALSE(is_installed(registry()));
    // A substring, because output still starts with the line that install printed.
    EXPECT_THAT(output.str(), HasSubstr("[OmbrelKastavel] Context menu and .szip icon removed.\n"));
    // One from install and one from uninstall.
    EXPECT_EQ(notifications, 2);
    EXPECT_FALSE(store().exists("Software\\Classes\\OmbrelKastavel.szipfile"));
    EXPECT_FALSE(store().exists("Software\\Classes\\.szip"));
    EXPECT_FALSE(store().exists(SFA + "\\.szip"));
    EXPECT_FALSE(store().exists(SFA + "\\.rar\\shell\\OmbrelKastavel.extract_here"));
    EXPECT_EQ(store().value("Software\\Classes\\.zip", ""), "Other.zipfile");
    EXPECT_EQ(store().value(SFA + "\\.zip\\shell\\Other.verb", ""), "Other verb");
    // The keys install made for an extension go with our verbs; nothing of ours is left.
    EXPECT_FALSE(store().exists(SFA + "\\.tgz"));
    EXPECT_FALSE(store().exists(SFA + "\\.rar"));
    // The shell key has to stay, since Other.verb still lives below it; for .tgz and .rar, where
    // nothing foreign was planted, the whole extension key goes.
    EXPECT_TRUE(store().exists(SFA + "\\.zip\\shell"));
}

// Keys that are already missing are no error: the same text and one notification come as after a
// real removal.
TEST_P(ContextMenu, UninstallWithNothingRegisteredCompletes) {
    uninstall(environment());
    EXPECT_EQ(output.str(), "[OmbrelKastavel] Context menu and .szip icon removed.\n");
    EXPECT_EQ(notifications, 1);
}

TEST_P(ContextMenu, ForeignSubkeyStopsUninstallWithThePlatformsText) {
    install(environment());
    // Such a subkey can be put there by another program. A key with subkeys cannot be deleted, so
    // uninstall has to fail at ".szip" instead of taking foreign data with it.
    registry().open_or_create("Software\\Classes\\.szip\\OpenWithProgids");
    // Drops the line install printed, so that the empty output expected below speaks for uninstall
    // alone.
    output.str("");
    try {
        uninstall(environment());
        // Reached only when no exception came; FAIL records the failure and leaves the test.
        FAIL() << "uninstall went through a key with a subkey";
    } catch (const RegistryError& error) {
        EXPECT_EQ(error.code(), ERROR_CODE_ACCESS_DENIED);
        EXPECT_THAT(error.what(), HasSubstr(".szip"));
    }
    EXPECT_EQ(output.str(), "");
    EXPECT_EQ(notifications, 1);  // the install's only
    // It stopped there: the verbs are gone, the ".szip" key and its subkey stay.
    EXPECT_FALSE(is_installed(registry()));
    EXPECT_TRUE(store().exists("Software\\Classes\\.szip\\OpenWithProgids"));
}

// The win32 kind is added only where its class can be compiled; the file store runs on every
// platform.
std::vector<RegistryKind> registry_kinds() {
    std::vector<RegistryKind> kinds = {
        {"file_store", [] { return std::make_unique<testing::FileRegistryUnderTest>(); }},
    };
#ifdef _WIN32
    kinds.push_back({"win32", [] { return std::make_unique<testing::WinRegistryUnderTest>(); }});
#endif
    return kinds;
}

// The kind's name becomes the end of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Registries, ContextMenu, ::testing::ValuesIn(registry_kinds()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ContextMenuFileStore, AFailingStoreStopsInstallBeforeAnyReport) {
    testing::FileRegistryUnderTest store;
    // Contents the file registry cannot parse make it fail at its first use of the file.
    ok::testing::write_bytes(store.file_registry().file(), "not a registry file\n");
    int notifications = 0;
    std::ostringstream output;
    EXPECT_THROW(install({store.registry(), EXE, [&] { ++notifications; }, output}), RegistryError);
    // The unreadable file must stay byte for byte, and neither the notification nor the success
    // text may come, since nothing was installed.
    EXPECT_EQ(ok::testing::read_bytes(store.file_registry().file()), "not a registry file\n");
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(output.str(), "");
}

// The tests below rely on the order of VERBS: entry 0 opens, without an option, and entry 1
// extracts here.
TEST(ContextMenuCommands, QuoteTheProgramAndTheFile) {
    EXPECT_EQ(verb_command("/opt/ok/OmbrelKastavel", VERBS[1]),
              "\"/opt/ok/OmbrelKastavel\" --extract-here \"%1\"");
    EXPECT_EQ(verb_command("/opt/ok/OmbrelKastavel", VERBS[0]),
              "\"/opt/ok/OmbrelKastavel\" \"%1\"");
    EXPECT_EQ(_icon_path("C:\\x.exe"), "C:\\x.exe,0");
    // The verbs start the main program, also when the manager tool installs them.
#ifdef _WIN32
    const std::string program = "\\OmbrelKastavel.exe";
#else
    const std::string program = "/OmbrelKastavel";
#endif
    // Only the end is compared, because the folder depends on where the tests were built.
    EXPECT_THAT(_exe_path(), ::testing::EndsWith(program));
}

}  // namespace
}  // namespace ok::shell
