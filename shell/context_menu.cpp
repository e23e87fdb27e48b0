/*
 * Puts the verbs of VERBS into the context menus and takes them out again. On Windows the
 * parameterless functions open the current user's registry and hand it to the overloads that do
 * the work on registry keys; install and uninstall then notify the shell and print one line.
 * Elsewhere the parameterless functions pass the user's folders to the file manager entries
 * instead. Installing and removing build their key paths from the same constants and verb keys, so
 * changing one of those leaves the keys of an earlier install behind.
 */
#include "context_menu.h"

#include <iostream>

#include "executable_path.h"
#include "formats/formats.h"
#ifndef _WIN32
#include "file_manager_entries.h"
#endif
#include "shell_notification.h"

namespace ok::shell {
namespace {

// For ".zip" and the second verb this gives
// Software\Classes\SystemFileAssociations\.zip\shell\OmbrelKastavel.extract_here.
std::string verb_key(const std::string& extension, const Verb& verb) {
    return std::string(VERB_ROOT) + "\\" + extension + "\\shell\\" + verb.key;
}

std::string classes(const std::string& below) { return std::string(EXT_ROOT) + "\\" + below; }

constexpr const char* INSTALLED_LINE = "[OmbrelKastavel] Context menu + .szip icon installed.";
constexpr const char* REMOVED_LINE = "[OmbrelKastavel] Context menu and .szip icon removed.";

#ifdef _WIN32
// The result keeps a reference to the registry, so the caller must hold the registry for as long
// as the environment is in use.
ContextMenuEnvironment current_user_environment(Registry& registry) {
    return {registry, _exe_path(), notify_associations_changed, std::cout};
}
#endif

}  // namespace

std::string verb_label(const Verb& verb) {
    // The label is looked up with "%1" still in it, as it was marked for translation; the
    // program's name goes in afterwards.
    return fill_in(translated("Shell", verb.label), APP_DISPLAY);
}

std::vector<std::pair<std::string, std::string>> verb_labels(const Verb& verb) {
    std::vector<std::pair<std::string, std::string>> labels =
        in_every_language("Shell", verb.label);
    for (auto& [language, label] : labels) label = fill_in(label, APP_DISPLAY);
    return labels;
}

std::vector<std::string> verb_extensions() {
    std::vector<std::string> extensions;
    for (const std::string_view suffix : last_suffixes()) extensions.emplace_back(suffix);
    return extensions;
}

std::string _exe_path() { return program_beside_running_executable(APP_NAME); }

std::string _icon_path(const std::string& exe) { return exe + ",0"; }

// The program and the file are quoted because their paths may hold blanks. The extra argument is
// not, so a blank in it would split it in two: "C:\My Apps\x.exe" --extract-to "%1".
std::string verb_command(const std::string& exe, const Verb& verb) {
    std::string command = "\"" + exe + "\" ";
    if (!verb.extra_argument.empty()) command += verb.extra_argument + " ";
    return command + "\"%1\"";
}

std::unique_ptr<RegistryKey> _open_or_create(Registry& registry, const std::string& path) {
    return registry.open_or_create(path);
}

std::string multi_select_model(const Verb& verb) {
    // Explorer hides a verb without this past 15 selected files, and starts
    // one process per file: the extractions take up to 100 (the program
    // gathers them into one window); the window verbs show for one file alone.
    return verb.many_files ? "Player" : "Single";
}

void install(const ContextMenuEnvironment& environment) {
    Registry& registry = environment.registry;
    const std::string& exe = environment.exe;
    const std::string ico = _icon_path(exe);
    {
        const auto key = _open_or_create(registry, classes(".szip"));
        // The value with the empty name ties the extension to PROG_ID, whose own keys below carry
        // the type's name, icon and open command.
        key->set_string("", PROG_ID);
        key->set_string("Content Type", "application/x-szip");
    }
    _open_or_create(registry, classes(PROG_ID))->set_string("", "SZIP Archive");
    _open_or_create(registry, classes(PROG_ID) + "\\DefaultIcon")->set_string("", ico);
    // Opening a .szip file runs this, the same line verb_command gives for a verb without an extra
    // argument.
    _open_or_create(registry, classes(PROG_ID) + "\\shell\\open\\command")
        ->set_string("", "\"" + exe + "\" \"%1\"");
    for (const std::string& extension : verb_extensions()) {
        for (const Verb& verb : VERBS) {
            {
                const auto key = _open_or_create(registry, verb_key(extension, verb));
                key->set_string("", verb_label(verb));
                key->set_string("Icon", ico);
                key->set_string("MultiSelectModel", multi_select_model(verb));
            }
            _open_or_create(registry, verb_key(extension, verb) + "\\command")
                ->set_string("", verb_command(exe, verb));
        }
    }
    environment.notify_shell();
    environment.out << INSTALLED_LINE << std::endl;
}

void uninstall(const ContextMenuEnvironment& environment) {
    Registry& registry = environment.registry;
    for (const std::string& extension : verb_extensions()) {
        for (const Verb& verb : VERBS) {
            registry.delete_key(verb_key(extension, verb) + "\\command");
            registry.delete_key(verb_key(extension, verb));
        }
        // The keys install made to hold them, when nothing else is in them.
        registry.delete_if_empty(std::string(VERB_ROOT) + "\\" + extension + "\\shell");
        // Comes after the "shell" key, which would otherwise still be inside this one and keep it
        // from being empty.
        registry.delete_if_empty(std::string(VERB_ROOT) + "\\" + extension);
    }
    // Only ".szip" is ours to remove whole; the other extensions' keys stay.
    for (const std::string& key : {
             std::string(VERB_ROOT) + "\\.szip\\shell",
             std::string(VERB_ROOT) + "\\.szip",
             classes(PROG_ID) + "\\shell\\open\\command",
             classes(PROG_ID) + "\\shell\\open",
             classes(PROG_ID) + "\\shell",
             classes(PROG_ID) + "\\DefaultIcon",
             classes(PROG_ID),
             classes(".szip\\shell"),
             classes(".szip"),
         }) {
        // Unlike the extension keys above, these go without a check for what else they hold, so
        // the list has to run from the deepest key upwards.
        registry.delete_key(key);
    }
    environment.notify_shell();
    environment.out << REMOVED_LINE << std::endl;
}

// One key stands for the whole registration, so an install that stopped after writing it counts as
// installed. Putting another verb first in VERBS changes which key is asked for.
bool is_installed(Registry& registry) { return registry.key_exists(verb_key(".szip", VERBS[0])); }

#ifdef _WIN32

void install() {
    const auto registry = open_current_user_registry();
    install(current_user_environment(*registry));
}

void uninstall() {
    const auto registry = open_current_user_registry();
    uninstall(current_user_environment(*registry));
}

// The temporary registry lives until the full expression ends, long enough for the call that takes
// it by reference.
bool is_installed() { return is_installed(*open_current_user_registry()); }

// Nothing is left for the user to do, as install and uninstall notify the shell themselves.
std::string after_change_note() { return ""; }

#else

// Linux has no registry: the verbs go where the file managers look.
void install() {
    // Throws on failure, so the report below is printed only once the entries are in place.
    install_file_manager_entries(UserFolders::of_current_user(), _exe_path());
    std::cout << INSTALLED_LINE << "\n" << after_change_note() << std::endl;
}

void uninstall() {
    uninstall_file_manager_entries(UserFolders::of_current_user());
    std::cout << REMOVED_LINE << "\n" << after_change_note() << std::endl;
}

std::string after_change_note() {
    return OK_WORDS("Shell",
                    "Thunar shows the change once it is started again: close its "
                    "windows, or run \"thunar -q\".");
}

bool is_installed() { return file_manager_entries_installed(UserFolders::of_current_user()); }

#endif

}  // namespace ok::shell
