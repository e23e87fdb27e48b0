#include "dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "password_dialog.h"

namespace ok {

namespace {

// A box wide enough for its title: a short text would make it so narrow
// that a window manager cuts the title down to "E… r".
void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setStyleSheet("QLabel { min-width: 320px; }");
    box.exec();
}

}  // namespace

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    show_box(QMessageBox::Information, parent, title, text);
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    show_box(QMessageBox::Warning, parent, title, text);
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    show_box(QMessageBox::Critical, parent, title, text);
}

QString QtDialogs::open_file(QWidget* parent, const QString& title, const QString& filter,
                             const QString& folder) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

std::optional<Secret> QtDialogs::password(QWidget* parent, const QString& archive_name,
                                          const PasswordRequest& request) {
    PasswordDialog dialog(archive_name, request, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.take_password();
}

QString QtDialogs::choose_folder(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

bool QtDialogs::open_folder(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDialogs::open_with_default_app(const QString& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace ok
