#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "dialogs.h"

namespace ok::testing {

// Records each dialog as "kind|title|text" and returns at once, with the
// answers the test set up.
class FakeDialogs : public Dialogs {
  public:
    void information(QWidget*, const QString& title, const QString& text) override {
        shown << "information|" + title + "|" + text;
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        shown << "warning|" + title + "|" + text;
    }
    void error(QWidget*, const QString& title, const QString& text) override {
        shown << "error|" + title + "|" + text;
    }

    QString open_file(QWidget*, const QString& title, const QString& filter,
                      const QString& folder) override {
        shown << "open_file|" + title + "|" + filter;
        opened_in << folder;
        return next_file;
    }
    QString choose_folder(QWidget*, const QString& title, const QString& folder) override {
        shown << "choose_folder|" + title;
        opened_in << folder;
        return next_folder;
    }
    bool open_folder(const QString& path) override {
        opened_folders << path;
        return true;
    }
    bool open_with_default_app(const QString& file) override {
        opened_files << file;
        return true;
    }

    std::optional<Secret> password(QWidget*, const QString& archive_name,
                                   const PasswordRequest& request) override {
        shown << "password|" + archive_name + "|" +
                     (request.maybe_damaged ? "maybe damaged"
                      : request.wrong       ? "wrong"
                                            : "first");
        if (passwords.empty()) return std::nullopt;
        std::string next = passwords.front();
        passwords.pop_front();
        return Secret::taken_from(next);
    }

    ConflictAnswer conflict(QWidget*, const QString& archive_name,
                            const Conflict& conflict) override {
        shown << "conflict|" + archive_name + "|" + QString::fromStdString(conflict.place);
        return conflict_answer;
    }
    void error_with_details(QWidget* parent, const QString& title, const QString& text,
                            const QString& details) override {
        error(parent, title, text);
        shown_details << details;
    }

    QStringList shown;
    QStringList shown_details;          // each error's details ("" for none)
    ConflictAnswer conflict_answer{};   // every conflict's (skip by default)
    std::deque<std::string> passwords;  // typed in turn, then Cancel
    QString next_file;                  // what the open-file dialog returns ("" is cancel)
    QString next_folder;                // what the folder dialog returns
    QStringList opened_folders;
    QStringList opened_files;  // handed to their default application
    QStringList opened_in;     // the folder each file dialog opened in
};

}  // namespace ok::testing
