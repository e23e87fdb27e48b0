// The right-click verbs on Linux, as files in a user's folders.

#include "file_manager_entries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "context_menu.h"
#include "temp_folder.h"
#include "thunar_actions.h"

namespace ok::shell {
namespace {

namespace fs = std::filesystem;
using ok::testing::read_bytes;
using ok::testing::write_bytes;
using ::testing::HasSubstr;

// The space in the folder name is there on purpose: each format has to quote the program's path,
// or the command would break at "/opt/Ombrel".
const std::string EXE = "/opt/Ombrel Kastavel/OmbrelKastavel";

// Thunar's own format, as it saves a user's action.
const std::string USERS_UCA_XML =
    "<?xml version=\"1.0\" "
    "encoding=\"UTF-8\"?>\n<actions>\n<action>\n\t<icon>utilities-terminal</icon>\n"
    "\t<name>Open Terminal "
    "Here</name>\n\t<submenu></submenu>\n\t<unique-id>1700000000000000-1</unique-id>\n"
    "\t<command>exo-open --working-directory %f --launch TerminalEmulator</command>\n"
    "\t<description>Example for a custom "
    "action</description>\n\t<range></range>\n\t<patterns>*</patterns>\n"
    "\t<startup-notify/>\n\t<directories/>\n</action>\n</actions>\n";

// Keeps the data, config and system folders inside one temporary folder, so that the tests never
// reach the real user's file manager settings and a snapshot sees everything install writes.
class FileManagerEntries : public ::testing::Test {
  protected:
    UserFolders folders() const { return {temp / "data", temp / "config", {temp / "xdg"}}; }
    // Every file and folder below the test folder, with the contents of files.
    std::map<std::string, std::string> snapshot() const {
        // Maps each relative path to its contents. Folders are entries too, so an empty folder
        // left behind makes two snapshots differ just as a changed file does.
        std::map<std::string, std::string> tree;
        for (const auto& item : fs::recursive_directory_iterator(temp.path())) {
            const std::string name = item.path().lexically_relative(temp.path()).string();
            tree[name] = item.is_directory() ? "(folder)" : read_bytes(item.path());
        }
        return tree;
    }
    // The path Thunar reads a user's actions from, below the config folder that folders() gives.
    fs::path uca_xml() const { return temp / "config" / "Thunar" / "uca.xml"; }

    ok::testing::TempFolder temp;
};

TEST_F(FileManagerEntries, InstallWritesEveryEntryAndUninstallLeavesTheFoldersAsTheyWere) {
    // Both folders exist before the first snapshot, so the comparison at the end covers only what
    // install adds below them.
    fs::create_directories(temp / "data");
    fs::create_directories(temp / "config");
    const auto before = snapshot();
    EXPECT_FALSE(file_manager_entries_installed(folders()));

    install_file_manager_entries(folders(), EXE);
    EXPECT_TRUE(file_manager_entries_installed(folders()));
    const fs::path service_menu = temp / "data" / "kio" / "servicemenus" / "ombrelkastavel.desktop";
    struct stat info {};
    // ASSERT, because info holds nothing useful if stat failed.
    ASSERT_EQ(stat(service_menu.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR) << "KDE runs only executable service menus";
    // Double quotes hold the path with its space together, and %F, which stands for the whole list
    // of selected files, stays outside them, as the desktop entry format requires.
    EXPECT_THAT(read_bytes(service_menu),
                HasSubstr("Exec=\"/opt/Ombrel Kastavel/OmbrelKastavel\" --extract-here %F\n"));
    // Dolphin offers the one-file verbs from a menu of their own, for one file alone.
    const std::string one_file =
        read_bytes(service_menu.parent_path() / "ombrelkastavel-one-file.desktop");
    // The verbs are split over two files because the limit on the number of files applies to a
    // whole menu: open and contents take one file, the extracting verbs below take several.
    EXPECT_THAT(one_file, HasSubstr("\nActions=ombrelkastavel-open;ombrelkastavel-contents;\n"));
    EXPECT_THAT(one_file, HasSubstr("\nX-KDE-MaxNumberOfUrls=1\n"));
    EXPECT_THAT(read_bytes(service_menu),
                HasSubstr("\nActions=ombrelkastavel-extract-here;ombrelkastavel-extract-to;\n"));
    // The icon by its name, found in the user's icon theme.
    for (const int size : {16, 48, 256}) {
        // Gives the folder names of an icon theme, such as "48x48" for 48.
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        // Comparing the first eight bytes with the PNG signature tells a real image from an empty
        // or wrong file without fixing the picture itself.
        EXPECT_EQ(
            read_bytes(temp / "data" / "icons" / "hicolor" / folder / "apps" / "ombrelkastavel.png")
                .substr(0, 8),
            "\x89PNG\r\n\x1a\n");
    }
    // A name instead of a path lets the desktop pick the size that fits from the icons checked
    // above.
    EXPECT_THAT(read_bytes(service_menu), HasSubstr("\nIcon=ombrelkastavel\n"));
    EXPECT_THAT(read_bytes(temp / "data" / "nemo" / "actions" / "ombrelkastavel-open.nemo_action"),
                HasSubstr("\nIcon-Name=ombrelkastavel\n"));
    EXPECT_THAT(read_bytes(uca_xml()), HasSubstr("<icon>ombrelkastavel</icon>"));
    for (const char* verb : {"open", "extract-here", "extract-to"}) {
        EXPECT_TRUE(fs::exists(temp / "data" / "nemo" / "actions" /
                               ("ombrelkastavel-" + std::string(verb) + ".nemo_action")));
        EXPECT_TRUE(fs::exists(temp / "data" / "file-manager" / "actions" /
                               ("ombrelkastavel-" + std::string(verb) + ".desktop")));
    }
    // Thunar's command holds the path in single quotes, unlike the Exec line of the service menu.
    EXPECT_THAT(
        read_bytes(uca_xml()),
        HasSubstr("<command>'/opt/Ombrel Kastavel/OmbrelKastavel' --extract-to %F</command>"));
    EXPECT_TRUE(fs::exists(temp / "data" / "mime" / "packages" / "ombrelkastavel-szip.xml"));

    uninstall_file_manager_entries(folders());
    EXPECT_FALSE(file_manager_entries_installed(folders()));
    // Equal snapshots mean that the folders made for icons, actions and service menus are gone
    // too, not just the files.
    EXPECT_EQ(snapshot(), before);
}

// The actions in `text` but those an install of ours put there (told by
// their command), and how many of those there are.
std::vector<std::string> users_actions(const std::string& text) {
    std::vector<std::string> actions = actions_in(text);
    // Ours are told by a command that starts with the quoted EXE. An action of an earlier install
    // with another command is not recognized here and counts as the user's, so a test fails if
    // install leaves one behind.
    std::erase_if(actions, [](const std::string& action) {
        return action.find("<command>'" + EXE + "'") != std::string::npos;
    });
    return actions;
}

// With one action of the user's and a fresh install, this is 1 + VERBS.size() actions less 1.
std::size_t our_actions(const std::string& text) {
    return actions_in(text).size() - users_actions(text).size();
}

TEST_F(FileManagerEntries, TheUsersOwnThunarActionsKeepTheirMeaning) {
    // The user's file is in place before install, so ours have to be merged into it rather than
    // written as a new file.
    write_bytes(uca_xml(), USERS_UCA_XML);
    install_file_manager_entries(folders(), EXE);
    const std::string merged = read_bytes(uca_xml());
    EXPECT_EQ(users_actions(merged), actions_in(USERS_UCA_XML));
    EXPECT_THAT(merged, HasSubstr("<unique-id>ombrelkastavel-extract-here</unique-id>"));
    // Installing again replaces ours, duplicating nothing.
    install_file_manager_entries(folders(), EXE);
    // Byte equality is stronger than counting: a second install must not even add blank lines or
    // change the order.
    EXPECT_EQ(read_bytes(uca_xml()), merged);

    uninstall_file_manager_entries(folders());
    // Compares actions instead of bytes, so white space around them may differ after a round trip,
    // but not what they say or their order.
    EXPECT_EQ(actions_in(read_bytes(uca_xml())), actions_in(USERS_UCA_XML));
}

// Well-formed files that a merge of text rather than XML broke.
struct HostileUcaXml {
    const char* label;
    std::string file;
    std::string
        users_only;  // the file without an action of an earlier install; "" when it has none
};

void PrintTo(const HostileUcaXml& row, std::ostream* out) { *out << row.label; }

// Cuts from the first "<action>" up to the root's end tag. The search does not stop at
// "<actions>", where an "s" stands in place of the ">", and the piece keeps the line break after
// "</action>".
const std::string USERS_ACTION =
    USERS_UCA_XML.substr(USERS_UCA_XML.find("<action>"),
                         USERS_UCA_XML.find("</actions>") - USERS_UCA_XML.find("<action>"));
// Carries an id of ours but a command without EXE, so only the id tells install that it is to be
// replaced.
const std::string OUR_OLD_ACTION =
    "<action><icon>x</icon><name>Extract "
    "here</name><unique-id>ombrelkastavel-extract-here</unique-id>"
    "<command>old</command></action>";
const std::string XML_DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The traps are an id of ours quoted inside the user's CDATA and comment, end tags with a space
// before the ">", a second "</actions>" in a comment after the root, and a file without line
// breaks. In the first row nothing is ours, so nothing may be removed; where an old action of ours
// is present, users_only gives the same file without it.
const HostileUcaXml HOSTILE_UCA_XML[] = {
    {"our_id_in_a_users_cdata_and_comment",
     XML_DECLARATION +
         "<actions>\n<action>\n\t<name>Mine</name>\n\t<unique-id>1-2</unique-id>\n"
         "\t<!-- <unique-id>ombrelkastavel-open</unique-id> -->\n"
         "\t<command><![CDATA[echo "
         "'<unique-id>ombrelkastavel-x</unique-id>']]></command>\n</action>\n</actions>\n",
     ""},
    {"spaced_end_tag_before_ours",
     XML_DECLARATION + "<actions>\n" + USERS_ACTION +
         "<action>\n\t<name>Mine</name>\n\t<unique-id>1-3</unique-id>\n</action >\n" +
         OUR_OLD_ACTION + "\n</actions>\n",
     XML_DECLARATION + "<actions>\n" + USERS_ACTION +
         "<action>\n\t<name>Mine</name>\n\t<unique-id>1-3</unique-id>\n</action >\n" +
         "\n</actions>\n"},
    {"spaced_root_end_tag", XML_DECLARATION + "<actions>\n" + USERS_ACTION + "</actions >\n", ""},
    {"comment_after_the_root_with_an_end_tag",
     XML_DECLARATION + "<actions>\n" + USERS_ACTION + "</actions>\n<!-- backup: </actions> -->\n",
     ""},
    {"one_line_holding_ours",
     XML_DECLARATION + "<actions><action><name>Mine</name><unique-id>1-4</unique-id></action>" +
         OUR_OLD_ACTION + "</actions>",
     XML_DECLARATION +
         "<actions><action><name>Mine</name><unique-id>1-4</unique-id></action></actions>"},
};

// Takes the folders and helpers from the plain fixture and adds the rows through
// WithParamInterface, since TestWithParam would bring in a second Test base.
class HostileThunarFiles : public FileManagerEntries,
                           public ::testing::WithParamInterface<HostileUcaXml> {};

TEST_P(HostileThunarFiles, KeepTheUsersActionsAndStayWellFormed) {
    write_bytes(uca_xml(), GetParam().file);
    // An empty users_only means the file holds no action of ours, so the whole file serves as the
    // expectation.
    const std::vector<std::string> users =
        actions_in(GetParam().users_only.empty() ? GetParam().file : GetParam().users_only);
    // Without this, a row from which no action could be read would compare empty lists and pass.
    ASSERT_FALSE(users.empty());
    // The first round merges into the hostile file, the second into the result of the first; the
    // count of our actions must be VERBS.size() after both, not twice that.
    for (int round = 0; round < 2; ++round) {
        install_file_manager_entries(folders(), EXE);
        const std::string merged = read_bytes(uca_xml());
        // No value means no problem was found; the merged text is printed on failure because the
        // label alone would not show what broke.
        EXPECT_EQ(uca_xml_problem(merged), std::nullopt) << merged;
        EXPECT_EQ(users_actions(merged), users) << merged;
        EXPECT_EQ(our_actions(merged), VERBS.size()) << merged;
    }
    uninstall_file_manager_entries(folders());
    const std::string rest = read_bytes(uca_xml());
    EXPECT_EQ(uca_xml_problem(rest), std::nullopt) << rest;
    // An old action of ours that was in the file from the start is gone as well, as users was
    // taken from the text without it.
    EXPECT_EQ(actions_in(rest), users) << rest;
}

INSTANTIATE_TEST_SUITE_P(Table, HostileThunarFiles, ::testing::ValuesIn(HOSTILE_UCA_XML),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(FileManagerEntries, AThunarFileThatIsALinkIsWrittenThroughIt) {
    // Dotfiles kept elsewhere and linked in: the link stays, its file changes.
    const fs::path kept = temp / "dotfiles" / "uca.xml";
    write_bytes(kept, USERS_UCA_XML);
    // create_symlink makes no folders, so the link's parent has to exist first.
    fs::create_directories(uca_xml().parent_path());
    fs::create_symlink(kept, uca_xml());
    install_file_manager_entries(folders(), EXE);
    // Replacing the path by a new file would pass a check of the contents read through it, yet cut
    // the user's link; hence the link and its target are checked apart.
    EXPECT_TRUE(fs::is_symlink(uca_xml()));
    EXPECT_EQ(our_actions(read_bytes(kept)), VERBS.size());
    uninstall_file_manager_entries(folders());
    EXPECT_TRUE(fs::is_symlink(uca_xml()));
    EXPECT_EQ(actions_in(read_bytes(kept)), actions_in(USERS_UCA_XML));
    // A link to nothing is never replaced by a file.
    fs::remove(kept);
    EXPECT_THROW(install_file_manager_entries(folders(), EXE), FileManagerError);
    // is_symlink looks at the link itself; exists would follow it and report false here.
    EXPECT_TRUE(fs::is_symlink(uca_xml()));
}

TEST_F(FileManagerEntries, AUserWithoutThunarActionsKeepsTheSystemOnes) {
    // Thunar reads the system's file only while the user has none.
    write_bytes(temp / "xdg" / "Thunar" / "uca.xml", USERS_UCA_XML);
    install_file_manager_entries(folders(), EXE);
    // Once the user has a file, the system's is no longer read, so its actions must be carried
    // over or they would vanish from the menu.
    EXPECT_THAT(read_bytes(uca_xml()), HasSubstr("<name>Open Terminal Here</name>"));
    uninstall_file_manager_entries(folders());
    // A file left here would go on hiding the system's one, so removal takes both the file and the
    // folder made for it.
    EXPECT_FALSE(fs::exists(uca_xml()));
    EXPECT_FALSE(fs::exists(temp / "config" / "Thunar"));
}

TEST_F(FileManagerEntries, FailuresChangeNothing) {
    // One way for install to fail: prepare sets it up, and text is a part of the message it must
    // give.
    struct Failure {
        const char* label;
        std::function<void()> prepare;
        const char* text;
    };
    // The action element is never closed, so "</actions>" does not match the open tag.
    const std::string broken = "<?xml version=\"1.0\"?>\n<actions>\n<action>\n</actions>\n";
    for (const Failure& failure : {
             Failure{"uca.xml not well-formed", [&] { write_bytes(uca_xml(), broken); },
                     "is not well-formed XML (it breaks at line"},
             Failure{"unwritable folder",
                     [&] {
                         // A valid file here makes sure that the merge succeeds and the failure
                         // comes from the "mime" folder alone.
                         write_bytes(uca_xml(), USERS_UCA_XML);
                         // The last entry written: every one before it must be taken back.
                         write_bytes(temp / "data" / "mime", "a file where a folder must go");
                     },
                     "Cannot create the folder '"},
         }) {
        SCOPED_TRACE(failure.label);
        // Clears what the row before left; the file named "mime", for one, would make any later
        // install fail for the wrong reason.
        fs::remove_all(temp / "config");
        fs::remove_all(temp / "data");
        failure.prepare();
        // Taken after prepare, so the planted obstacles count as the state to come back to.
        const auto before = snapshot();
        try {
            install_file_manager_entries(folders(), EXE);
            // ADD_FAILURE goes on where FAIL would leave the test, so the snapshot is still
            // compared and the other row still runs.
            ADD_FAILURE() << "installed";
        } catch (const FileManagerError& error) {
            EXPECT_THAT(error.what(), HasSubstr(failure.text));
        }
        EXPECT_EQ(snapshot(), before);
    }
    // Removal never touches a uca.xml it cannot read either.
    fs::remove_all(temp / "data");
    write_bytes(uca_xml(), broken);
    // Uninstall reads the same file to find our actions; with a file it cannot parse it must throw
    // rather than guess.
    EXPECT_THROW(uninstall_file_manager_entries(folders()), FileManagerError);
    EXPECT_EQ(read_bytes(uca_xml()), broken);
}

TEST_F(FileManagerEntries, FoldersComeFromTheXdgVariablesWithTheirDefaults) {
    // Sets the given variables, reads the folders and puts the old values back, so the other tests
    // of the process see their environment unchanged. A null value means unset, which differs from
    // an empty string.
    const auto with = [](std::map<std::string, const char*> variables) {
        std::map<std::string, std::string> saved;
        for (const auto& [name, value] : variables) {
            // Copied into a string, since the pointer from getenv may go stale once setenv changes
            // the variable.
            if (const char* old = std::getenv(name.c_str())) saved[name] = old;
            if (value)
                setenv(name.c_str(), value, 1);
            else
                unsetenv(name.c_str());
        }
        UserFolders folders = UserFolders::of_current_user();
        for (const auto& [name, value] : variables) {
            // No saved value means the variable was not set before, so it is removed instead of
            // being left with the test's value.
            if (saved.contains(name))
                setenv(name.c_str(), saved[name].c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        return folders;
    };
    // An empty XDG_CONFIG_HOME counts as unset, like the two null ones, so each folder falls back
    // to its default, below HOME or at /etc/xdg.
    const UserFolders defaults = with({{"HOME", "/home/u"},
                                       {"XDG_DATA_HOME", nullptr},
                                       {"XDG_CONFIG_HOME", ""},
                                       {"XDG_CONFIG_DIRS", nullptr}});
    EXPECT_EQ(defaults.data_home, fs::path("/home/u/.local/share"));
    EXPECT_EQ(defaults.config_home, fs::path("/home/u/.config"));
    EXPECT_EQ(defaults.config_dirs, std::vector<fs::path>{"/etc/xdg"});
    // A relative path is not valid in these variables, so "relative/ignored" gives the default
    // below HOME, not a folder that depends on where the program was started.
    const UserFolders set = with({{"HOME", "/home/u"},
                                  {"XDG_DATA_HOME", "/d"},
                                  {"XDG_CONFIG_HOME", "relative/ignored"},
                                  {"XDG_CONFIG_DIRS", "/a:/b"}});
    EXPECT_EQ(set.data_home, fs::path("/d"));
    EXPECT_EQ(set.config_home, fs::path("/home/u/.config"));
    // Split at the colon with the order kept, as the earlier folder has precedence.
    EXPECT_EQ(set.config_dirs, (std::vector<fs::path>{"/a", "/b"}));
}

}  // namespace
}  // namespace ok::shell
