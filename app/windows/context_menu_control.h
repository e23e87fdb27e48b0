#pragma once

#include <string>

namespace ok {

// The right-click registration as the main window's switch sees it.
class ContextMenuControl {
  public:
    virtual ~ContextMenuControl() = default;
    // Throws when the registry cannot be asked.
    virtual bool is_installed() = 0;
    // Both throw the registry's failure, with its text.
    virtual void install() = 0;
    virtual void uninstall() = 0;
    // A sentence to follow the report of a change, "" for none: what the
    // user must do before every file manager shows it.
    virtual std::string after_change_note() { return ""; }
};

// The current user's real registration.
class ShellContextMenu : public ContextMenuControl {
  public:
    bool is_installed() override;
    void install() override;
    void uninstall() override;
    std::string after_change_note() override;
};

}  // namespace ok
