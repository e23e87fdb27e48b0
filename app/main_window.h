#pragma once

#include <QWidget>
#include <memory>
#include <string>

namespace ok {

class Dialogs;

// The main window, preloaded with `preload` ("" for none), switching the
// current user's real right-click registration.
std::unique_ptr<QWidget> make_main_window(const std::string& preload, Dialogs& dialogs);

}  // namespace ok
