#include "dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QUrl>

#include "conflict_dialog.h"
#include "password_dialog.h"

namespace ok {

namespace {

constexpr int LEAST_BOX_WIDTH = 400;

// A box wide enough for its title: a short text would make it so narrow
// that a window manager cuts the title down to "E… r". The width is a
// blank row below the rest: a minimum width on the labels (a style sheet's)
// made the box that wide and no wider, cutting a longer text at its edge
// where the box would have wrapped it.
void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
              const QString& details = {}) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // (Qt's "Show Details…" area: every line, to read through or copy.)
    if (!details.isEmpty()) box.setDetailedText(details);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(LEAST_BOX_WIDTH, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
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

void QtDialogs::error_with_details(QWidget* parent, const QString& title, const QString& text,
                                   const QString& details) {
    show_box(QMessageBox::Critical, parent, title, text, details);
}

ConflictAnswer QtDialogs::conflict(QWidget* parent, const QString& archive_name,
                                   const Conflict& conflict) {
    ConflictDialog dialog(archive_name, conflict, parent);
    dialog.exec();
    return dialog.answer();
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

namespace {

#ifndef _WIN32
// What xdg-mime answers to `arguments` (its last line), "" when it cannot.
QString xdg_mime(const QStringList& arguments) {
    QProcess query;
    query.start("xdg-mime", arguments);
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

// Whether the desktop has an application for `file`'s type. xdg-open says
// yes to any file and fails later, out of sight; unknown, where there is no
// xdg-mime to ask.
bool has_application_for(const QString& file) {
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) return true;
    const QString type = xdg_mime({"query", "filetype", file});
    return type.isEmpty() || !xdg_mime({"query", "default", type}).isEmpty();
}
#endif

}  // namespace

bool QtDialogs::open_with_default_app(const QString& file) {
#ifndef _WIN32
    if (!has_application_for(file)) return false;
#endif
    // (On Windows the shell says itself when no program is associated.)
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace ok
