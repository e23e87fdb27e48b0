/*
 * Forwards each call to the shell function of the same name, holding no state and catching
 * nothing, so failures reach the caller.
 */
#include "context_menu_control.h"

#include "context_menu.h"

namespace ok {

bool ShellContextMenu::is_installed() { return shell::is_installed(); }
void ShellContextMenu::install() { shell::install(); }
void ShellContextMenu::uninstall() { shell::uninstall(); }
std::string ShellContextMenu::after_change_note() { return shell::after_change_note(); }

}  // namespace ok
