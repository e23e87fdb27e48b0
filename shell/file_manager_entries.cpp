#include "file_manager_entries.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "command_quoting.h"
#include "common/words.h"
#include "context_menu.h"
#include "file_change_set.h"
#include "formats/formats.h"
#include "formats/part_names.h"
#include "program_identity.h"
#include "theme_icons.h"
#include "thunar_actions.h"

extern char** environ;

namespace fs = std::filesystem;

namespace ok::shell {
namespace {

// The verbs as file managers show them: an id of ours and the verb.
struct LinuxVerb {
    const char* id;
    const Verb& verb;

    const char* path_code() const { return verb.many_files ? " %F" : " %f"; }
};
const std::array<LinuxVerb, 4> LINUX_VERBS = {{
    {"ombrelkastavel-open", VERBS[0]},
    {"ombrelkastavel-extract-here", VERBS[1]},
    {"ombrelkastavel-extract-to", VERBS[2]},
    {"ombrelkastavel-contents", VERBS[3]},
}};

// "Name=…" with the verb's label in English, then a "Name[de]=…" line for
// each language the program speaks: a desktop entry speaks the language
// the desktop has when it shows it.
std::string label_lines(const std::string& key, const Verb& verb) {
    std::string lines = key + "=" + key_file_value(fill_in(verb.label, APP_DISPLAY)) + "\n";
    for (const auto& [language, label] : verb_labels(verb))
        lines += key + "[" + language + "]=" + key_file_value(label) + "\n";
    return lines;
}

// Every type of the format table, as shared-mime-info names them, each
// followed by ";".
std::string mime_types() {
    std::string list;
    for (const std::string_view type : all_mime_types()) list += std::string(type) + ";";
    return list;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return result;
}

// Thunar matches names, not types: every extension of the table in either
// letter case, and the first parts of split sets, which have no type.
std::string thunar_patterns() {
    std::string list;
    for (const std::string_view extension : all_extensions())
        list += "*" + std::string(extension) + ";*" + upper(extension) + ";";
    for (const std::string& pattern : first_part_patterns()) list += pattern + ";";
    list.pop_back();
    return list;
}

// Everything we write, relative to the user's folders.
struct Places {
    fs::path service_menu;           // Dolphin: the verbs for any number of files
    fs::path one_file_service_menu;  // Dolphin: the verbs for one file alone
    fs::path uca_xml;                // Thunar
    fs::path nemo_actions;
    fs::path fma_actions;  // Caja, PCManFM (FileManager-Actions)
    fs::path mime_packages;
    fs::path icon_theme;  // the user's hicolor theme

    fs::path theme_icon(int size) const {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        return icon_theme / folder / "apps" / (std::string(THEME_ICON_NAME) + ".png");
    }
};

Places places(const UserFolders& folders) {
    const fs::path service_menus = folders.data_home / "kio" / "servicemenus";
    return {service_menus / "ombrelkastavel.desktop",
            service_menus / "ombrelkastavel-one-file.desktop",
            folders.config_home / "Thunar" / "uca.xml",
            folders.data_home / "nemo" / "actions",
            folders.data_home / "file-manager" / "actions",
            folders.data_home / "mime" / "packages",
            folders.data_home / "icons" / "hicolor"};
}

// The program's arguments before the file, as one string.
std::string arguments(const Verb& verb) {
    return verb.extra_argument.empty() ? "" : " " + verb.extra_argument;
}

// Every entry names the icon as the theme knows it (theme_icons.h).
const std::string ICON = THEME_ICON_NAME;

// Dolphin: a service menu for the verbs of any number of files and one for
// those of one file alone, which Dolphin leaves out of a selection of more
// (it offers a menu's actions whatever the number, and starts one program
// per file for %f). The Exec lines are read by freedesktop.org's desktop
// entry rules (%f is the file, %F every file, one argument each).
std::string service_menu(const std::string& exe, bool many_files) {
    std::string text =
        "[Desktop Entry]\n"
        "Type=Service\n"
        "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
        "MimeType=" +
        mime_types() +
        "\n"
        "Actions=";
    for (const LinuxVerb& verb : LINUX_VERBS)
        if (verb.verb.many_files == many_files) text += std::string(verb.id) + ";";
    text += "\nX-KDE-Priority=TopLevel\n";
    if (!many_files) text += "X-KDE-MinNumberOfUrls=1\nX-KDE-MaxNumberOfUrls=1\n";
    for (const LinuxVerb& verb : LINUX_VERBS) {
        if (verb.verb.many_files != many_files) continue;
        text += "\n[Desktop Action " + std::string(verb.id) + "]\n" +
                label_lines("Name", verb.verb) + "Icon=" + ICON +
                "\n"
                "Exec=" +
                key_file_value(desktop_exec_quoted(exe) + arguments(verb.verb) + verb.path_code()) +
                "\n";
    }
    return text;
}

// Nemo puts the path where %F stands, in the quotes Quote= names, and splits
// the line as a shell would; a path holding that quote would break it, so
// the file goes as its URI (%U), which has no quotes, blanks or "$" left.
// (%U is every selected file's URI, each quoted.)
std::string nemo_action(const std::string& exe, const LinuxVerb& verb) {
    return "[Nemo Action]\n"
           "Active=true\n" +
           label_lines("Name", verb.verb) + label_lines("Comment", verb.verb) +
           "Exec=" + key_file_value(shell_quoted(exe) + arguments(verb.verb) + " %U") +
           "\n"
           "Quote=double\n"
           "Icon-Name=" +
           ICON +
           "\n"
           "Selection=" +
           std::string(verb.verb.many_files ? "notnone" : "s") +
           "\n"
           "Mimetypes=" +
           mime_types() + "\n";
}

// FileManager-Actions (Caja, PCManFM): %f is the path, %F every path, each
// shell-quoted, and the line is split as a shell would.
std::string fma_action(const std::string& exe, const LinuxVerb& verb) {
    return "[Desktop Entry]\n"
           "Type=Action\n" +
           label_lines("Name", verb.verb) + label_lines("Tooltip", verb.verb) + "Icon=" + ICON +
           "\n"
           "Profiles=main;\n"
           "\n[X-Action-Profile main]\n" +
           label_lines("Name", verb.verb) + "MimeTypes=" + mime_types() +
           "\n"
           "SelectionCount=" +
           std::string(verb.verb.many_files ? ">0" : "=1") +
           "\n"
           "Exec=" +
           key_file_value(without_field_codes(shell_quoted(exe)) + arguments(verb.verb) +
                          verb.path_code()) +
           "\n";
}

// Thunar runs the command with /bin/sh -c, %f (or each file of %F)
// shell-quoted; a command with %F shows for any number of files.
std::vector<ThunarAction> thunar_actions(const std::string& exe) {
    std::vector<ThunarAction> actions;
    for (const LinuxVerb& verb : LINUX_VERBS) {
        actions.push_back(
            {verb.id, fill_in(verb.verb.label, APP_DISPLAY), verb_labels(verb.verb),
             without_field_codes(shell_quoted(exe)) + arguments(verb.verb) + verb.path_code(), ICON,
             thunar_patterns(), verb.verb.many_files ? "" : "1-1"});
    }
    return actions;
}

// The .szip file type, for a user without the Debian package (which
// installs the same type system-wide).
constexpr const char* SZIP_MIME_TYPE =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-szip\">\n"
    "    <comment>SZIP Archive</comment>\n"
    "    <generic-icon name=\"package-x-generic\"/>\n"
    "    <glob pattern=\"*.szip\"/>\n"
    "    <magic priority=\"50\">\n"
    "      <match type=\"string\" offset=\"0\" value=\"SZIP\"/>\n"
    "    </magic>\n"
    "  </mime-type>\n"
    "</mime-info>\n";
constexpr const char* SZIP_MIME_FILE = "ombrelkastavel-szip.xml";

std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The uca.xml a user without one of their own sees: the first one in the
// system's folders (Thunar ships "Open Terminal Here" there), else an empty one.
std::string thunar_default(const UserFolders& folders) {
    for (const fs::path& folder : folders.config_dirs)
        if (std::optional<std::string> text = read_file(folder / "Thunar" / "uca.xml");
            text && !uca_xml_problem(*text))
            return *text;
    return std::string(EMPTY_UCA_XML);
}

// The user's uca.xml, checked; never touched when it cannot be read as XML.
std::optional<std::string> users_uca_xml(const fs::path& path) {
    std::optional<std::string> text = read_file(path);
    if (!text) {
        if (fs::exists(path))
            throw FileManagerError(fill_in(OK_WORDS("Shell", "Cannot read '%1'."), path.string()));
        return std::nullopt;
    }
    if (const std::optional<std::string> problem = uca_xml_problem(*text)) {
        //: %1 is the file's path, %2 where it breaks.
        throw FileManagerError(fill_in(OK_WORDS("Shell",
                                                "'%1' is not well-formed XML (%2), so it "
                                                "was left as it is and nothing was "
                                                "changed."),
                                       path.string(), *problem));
    }
    return text;
}

// Where uca.xml is written: the file itself, or, when it is a link (a
// user's dotfiles kept elsewhere), the file the link leads to, so that the
// link stays as the user made it.
fs::path uca_xml_to_write(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::canonical(path, error);
    if (error) {
        throw FileManagerError(fill_in(OK_WORDS("Shell",
                                                "'%1' is a link to a file that is not "
                                                "there, so it was left as it is and "
                                                "nothing was changed."),
                                       path.string()));
    }
    return target;
}

// An edit of uca.xml, its failure told with the file's name.
template <typename Edit>
auto edited_uca_xml(const fs::path& path, Edit edit) {
    try {
        return edit();
    } catch (const ThunarActionsError& error) {
        throw FileManagerError(fill_in(OK_WORDS("Shell",
                                                "Cannot change '%1': %2; it was left as "
                                                "it is and nothing was changed."),
                                       path.string(), error.what()));
    }
}

// Runs `tool` with `argument` and waits for it, saying nothing; a system
// without the tool does without what it would do.
void run_quietly(const std::string& tool, const std::vector<std::string>& options,
                 const fs::path& argument) {
    std::vector<std::string> words{tool};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(argument.string());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawnp(&child, tool.c_str(), &quiet, nullptr, arguments.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&quiet);
}

// Rebuilds the per-user MIME database after our type came or went.
void update_mime_database(const fs::path& mime_folder) {
    run_quietly("update-mime-database", {}, mime_folder);
}

// GTK trusts an icon theme's cache over its folders while the cache is
// there: one the user has is made again, none is made where there was none.
void update_icon_cache(const fs::path& theme) {
    std::error_code error;
    if (fs::exists(theme / "icon-theme.cache", error))
        run_quietly("gtk-update-icon-cache", {"-q", "-f", "-t"}, theme);
}

// A per-user MIME database with no package left in it holds nothing of
// anyone's: it goes whole.
void remove_empty_mime_database(const fs::path& mime_folder) {
    std::error_code error;
    if (fs::is_directory(mime_folder / "packages") &&
        !fs::is_empty(mime_folder / "packages", error))
        return;
    fs::remove_all(mime_folder, error);
}

}  // namespace

UserFolders UserFolders::of_current_user() {
    const auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    const fs::path home = variable("HOME");
    UserFolders folders;
    // XDG base directory rules: relative paths are ignored.
    const fs::path data = variable("XDG_DATA_HOME");
    folders.data_home = data.is_absolute() ? data : home / ".local" / "share";
    const fs::path config = variable("XDG_CONFIG_HOME");
    folders.config_home = config.is_absolute() ? config : home / ".config";
    std::string dirs = variable("XDG_CONFIG_DIRS");
    if (dirs.empty()) dirs = "/etc/xdg";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path dir = dirs.substr(start, end - start);
        if (dir.is_absolute()) folders.config_dirs.push_back(dir);
        start = end + 1;
    }
    return folders;
}

void install_file_manager_entries(const UserFolders& folders, const std::string& exe) {
    const Places at = places(folders);
    const std::optional<std::string> uca = users_uca_xml(at.uca_xml);

    FileChangeSet change;
    // Current KDE runs a service menu only when it is executable.
    change.write(at.service_menu, service_menu(exe, true), true);
    change.write(at.one_file_service_menu, service_menu(exe, false), true);
    change.write(uca_xml_to_write(at.uca_xml), edited_uca_xml(at.uca_xml, [&] {
                     return with_our_actions(uca ? *uca : thunar_default(folders),
                                             thunar_actions(exe));
                 }));
    for (const LinuxVerb& verb : LINUX_VERBS) {
        change.write(at.nemo_actions / (std::string(verb.id) + ".nemo_action"),
                     nemo_action(exe, verb));
        change.write(at.fma_actions / (std::string(verb.id) + ".desktop"), fma_action(exe, verb));
    }
    change.write(at.mime_packages / SZIP_MIME_FILE, SZIP_MIME_TYPE);
    for (const ThemeIcon& icon : theme_icons())
        change.write(at.theme_icon(icon.size), std::string(icon.png));
    change.apply();
    update_mime_database(at.mime_packages.parent_path());
    update_icon_cache(at.icon_theme);
}

void uninstall_file_manager_entries(const UserFolders& folders) {
    const Places at = places(folders);
    FileChangeSet change;
    if (const std::optional<std::string> uca = users_uca_xml(at.uca_xml)) {
        const std::string rest =
            edited_uca_xml(at.uca_xml, [&] { return without_our_actions(*uca); });
        const fs::path place = uca_xml_to_write(at.uca_xml);
        // Nothing of the user's left: the user had no file of their own
        // (unless it is a link the user keeps).
        const bool nothing_of_the_users = edited_uca_xml(at.uca_xml, [&] {
            return rest == without_our_actions(thunar_default(folders)) ||
                   rest == without_our_actions(EMPTY_UCA_XML);
        });
        if (nothing_of_the_users && place == at.uca_xml) {
            change.remove(at.uca_xml);
        } else if (actions_in(rest).size() != actions_in(*uca).size()) {
            change.write(place, rest);
        }
    }
    change.remove(at.service_menu);
    change.remove(at.one_file_service_menu);
    for (const LinuxVerb& verb : LINUX_VERBS) {
        change.remove(at.nemo_actions / (std::string(verb.id) + ".nemo_action"));
        change.remove(at.fma_actions / (std::string(verb.id) + ".desktop"));
    }
    change.remove(at.mime_packages / SZIP_MIME_FILE);
    for (const ThemeIcon& icon : theme_icons()) {
        change.remove(at.theme_icon(icon.size));
        change.prune(at.theme_icon(icon.size).parent_path(), folders.data_home);
    }
    change.prune(at.service_menu.parent_path(), folders.data_home);
    change.prune(at.uca_xml.parent_path(), folders.config_home);
    change.prune(at.nemo_actions, folders.data_home);
    change.prune(at.fma_actions, folders.data_home);
    change.apply();
    const fs::path mime_folder = at.mime_packages.parent_path();
    if (fs::exists(mime_folder)) {
        update_mime_database(mime_folder);
        remove_empty_mime_database(mime_folder);
    }
    update_icon_cache(at.icon_theme);
}

bool file_manager_entries_installed(const UserFolders& folders) {
    std::error_code error;
    return fs::is_regular_file(places(folders).service_menu, error);
}

}  // namespace ok::shell
