/*
 * Stands in for the real context menu with plain fields: a test sets them before the calls, and
 * reads the counters and `installed` afterwards.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "context_menu_control.h"

namespace ok::testing {

// Counts the calls; fails them with `failure` when it is set.
class FakeContextMenu : public ContextMenuControl {
  public:
    bool is_installed() override {
        if (probe_fails) throw std::runtime_error("probe failed");
        return installed;
    }
    void install() override {
        ++installs;
        // Thrown after counting but before `installed` changes, so a failed call still counts and
        // leaves the state alone.
        if (!failure.empty()) throw std::runtime_error(failure);
        installed = true;
    }
    void uninstall() override {
        ++uninstalls;
        if (!failure.empty()) throw std::runtime_error(failure);
        installed = false;
    }

    bool installed = false;
    bool probe_fails = false;
    std::string failure;
    int installs = 0;
    int uninstalls = 0;
};

}  // namespace ok::testing
