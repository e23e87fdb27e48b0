#include "main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "api/archive_handler.h"
#include "appearance.h"
#include "contents_window.h"
#include "context_menu_control.h"
#include "dialogs.h"
#include "extraction_queue.h"
#include "formats/formats.h"
#include "palette.h"
#include "program_identity.h"

namespace ok {
namespace {

QString filter_text() {
    QStringList choices;
    for (const ExtensionFilter& choice : EXT_FILTER)
        choices << QString("%1 (%2)").arg(
            QString::fromStdString(translated(choice.context, choice.description.c_str())),
            QString::fromStdString(choice.patterns));
    return choices.join(";;");
}

// "*.tar.gz *.tgz", and the same in capitals when `both_cases` (the
// dialog matches letter case on Linux).
std::string patterns_of(const Format& format, bool both_cases) {
    std::string lower;
    std::string upper;
    for (const std::string_view extension : words_of(format.extensions)) {
        lower += (lower.empty() ? "*" : " *") + std::string(extension);
        upper +=
            " *" + QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()))
                       .toUpper()
                       .toStdString();
    }
    return both_cases ? lower + upper : lower;
}

QString guess(const QString& archive, const QString& mode) {
    return QString::fromStdString(guess_extract_dir(archive.toStdString(), mode.toStdString()));
}

// The one local file a drop carries, or "" when it carries anything else.
// Paths are shown as the system writes them (backslashes on Windows), as
// the file dialogs and the drop hand them over with forward slashes.
QString dropped_file(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).isFile() ? QDir::toNativeSeparators(path) : QString();
}

// The folder of `path`, when it names a file or folder that is there:
// where its dialog opens.
QString folder_of(const QString& path) {
    const QFileInfo info(typed_path(path));
    if (typed_path(path).isEmpty() || !info.exists()) return {};
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

}  // namespace

QString typed_path(const QString& text) {
    QString path = text.trimmed();
    const auto quoted_by = [&](QChar quote) {
        return path.size() >= 2 && path.front() == quote && path.back() == quote;
    };
    if (quoted_by('"') || quoted_by('\'')) path = path.mid(1, path.size() - 2).trimmed();
    if (path.startsWith("file:", Qt::CaseInsensitive)) {
        const QUrl url(path);
        if (url.isLocalFile()) path = QDir::toNativeSeparators(url.toLocalFile());
    }
    return path;
}

std::vector<ExtensionFilter> extension_filters() {
    constexpr const char* OURS = "ok::MainWindow";
    std::vector<ExtensionFilter> filters{
        {QT_TRANSLATE_NOOP("ok::MainWindow", "All supported archives"), "", OURS}};
    for (const Format& format : FORMATS) {
        const std::string both = patterns_of(format, true);
        filters.front().patterns += (filters.front().patterns.empty() ? "" : " ") + both;
        filters.push_back({std::string(format.display_name), patterns_of(format, false)});
    }
    // A set split in parts opens from any of them ("movie.7z.001").
    const std::string parts = "*.001 *.z01 *.r00";
    filters.front().patterns += " " + parts + " *.Z01 *.R00";
    filters.push_back(
        {QT_TRANSLATE_NOOP("ok::MainWindow", "Parts of split archives"), parts, OURS});
    filters.push_back({QT_TRANSLATE_NOOP("ok::MainWindow", "All files"), "*.*", OURS});
    return filters;
}

QString MainWindow::_extract_text() { return "  " + tr("Extract"); }
QString MainWindow::_cancel_text() { return "  " + tr("Cancel"); }

MainWindow::MainWindow(const QString& preload, Dialogs& dialogs, ContextMenuControl& context_menu,
                       QWidget* parent)
    : QWidget(parent), _dialogs(dialogs), _context_menu(context_menu) {
    connect(&_job, &ExtractionJob::progressed, this,
            [this](double fraction, const QString& status, const QString& amounts) {
                if (!_job.running()) return;  // (posted before a cancel)
                if (fraction >= 0.0) _bar->set_value(fraction);
                _show_status(status, QColor(CLR_SUB));
                _amounts->setText(amounts);
            });
    connect(&_job, &ExtractionJob::succeeded, this, &MainWindow::_succeeded);
    connect(&_job, &ExtractionJob::failed, this,
            [this](const ExtractionTask&, const QString& reason, const QString& details) {
                _failed(reason, details);
            });
    connect(&_job, &ExtractionJob::skipped, this, [this](const ExtractionTask&) {
        _bar->set_value(0.0);
        _show_status(tr("Skipped: no password was given for %1").arg(_running_name),
                     QColor(CLR_SUB));
        _ended();
    });
    _job.ask_with(_dialogs, this);
    // A stop is the window's own doing, which cancel() tells of, or the
    // user's Cancel in a conflict's question, told here.
    connect(&_job, &ExtractionJob::stopped, this, [this](const ExtractionTask&) {
        if (std::exchange(_cancelled, false)) return;
        _show_stopped();
        _ended();
    });
    setWindowTitle(APP_NAME);
    resize(660, 640);
    setMinimumSize(560, 560);
    _fit_to_screen();
    fill_background(*this, CLR_BG);
    set_window_icon_if_present(*this, ICON_FILE);
    setAcceptDrops(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    _build_header(root);
    _build_body(root);
    _build_footer(root);

    _archive_entry->setText(preload);
    if (!preload.isEmpty()) _dest_entry->setText(guess(preload, qt_text(MODE_SUBFOLDER)));
    set_mode(qt_text(MODE_SUBFOLDER));
    _show_status(tr("Ready"), QColor(CLR_SUB));
    _bar->set_value(0.0);
    _open_btn->setEnabled(false);
    bool installed = false;
    try {
        installed = _context_menu.is_installed();
    } catch (const std::exception&) {
        // The switch needs a plain yes or no: a registry that cannot be asked says no.
    }
    _menu_switch->setChecked(installed);
    // Typing goes to the archive's field from the start; with an archive
    // given, to the Extract button.
    if (preload.isEmpty()) {
        _archive_entry->setFocus();
    } else {
        _extract_btn->setFocus();
    }
}

QString MainWindow::mode() const {
    const QAbstractButton* checked = _modes->checkedButton();
    return checked ? checked->property("mode").toString() : qt_text(MODE_SUBFOLDER);
}

void MainWindow::set_mode(const QString& mode) {
    for (QAbstractButton* button : _modes->buttons())
        if (button->property("mode").toString() == mode) button->setChecked(true);
}

void MainWindow::_browse_archive() {
    const QString file = _dialogs.open_file(this, tr("Select archive"), filter_text(),
                                            folder_of(_archive_entry->text()));
    if (file.isEmpty()) return;
    _archive_entry->setText(QDir::toNativeSeparators(file));
    _dest_typed = false;
    _mode_changed();
}

void MainWindow::_browse_dest() {
    QString start = folder_of(_dest_entry->text());
    if (start.isEmpty()) start = folder_of(_archive_entry->text());
    const QString folder = _dialogs.choose_folder(this, tr("Select destination folder"), start);
    if (folder.isEmpty()) return;
    _dest_entry->setText(QDir::toNativeSeparators(folder));
    set_mode(qt_text(MODE_CUSTOM));
}

void MainWindow::_mode_changed() {
    const QString current = mode();
    if (current != qt_text(MODE_CUSTOM)) _dest_typed = false;
    const QString archive = typed_path(_archive_entry->text());
    if (!archive.isEmpty() && (current == qt_text(MODE_SUBFOLDER) || current == qt_text(MODE_HERE)))
        _dest_entry->setText(guess(archive, current));
}

void MainWindow::_show_contents() {
    const QString archive = typed_path(_archive_entry->text());
    if (archive.isEmpty()) return;
    if (!QFileInfo(archive).isFile()) {
        _dialogs.error(this, tr("File not found"), tr("Archive not found:\n%1").arg(archive));
        return;
    }
    // A window of its own, which lives on if this one closes first.
    auto* contents = new ContentsWindow(QFileInfo(archive).absoluteFilePath(), _dialogs);
    contents->setAttribute(Qt::WA_DeleteOnClose);
    contents->show();
}

void MainWindow::_start_extract() {
    // While it runs, the same button (and Escape) cancels.
    if (_job.running()) {
        cancel();
        return;
    }
    const QString archive = typed_path(_archive_entry->text());
    QString destination = typed_path(_dest_entry->text());
    if (archive.isEmpty()) {
        _dialogs.warning(this, tr("No archive"), tr("Please select an archive file."));
        return;
    }
    if (!QFileInfo(archive).isFile()) {
        _dialogs.error(this, tr("File not found"), tr("Archive not found:\n%1").arg(archive));
        return;
    }
    // A typed or pasted archive goes where the mode says, unless the user
    // typed a destination himself.
    const QString current = mode();
    if (!_dest_typed && (current == qt_text(MODE_SUBFOLDER) || current == qt_text(MODE_HERE))) {
        destination = guess(archive, current);
        _dest_entry->setText(destination);
    }
    if (destination.isEmpty()) {
        destination = guess(archive, qt_text(MODE_SUBFOLDER));
        _dest_entry->setText(destination);
    }
    if (_archive_entry->text() != archive) _archive_entry->setText(archive);  // (as it was read)
    _running_name = file_name_of(archive.toStdString());
    _extract_btn->setText(_cancel_text());
    _set_editable(false);
    _open_btn->setEnabled(false);
    _bar->set_value(0.0);
    _set_status(tr("Starting …"), QColor(CLR_SUB));
    // "Extract to sub-folder" does not double a folder the archive holds.
    _job.start(
        {archive.toStdString(), destination.toStdString(), mode() == qt_text(MODE_SUBFOLDER)});
}

void MainWindow::_fit_to_screen() {
    // On a small screen, or a large scale (2x on 1600 × 1000 leaves 800 × 500),
    // the window fits and its body scrolls.
    const QScreen* where = screen();
    if (where == nullptr) return;
    const QSize room = where->availableGeometry().size() - QSize(SCREEN_MARGIN, SCREEN_MARGIN);
    setMinimumSize(minimumSize().boundedTo(room));
    resize(size().boundedTo(room));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The status line is elided to the width it has now.
    if (!_status_text.isEmpty()) _show_status(_status_text, _status_colour, false);
}

bool MainWindow::cancel() {
    if (!_job.running()) return false;
    _cancelled = true;
    _job.stop();
    _show_stopped();
    _ended();
    return true;
}

void MainWindow::_show_stopped() {
    _bar->set_value(0.0);
    _show_status(tr("Stopped: %1 was not extracted in full").arg(_running_name), QColor(CLR_ERROR));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && cancel()) return;
    QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closed while extracting: the extraction stops, and a box says so.
    const QString name = _running_name;
    if (cancel()) {
        _dialogs.warning(nullptr, tr("Extraction stopped"),
                         tr("'%1' was not extracted in full: the extraction was stopped when the "
                            "window closed. The files written whole are kept.")
                             .arg(name));
    }
    QWidget::closeEvent(event);
}

void MainWindow::_set_editable(bool editable) {
    _archive_entry->setReadOnly(!editable);
    _dest_entry->setReadOnly(!editable);
    for (QAbstractButton* button : _modes->buttons()) button->setEnabled(editable);
    for (QPushButton* browse : _browse_buttons) browse->setEnabled(editable);
}

void MainWindow::_succeeded(const ExtractionTask& task) {
    const QString dest = QString::fromStdString(task.destination);
    _bar->set_value(1.0);
    _show_status(tr("Done  →  %1").arg(dest), QColor(CLR_SUCCESS));
    _open_btn->setEnabled(true);
    _ended();
    _dialogs.information(this, tr("Done"), tr("Extracted to:\n%1").arg(dest));
}

void MainWindow::_failed(const QString& reason, const QString& details) {
    _show_status(tr("Error: %1").arg(first_line(reason)), QColor(CLR_ERROR));
    const QString name = _running_name;
    _ended();
    _dialogs.error_with_details(this, tr("Extraction error"), naming_the_archive(name, reason),
                                details);
}

void MainWindow::_ended() {
    _amounts->clear();
    // Each extraction is a run of its own: its passwords go with it.
    _job.forget_passwords();
    _extract_btn->setText(_extract_text());
    _set_editable(true);
}

void MainWindow::_open_dest_folder() {
    const QString destination = typed_path(_dest_entry->text());
    if (destination.isEmpty() || !QFileInfo(destination).isDir()) return;
    if (!_dialogs.open_folder(destination)) {
        _dialogs.error(
            this, tr("Cannot open the folder"),
            tr("No file manager could be started to show the folder:\n%1").arg(destination));
    }
}

void MainWindow::_toggle_context_menu() {
    const bool now_on = _menu_switch->isChecked();
    const auto with_note = [this](const QString& report) {
        const std::string note = _context_menu.after_change_note();
        return note.empty() ? report : report + "\n\n" + QString::fromStdString(note);
    };
    try {
        if (now_on) {
            _context_menu.install();
            // (Every format of the table gets the entries, not four.)
            _dialogs.information(this, tr("Context menu registered"),
                                 with_note(tr("Right-click menu installed for every archive "
                                              "format this program reads.")));
        } else {
            _context_menu.uninstall();
            _dialogs.information(this, tr("Context menu removed"),
                                 with_note(tr("Right-click menu entries removed.")));
        }
    } catch (const std::exception& failure) {
        _dialogs.error(this, tr("Registry error"), QString::fromStdString(failure.what()));
        // Back where it was; setChecked does not call the handler again.
        _menu_switch->setChecked(!now_on);
    }
}

void MainWindow::_set_status(const QString& message, const QColor& colour) {
    QMetaObject::invokeMethod(
        this, [this, message, colour] { _show_status(message, colour); }, Qt::QueuedConnection);
}

void MainWindow::_show_status(const QString& message, const QColor& colour, bool tell) {
    // A long path gives way in its middle; the whole text is the tip.
    const int room = std::max(_status->width(), 200);
    _status->setText(QFontMetrics(_status->font()).elidedText(message, Qt::ElideMiddle, room));
    _status->setToolTip(message);
    _status_text = message;
    _status->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    _status_colour = colour;
    if (tell) emit status_shown(message);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!dropped_file(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString file = dropped_file(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    _archive_entry->setText(file);
    _mode_changed();
}

std::unique_ptr<QWidget> make_main_window(const std::string& preload, Dialogs& dialogs) {
    static ShellContextMenu context_menu;
    return std::make_unique<MainWindow>(QString::fromStdString(preload), dialogs, context_menu);
}

}  // namespace ok
