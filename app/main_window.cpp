/*
 * Builds an ExtractorApp and returns it as a plain QWidget; the static ShellContextMenu is shared
 * by every call.
 */
#include "main_window.h"

#include "context_menu_control.h"
#include "extractor_app.h"

namespace ok {

std::unique_ptr<QWidget> make_main_window(const std::string& preload, Dialogs& dialogs) {
    static ShellContextMenu context_menu;
    return std::make_unique<ExtractorApp>(QString::fromStdString(preload), dialogs, context_menu);
}

}  // namespace ok
