/*
 * Passes each dialog request on to Qt's ready-made message boxes and file dialogs, and opens
 * folders through the desktop.
 */
#include "dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace ok {

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

QString QtDialogs::open_file(QWidget* parent, const QString& title, const QString& filter,
                             const QString& folder) {
    // Qt takes the folder before the filter, the reverse of this method's order. Cancelling gives
    // an empty string.
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString QtDialogs::choose_folder(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

bool QtDialogs::open_folder(const QString& path) {
    // fromLocalFile() keeps characters such as # in a folder's name from being read as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace ok
