#include "main_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app_info.h"
#include "appearance.h"

namespace ok {

// Provisional: the full main window is still to come; until then this one
// names the preloaded archive.
std::unique_ptr<QWidget> make_main_window(const std::string& preload, Dialogs&) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(APP_NAME);
    window->resize(660, 640);
    window->setMinimumSize(560, 560);
    set_window_icon_if_present(*window, "icon_extractor.ico");
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(preload.empty() ? QString("Ready") : QString::fromStdString(preload)));
    return window;
}

}  // namespace ok
