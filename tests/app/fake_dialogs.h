#pragma once

#include <QString>
#include <QStringList>

#include "dialogs.h"

namespace ok::testing {

// Records each box as "kind|title|text" and returns at once.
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

    QStringList shown;
};

}  // namespace ok::testing
