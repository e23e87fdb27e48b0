// The context-menu manager: a console tool that registers, removes or
// reports the right-click verbs for the current user.

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "context_menu.h"
#include "translations.h"

namespace {

constexpr const char* TOOL_NAME = "OmbrelKastavel-context-menu";

}  // namespace

int main(int argc, char** argv) {
    // (The verbs' labels in the user's language, and in every other for the
    // file managers' entries.)
    static const ok::Translations translations;
    translations.use_for_the_core();
    CLI::App parser{"OmbrelKastavel context-menu manager", TOOL_NAME};
    bool install = false;
    bool uninstall = false;
    bool status = false;
    auto* install_flag = parser.add_flag("--install", install, "Register context menu");
    auto* uninstall_flag = parser.add_flag("--uninstall", uninstall, "Remove context menu");
    auto* status_flag = parser.add_flag("--status", status, "Print installation status");
    install_flag->excludes(uninstall_flag)->excludes(status_flag);
    uninstall_flag->excludes(status_flag);
    parser.require_option(1);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "usage: " << TOOL_NAME << " [-h] (--install | --uninstall | --status)\n"
                  << TOOL_NAME << ": error: " << error.what() << "\n";
        return 2;
    }
    try {
        if (install) ok::shell::install();
        if (uninstall) ok::shell::uninstall();
        if (status)
            std::cout << (ok::shell::is_installed() ? "Installed" : "Not installed") << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
    return 0;
}
