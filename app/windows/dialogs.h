#pragma once

#include <QString>
#include <optional>

#include "common/passwords.h"
#include "writing/conflicts.h"

class QWidget;

namespace ok {

// The standard dialogs the windows show, and the file manager they hand a
// folder to, behind an interface so tests can stand in for them without
// anything blocking or being launched.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen file, or "" when cancelled. `filter` is a Qt name filter
    // list; the dialog opens in `folder` ("" for where it opened last).
    virtual QString open_file(QWidget* parent, const QString& title, const QString& filter,
                              const QString& folder) = 0;
    // The chosen folder, or "" when cancelled; the dialog opens in `folder`.
    virtual QString choose_folder(QWidget* parent, const QString& title, const QString& folder) = 0;
    // Shows the folder in the platform's file manager (an Explorer window on
    // Windows); false when none could be started.
    virtual bool open_folder(const QString& path) = 0;
    // Opens the file with the desktop's application for its type; false
    // when there is none.
    virtual bool open_with_default_app(const QString& file) = 0;
    // Asks for the password of the archive `archive_name`; nullopt when
    // the user cancels.
    virtual std::optional<Secret> password(QWidget* parent, const QString& archive_name,
                                           const PasswordRequest& request) = 0;
    // Asks what to do with a member of `archive_name` whose place is
    // taken. (Stand-ins that do not ask skip it: nothing is lost.)
    virtual ConflictAnswer conflict(QWidget* parent, const QString& archive_name,
                                    const Conflict& conflict) {
        (void)parent;
        (void)archive_name;
        (void)conflict;
        return {ConflictChoice::skip, false};
    }
    // An error whose text names the first few of many failures: `details`
    // lists every one, for the user to read through or copy.
    virtual void error_with_details(QWidget* parent, const QString& title, const QString& text,
                                    const QString& details) {
        (void)details;
        error(parent, title, text);
    }
};

// The real, modal dialogs.
class QtDialogs : public Dialogs {
  public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    QString open_file(QWidget* parent, const QString& title, const QString& filter,
                      const QString& folder) override;
    QString choose_folder(QWidget* parent, const QString& title, const QString& folder) override;
    bool open_folder(const QString& path) override;
    bool open_with_default_app(const QString& file) override;
    std::optional<Secret> password(QWidget* parent, const QString& archive_name,
                                   const PasswordRequest& request) override;
    ConflictAnswer conflict(QWidget* parent, const QString& archive_name,
                            const Conflict& conflict) override;
    void error_with_details(QWidget* parent, const QString& title, const QString& text,
                            const QString& details) override;
};

}  // namespace ok
