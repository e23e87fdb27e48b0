#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "common/words.h"
#include "program_identity.h"
#include "registry.h"

namespace ok::shell {

using ok::APP_NAME;
inline constexpr const char* APP_DISPLAY = APP_NAME;
inline constexpr const char* EXT_ROOT = "Software\\Classes";
// Explorer shows verbs of SystemFileAssociations\<ext> whatever file type
// the extension names; verbs under the extension key itself are read only
// when it names none (and ".zip" always does).
inline constexpr const char* VERB_ROOT = "Software\\Classes\\SystemFileAssociations";
// The extensions the verbs are registered for: the last suffix of every
// extension of the format table (Explorer knows a file by its last suffix
// only: "backup.tar.gz" is a ".gz" file), and ".001", the first part of a
// split set.
std::vector<std::string> verb_extensions();
inline constexpr const char* PROG_ID = "OmbrelKastavel.szipfile";

struct Verb {
    std::string key;
    const char* label;           // in English ("%1" the program's name), marked for translation
    std::string extra_argument;  // "" for none
    bool many_files;             // every selected archive to one command, or one archive alone
};

inline const std::array<Verb, 4> VERBS = {{
    {"OmbrelKastavel.open", OK_MARKED("Shell", "Open with %1"), "", false},
    {"OmbrelKastavel.extract_here", OK_MARKED("Shell", "Extract here"), "--extract-here", true},
    {"OmbrelKastavel.extract_to", OK_MARKED("Shell", "Extract to folder"), "--extract-to", true},
    {"OmbrelKastavel.contents", OK_MARKED("Shell", "Show contents"), "--contents", false},
}};

// A verb's label in the user's language ("Open with OmbrelKastavel").
std::string verb_label(const Verb& verb);
// The same in every language the program speaks, each with its code ("de").
std::vector<std::pair<std::string, std::string>> verb_labels(const Verb& verb);

// What the registration works on: the registry, the program the verbs
// start, how the shell is told, and where the one-line report goes.
struct ContextMenuEnvironment {
    Registry& registry;
    std::string exe;
    std::function<void()> notify_shell;
    std::ostream& out;
};

// The main program beside the running executable (the manager tool's too).
std::string _exe_path();
// The executable's first icon resource: exe followed by ",0".
std::string _icon_path(const std::string& exe);
// Explorer's MultiSelectModel of a verb: "Player" for the extractions,
// "Single" for "Open with" and "Show contents".
std::string multi_select_model(const Verb& verb);

// `"{exe}" {extra} "%1"`, or `"{exe}" "%1"` for a verb without an argument.
std::string verb_command(const std::string& exe, const Verb& verb);

// Opens the key for reading and writing, creating it with its parents.
std::unique_ptr<RegistryKey> _open_or_create(Registry& registry, const std::string& path);

// Registers the verbs for every extension and the ".szip" file type, tells
// the shell, and reports one line. A registry failure stops it there with
// the platform's text (RegistryError): nothing is rolled back, the shell is
// not told and no line is written.
void install(const ContextMenuEnvironment& environment);

// Removes what install wrote, children before parents, skipping what is
// missing; an extension's keys go too when nothing else is left in them
// (".zip" and the like keep whatever others put there). Failures as for install.
void uninstall(const ContextMenuEnvironment& environment);

// Whether the ".szip" "Open with" verb is registered. Throws RegistryError
// when the key exists but cannot be opened.
bool is_installed(Registry& registry);

// The same for the current user and this program: on Windows in the
// registry; on Linux as entries the file managers read (file_manager_entries.h).
// Failures throw with their text (RegistryError, FileManagerError).
void install();
void uninstall();
bool is_installed();

// What a user must do before every file manager shows a change of the
// verbs, in a sentence to follow the report of it; "" when nothing.
// (Thunar reads its actions only when it starts.)
std::string after_change_note();

}  // namespace ok::shell
