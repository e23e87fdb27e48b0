/*
 * Shows the extraction window and runs one extraction at a time on a worker thread. Browsing,
 * dropping a file or preloading one fills the archive field, from which the chosen mode derives
 * the destination; _start_extract() checks the input and launches _work(). The worker touches no
 * widget: progress goes through _relay and other changes through _post(), which queues them on the
 * window's thread. _running, shared by both threads, refuses a second start, and closing the
 * window stops and joins the worker. The file dialog's patterns are built here too, and a switch
 * installs or removes the context menu entries.
 */
#include "extractor_app.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QVBoxLayout>
#include <exception>

#include "app_info.h"
#include "appearance.h"
#include "api/archive_handler.h"
#include "context_menu_control.h"
#include "dialogs.h"
#include "formats/formats.h"
#include "palette.h"

namespace ok {
namespace {

const QString EXTRACT_TEXT = "  Extract";
const QString EXTRACTING_TEXT = QString::fromUtf8("  Extracting …");

QString filter_text() {
    QStringList choices;
    for (const ExtensionFilter& choice : EXT_FILTER)
        choices << QString("%1 (%2)").arg(QString::fromStdString(choice.description), QString::fromStdString(choice.patterns));
    return choices.join(";;");
}

// "*.tar.gz *.tgz", and the same in capitals when `both_cases` (the
// dialog matches letter case on Linux).
std::string patterns_of(const Format& format, bool both_cases) {
    std::string lower;
    std::string upper;
    for (const std::string_view extension : words_of(format.extensions)) {
        lower += (lower.empty() ? "*" : " *") + std::string(extension);
        // Each capital pattern starts with a space, as this list is put straight after the lower
        // one: ".tgz .tbz" gives "*.tgz *.tbz" and " *.TGZ *.TBZ".
        upper += " *" + QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size())).toUpper().toStdString();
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

}  // namespace

// The first entry collects the patterns of every format as the loop goes and carries both letter
// cases; the formats' own entries carry the first list of patterns_of() alone.
std::vector<ExtensionFilter> extension_filters() {
    std::vector<ExtensionFilter> filters{{"All supported archives", ""}};
    for (const Format& format : FORMATS) {
        const std::string both = patterns_of(format, true);
        // front() is fetched anew each round, since push_back() below may move the entries and
        // leave a kept reference dangling.
        filters.front().patterns += (filters.front().patterns.empty() ? "" : " ") + both;
        filters.push_back({std::string(format.display_name), patterns_of(format, false)});
    }
    filters.push_back({"All files", "*.*"});
    return filters;
}

ExtractorApp::ExtractorApp(const QString& preload, Dialogs& dialogs, ContextMenuControl& context_menu,
                           QWidget* parent)
    : QWidget(parent),
      _dialogs(dialogs),
      _context_menu(context_menu),
      _relay(this, [this](double fraction, const QString& status) {
          // A negative fraction means the total is not known: the bar keeps its place and only the
          // text changes.
          if (fraction >= 0.0) _bar->set_value(fraction);
          _show_status(status, QColor(CLR_SUB));
      }) {
    setWindowTitle(APP_NAME);
    resize(660, 640);
    setMinimumSize(560, 560);
    fill_background(*this, CLR_BG);
    set_window_icon_if_present(*this, "icon_extractor.ico");
    setAcceptDrops(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    _build_header(root);
    _build_body(root);
    _build_footer(root);

    _archive_entry->setText(preload);
    if (!preload.isEmpty()) _dest_entry->setText(guess(preload, "subdir"));
    set_mode("subdir");
    _show_status("Ready", QColor(CLR_SUB));
    _bar->set_value(0.0);
    _open_btn->setEnabled(false);
    bool installed = false;
    try {
        installed = _context_menu.is_installed();
    } catch (const std::exception&) {
        // The switch needs a plain yes or no: a registry that cannot be asked says no.
    }
    _menu_switch->setChecked(installed);
}

QString ExtractorApp::mode() const {
    const QAbstractButton* checked = _modes->checkedButton();
    return checked ? checked->property("mode").toString() : QString("subdir");
}

// A name that no button carries leaves the choice as it is.
void ExtractorApp::set_mode(const QString& mode) {
    for (QAbstractButton* button : _modes->buttons())
        if (button->property("mode").toString() == mode) button->setChecked(true);
}

void ExtractorApp::_browse_archive() {
    const QString file = _dialogs.open_file(this, "Select archive", filter_text());
    if (file.isEmpty()) return;
    _archive_entry->setText(QDir::toNativeSeparators(file));
    // The destination follows the new archive, unless the mode is custom.
    _mode_changed();
}

void ExtractorApp::_browse_dest() {
    const QString folder = _dialogs.choose_folder(this, "Select destination folder");
    if (folder.isEmpty()) return;
    _dest_entry->setText(QDir::toNativeSeparators(folder));
    // Custom mode keeps the chosen folder: _mode_changed() rewrites the destination for "subdir"
    // and "here" alone.
    set_mode("custom");
}

void ExtractorApp::_mode_changed() {
    const QString current = mode();
    const QString archive = _archive_entry->text().trimmed();
    if (!archive.isEmpty() && (current == "subdir" || current == "here"))
        _dest_entry->setText(guess(archive, current));
}

void ExtractorApp::_start_extract() {
    const QString archive = _archive_entry->text().trimmed();
    QString destination = _dest_entry->text().trimmed();
    if (archive.isEmpty()) {
        _dialogs.warning(this, "No archive", "Please select an archive file.");
        return;
    }
    if (!QFileInfo(archive).isFile()) {
        _dialogs.error(this, "File not found", "Archive not found:\n" + archive);
        return;
    }
    if (destination.isEmpty()) {
        // An empty destination falls back to the sub-folder guess in whatever mode, and the field
        // then shows the folder that will be used.
        destination = guess(archive, "subdir");
        _dest_entry->setText(destination);
    }
    if (_running.load()) return;
    _running.store(true);
    _extract_btn->setEnabled(false);
    _extract_btn->setText(EXTRACTING_TEXT);
    _open_btn->setEnabled(false);
    _bar->set_value(0.0);
    // Queued before the worker starts, so this text comes ahead of whatever the worker posts.
    _set_status(QString::fromUtf8("Starting …"), QColor(CLR_SUB));
    // (The last worker has ended: _running was set back last thing.)
    if (_worker.joinable()) _worker.join();
    // "Extract to sub-folder" does not double a folder the archive holds.
    const bool no_doubled_folder = mode() == "subdir";
    // The worker gets its own copies of the paths, as it may not read the entry fields from its
    // thread.
    _worker = std::jthread([this, archive = archive.toStdString(), destination = destination.toStdString(),
                            no_doubled_folder](std::stop_token stop) {
        _work(archive, destination, no_doubled_folder, stop);
    });
}

// The caller waits here until the worker has ended. This does not hang on the worker's steps for
// the window, as _post() queues them and returns at once. With no worker started, nothing happens.
void ExtractorApp::stop_extraction() {
    _worker.request_stop();
    if (_worker.joinable()) _worker.join();
}

void ExtractorApp::closeEvent(QCloseEvent* event) {
    stop_extraction();
    QWidget::closeEvent(event);
}

// Runs on the worker thread. Each end flushes the progress before it goes on, so a late update
// does not replace the final text; a std::exception becomes the error status and a dialog.
void ExtractorApp::_work(const std::string& archive, const std::string& destination, bool no_doubled_folder,
                         std::stop_token stop) {
    const QString dest = QString::fromStdString(destination);
    const auto progress = [this](std::uint64_t done, std::uint64_t total, const std::string& name) {
        _relay.report(done, total, name);
    };
    try {
        extract_archive(archive, destination, progress, {stop, no_doubled_folder});
        _relay.flush();
        // Set to full by hand, as the bar has not moved if the total was never known.
        _post([this] { _bar->set_value(1.0); });
        _set_status(QString::fromUtf8("Done  →  ") + dest, QColor(CLR_SUCCESS));
        _post([this, dest] {
            _open_btn->setEnabled(true);
            _dialogs.information(this, "Done", "Extracted to:\n" + dest);
        });
    } catch (const ExtractionStopped&) {
        // The window is closing: nothing more to show.
        _relay.flush();
    } catch (const std::exception& failure) {
        _relay.flush();
        const QString text = QString::fromStdString(failure.what());
        _set_status("Error: " + text, QColor(CLR_ERROR));
        _post([this, text] { _dialogs.error(this, "Extraction error", text); });
    }
    // Reached after success, failure and a stop alike, so the window can extract again.
    _running.store(false);
    _post([this] {
        _extract_btn->setEnabled(true);
        _extract_btn->setText(EXTRACT_TEXT);
    });
}

void ExtractorApp::_open_dest_folder() {
    const QString destination = _dest_entry->text().trimmed();
    if (!destination.isEmpty() && QFileInfo(destination).isDir()) _dialogs.open_folder(destination);
}

void ExtractorApp::_toggle_context_menu() {
    // The switch has already flipped when this runs, so its state is the one wanted.
    const bool now_on = _menu_switch->isChecked();
    try {
        if (now_on) {
            _context_menu.install();
            _dialogs.information(this, "Context menu registered",
                                 "Right-click menu installed for  .szip  .zip  .7z  .rar");
        } else {
            _context_menu.uninstall();
            _dialogs.information(this, "Context menu removed", "Right-click menu entries removed.");
        }
    } catch (const std::exception& failure) {
        _dialogs.error(this, "Registry error", QString::fromStdString(failure.what()));
        // Back where it was; setChecked does not call the handler again.
        _menu_switch->setChecked(!now_on);
    }
}

// For calls from either thread: the change is queued for the window's thread, where _show_status()
// may touch the label.
void ExtractorApp::_set_status(const QString& message, const QColor& colour) {
    _post([this, message, colour] { _show_status(message, colour); });
}

void ExtractorApp::_show_status(const QString& message, const QColor& colour) {
    _status->setText(message);
    _status->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    _status_colour = colour;
    emit status_shown(message);
}

// Queued even when called on the window's own thread, so steps run in the order they were posted,
// after the current one returns. A step still waiting when the window is destroyed is dropped by
// Qt.
void ExtractorApp::_post(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void ExtractorApp::dragEnterEvent(QDragEnterEvent* event) {
    // The same test as for the drop itself, so a drag of two files or of a folder is not accepted
    // in the first place.
    if (!dropped_file(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ExtractorApp::dropEvent(QDropEvent* event) {
    const QString file = dropped_file(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    _archive_entry->setText(file);
    _mode_changed();
}

}  // namespace ok
