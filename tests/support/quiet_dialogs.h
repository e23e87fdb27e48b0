#pragma once

#include <cstdio>

#include "dialogs.h"

namespace ok::testing {

// Dialogs that never block, for runs nobody watches (screenshots, the
// bench): errors go to standard error, every question is declined.
class QuietDialogs : public Dialogs {
  public:
    void information(QWidget*, const QString&, const QString&) override {}
    void warning(QWidget*, const QString&, const QString&) override {}
    void error(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    QString open_file(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString choose_folder(QWidget*, const QString&, const QString&) override { return {}; }
    bool open_folder(const QString&) override { return true; }
    bool open_with_default_app(const QString&) override { return true; }
    std::optional<Secret> password(QWidget*, const QString&, const PasswordRequest&) override {
        return std::nullopt;
    }
};

}  // namespace ok::testing
