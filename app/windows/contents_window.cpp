/*
 * Runs the window for one archive: it lists the members, narrows them by name, and extracts,
 * tests, opens or drags them out. The work goes through a single ExtractionJob and a single end
 * handler, _on_end, so an action returns at once while the job runs. _run() and _start_reading()
 * set the handler and start the job, and whichever signal ends it leads to _ended(), which calls
 * the handler once. During a reading, members cross from the job to the interface thread through a
 * Pipe, which _take_arrived() empties into the model.
 */
#include "contents_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdint>
#include <deque>
#include <unordered_set>

#include "appearance.h"
#include "common/extraction_error.h"
#include "common/member_pick.h"
#include "common/utf8_path.h"
#include "dialogs.h"
#include "extraction_queue.h"
#include "palette.h"
#include "program_identity.h"
#include "translations.h"

namespace ok {
namespace {

// How often members read so far are shown while an archive is read.
constexpr int ARRIVAL_INTERVAL_MS = 100;
// Typing pauses this long before the tree is narrowed.
constexpr int FILTER_DELAY_MS = 150;
// A drag's extraction shows its progress once it takes this long.
constexpr int DRAG_PROGRESS_AFTER_MS = 400;

// The window's size and columns, kept while the program runs (it keeps no
// settings on disk).
struct Remembered {
    QByteArray geometry;
    QByteArray columns;
};
// One copy for all windows of the program: the last one closed decides how the next one opens.
Remembered& remembered() {
    static Remembered kept;
    return kept;
}

std::string utf8_of(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

// Takes the place of Qt's own drag, which would ask the model for its data at once. Here the files
// have to be extracted first, so the window does the dragging through this hook.
void ContentsView::startDrag(Qt::DropActions) {
    if (drag_started) drag_started();
}

ContentsWindow::ContentsWindow(const QString& archive, Dialogs& dialogs, QWidget* parent,
                               const std::filesystem::path& temp_root)
    : QWidget(parent), _archive(archive), _dialogs(dialogs), _temp(temp_root) {
    // The widgets come first, as the handlers below and _start_reading() write to them.
    _build();
    connect(&_job, &ExtractionJob::progressed, this,
            [this](double fraction, const QString& status, const QString& amounts) {
                // Progress that comes after the end is dropped, or it would write over the result
                // in the status line.
                if (!_job.running()) return;
                // During a reading the status line belongs to _take_arrived(), which counts
                // members there.
                if (!_reading) _amounts->setText(amounts);
                // A negative fraction leaves the bar as it is, moving without an amount. Otherwise
                // it goes in thousandths: 0.256 sets 256 of 1000.
                if (fraction >= 0.0) {
                    _bar->setRange(0, 1000);
                    _bar->setValue(static_cast<int>(fraction * 1000));
                }
                if (!_reading) _show_status(status.trimmed(), CLR_SUB);
            });
    connect(&_job, &ExtractionJob::succeeded, this,
            [this](const ExtractionTask&) { _ended(End::success, {}); });
    connect(&_job, &ExtractionJob::failed, this,
            [this](const ExtractionTask&, const QString& reason, const QString& details) {
                // Stored before _ended(), because the end handlers show _details in their dialogs.
                _details = details;
                _ended(End::failure, reason);
            });
    connect(&_job, &ExtractionJob::stopped, this,
            [this](const ExtractionTask&) { _ended(End::stopped, {}); });
    connect(&_job, &ExtractionJob::skipped, this,
            [this](const ExtractionTask&) { _ended(End::skipped, {}); });
    _job.ask_with(_dialogs, this);
    _arrival_timer.setInterval(ARRIVAL_INTERVAL_MS);
    connect(&_arrival_timer, &QTimer::timeout, this, &ContentsWindow::_take_arrived);
    // Each change of the text starts the wait anew, so a quickly typed word narrows the tree once
    // and not at every letter.
    _filter_timer.setSingleShot(true);
    _filter_timer.setInterval(FILTER_DELAY_MS);
    connect(&_filter_timer, &QTimer::timeout, this, [this] {
        // Trimmed as in picked() and extract_picked(), so that showing and extracting go by the
        // same text.
        _model.set_filter(_filter->text().trimmed());
        // What matched is shown opened out, unless that is too much to draw.
        if (!_filter->text().trimmed().isEmpty() && _model.tree().members() <= 20000)
            _view->expandAll();
    });
    _start_reading();
}

ContentsWindow::~ContentsWindow() {
    // The pipe is closed before the job is stopped: a reader waiting in it for room has to be let
    // go before it can notice the stop.
    _stop_arrivals();
    _job.stop();
}

// For showing only; tasks are given the path in _archive as it is.
QString ContentsWindow::_archive_name() const {
    return QString::fromStdString(escaped_file_name(_archive.toStdString()));
}

void ContentsWindow::_build() {
    setWindowTitle(_archive_name() + QString::fromUtf8(" – ") + APP_NAME);
    set_window_icon_if_present(*this, ICON_FILE);
    resize(820, 540);

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    _filter = new QLineEdit(this);
    _filter->setPlaceholderText(tr("Filter by name"));
    _filter->setClearButtonEnabled(true);
    _filter->setAccessibleName(tr("Filter by name"));
    // textChanged also comes when the text is cleared by code, as Escape does, so the tree opens
    // up again then too.
    connect(_filter, &QLineEdit::textChanged, this, [this] { _filter_timer.start(); });
    top->addWidget(_filter, 1);
    _extract_button = new QPushButton(tr("&Extract…"), this);
    _extract_button->setToolTip(
        tr("Extract the selected members (all of them when none is selected)"));
    connect(_extract_button, &QPushButton::clicked, this, &ContentsWindow::extract_picked);
    top->addWidget(_extract_button);
    _test_button = new QPushButton(tr("&Test"), this);
    _test_button->setToolTip(tr("Check every member of the archive, writing nothing"));
    connect(_test_button, &QPushButton::clicked, this, &ContentsWindow::test);
    top->addWidget(_test_button);
    root->addLayout(top);

    _view = new ContentsView(this);
    _view->setAccessibleName(tr("Archive contents"));
    _view->setAccessibleDescription(
        tr("The folders and files the archive holds, with their sizes and times"));
    // The header takes its sections from the model's columns, so the model is set before the
    // widths and the remembered header state are.
    _view->setModel(&_model);
    _view->setUniformRowHeights(true);  // (rows are laid out without asking each one)
    _view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    _view->setDragEnabled(true);
    _view->setDragDropMode(QAbstractItemView::DragOnly);
    // Turning sorting on sorts at once by the indicator's column; with -1 set beforehand the tree
    // starts in the archive's order.
    _view->header()->setSortIndicator(-1, Qt::AscendingOrder);
    _view->header()->setSortIndicatorClearable(true);  // (a third click: the archive's order)
    _view->setSortingEnabled(true);
    _view->header()->setSectionResizeMode(QHeaderView::Interactive);
    _view->setColumnWidth(ContentsModel::NAME, 280);
    _view->setColumnWidth(ContentsModel::MODIFIED, 130);
    _view->drag_started = [this] { _drag(); };
    connect(_view, &QTreeView::activated, this, &ContentsWindow::open_member);
    root->addWidget(_view, 1);

    auto* bottom = new QHBoxLayout;
    _status = new QLabel(this);
    _status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bottom->addWidget(_status, 1);
    _amounts = new QLabel(this);
    bottom->addSpacing(12);
    bottom->addWidget(_amounts);
    _bar = new QProgressBar(this);
    _bar->setAccessibleName(tr("Progress"));
    _bar->setTextVisible(false);
    _bar->setMaximumWidth(200);
    _bar->hide();
    bottom->addWidget(_bar);
    _cancel_button = new QPushButton(tr("Cancel"), this);
    _cancel_button->hide();
    connect(_cancel_button, &QPushButton::clicked, this, &ContentsWindow::cancel);
    bottom->addWidget(_cancel_button);
    root->addLayout(bottom);

    // Ctrl+W closes it, and whatever else the desktop closes a window with.
    QList<QKeySequence> closing = QKeySequence::keyBindings(QKeySequence::Close);
    if (!closing.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        closing.append(QKeySequence(Qt::CTRL | Qt::Key_W));
    auto* close_keys = new QShortcut(this);
    close_keys->setKeys(closing);
    connect(close_keys, &QShortcut::activated, this, &QWidget::close);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        _filter->setFocus();
        _filter->selectAll();
    });

    // Within the screen, however small or scaled (2x on 1280 × 900 leaves
    // 640 × 450); the tree scrolls.
    if (const QScreen* where = screen()) {
        constexpr int SCREEN_MARGIN = 48;  // the title bar and a little room
        // Each side is cut on its own: with 640 × 450 available, 820 × 540 becomes 592 × 402.
        resize(size().boundedTo(where->availableGeometry().size() -
                                QSize(SCREEN_MARGIN, SCREEN_MARGIN)));
    }
    // Comes last, so that what the user left replaces the default size and widths. The header's
    // state also holds its sort indicator.
    if (!remembered().geometry.isEmpty()) restoreGeometry(remembered().geometry);
    if (!remembered().columns.isEmpty()) _view->header()->restoreState(remembered().columns);
}

QString ContentsWindow::status_text() const { return _status->text(); }

// The colour is put into a style sheet as it stands, so it must be written in a form Qt style
// sheets read.
void ContentsWindow::_show_status(const QString& text, const char* colour) {
    _status->setText(text);
    _status->setStyleSheet(QString("color: %1;").arg(colour));
}

// The count leaves out folders known only from members' paths, and a member of unknown size adds
// nothing to the total.
void ContentsWindow::_show_totals() {
    const QLocale locale;
    const std::size_t members = _model.tree().members();
    //: %1 is the count of members, %2 their total size.
    const QString text =
        members == 1 ? tr("%1 member · %2") : tr("%1 members · %2", "", plural_count(members));
    _show_status(text.arg(locale.toString(static_cast<qulonglong>(members)),
                          size_text(_model.tree().total_size())),
                 CLR_SUB);
}

void ContentsWindow::_set_busy(bool busy) {
    _extract_button->setEnabled(!busy);
    _test_button->setEnabled(!busy);
    _bar->setVisible(busy);
    _cancel_button->setVisible(busy);
    // Minimum and maximum both 0 make Qt show a moving bar without an amount.
    if (busy) _bar->setRange(0, 0);  // (until a fraction comes)
}

// The handler is in place before the job starts, so an end that comes quickly still finds it.
// Callers make sure that no job is running, as a handler waiting for its end would be replaced
// here and never called.
void ContentsWindow::_run(const ExtractionTask& task, EndHandler on_end) {
    _on_end = std::move(on_end);
    _set_busy(true);
    _job.start(task);
}

void ContentsWindow::_ended(End end, const QString& reason) {
    _set_busy(false);
    _amounts->clear();
    // Moved out before it is called, so a handler that starts another task can set its own _on_end
    // without losing it when this one returns.
    EndHandler handler = std::exchange(_on_end, {});
    if (handler) handler(end, reason);
    // The names went unshown for want of a password, which the test or the
    // extraction since was given: they are read now, with it.
    if (end == End::success && _unread && !_reading && !_job.running()) {
        // Cleared first: a reading that is skipped again sets it anew, and one that succeeds does
        // not set off another.
        _unread = false;
        _start_reading();
    }
}

void ContentsWindow::_start_reading() {
    // Set before the job starts, since the progress handler and _take_arrived() both act on it.
    _reading = true;
    _show_status(tr("Reading the archive…"), CLR_SUB);
    _on_end = [this](End end, const QString& reason) {
        _arrival_timer.stop();
        // Must be false before _take_arrived(): only then does that call go on with nothing
        // waiting and publish as the last one, which shows members a sorted or filtered tree was
        // holding back.
        _reading = false;
        _take_arrived();
        _show_totals();
        if (end == End::failure) {
            // The members read before the failure stay in the tree; only the totals line gives way
            // to the error.
            _show_status(naming_the_archive(_archive_name(), reason), CLR_ERROR);
            _dialogs.error(this, tr("Cannot show the contents"),
                           naming_the_archive(_archive_name(), reason));
        } else if (end == End::stopped) {
            // _show_totals() has just filled the status line, so its text becomes the first half:
            // the totals of what was read so far.
            _show_status(tr("%1 · reading stopped").arg(_status->text()), CLR_SUB);
        } else if (end == End::skipped) {
            _show_status(tr("Not shown: no password was given for %1").arg(_archive_name()),
                         CLR_SUB);
            // Has _ended() read again after a test or extraction that succeeds.
            _unread = true;
        }
        emit reading_ended();
    };
    _set_busy(true);
    _arrival_timer.start();
    ExtractionTask task;
    task.archive = utf8_of(_archive);
    _stop_arrivals();  // (a reading before, if any)
    // A new pipe for each reading, with the callback holding a share of its own. A reading still
    // winding down then keeps a valid, closed pipe after _arrivals has moved on, and its members
    // cannot mix with the new ones.
    auto arrivals = std::make_shared<Pipe<Member>>(SIZE_MAX, MOST_ARRIVED);
    _arrivals = arrivals;
    _job.start_listing(task,
                       [this, arrivals](const Member& member) { _arrive(*arrivals, member); });
}

// (A stop is asked for from the interface thread, which then no longer
// takes members: the reading's wait ends, and what it reads next is dropped.)
void ContentsWindow::_stop_arrivals() {
    if (_arrivals) _arrivals->close();
}

// Called by the reading, away from the interface thread, so it touches neither the model nor a
// widget: it fills the pipe and posts a call.
void ContentsWindow::_arrive(Pipe<Member>& arrivals, const Member& member) {
    arrivals.put(member);
    // At half full the pipe is emptied without waiting for the timer's next tick, so that the
    // reader need not stand still. exchange() lets one posted call be under way at a time.
    if (arrivals.waiting() >= MOST_ARRIVED / 2 && !_drain_posted.exchange(true))
        QMetaObject::invokeMethod(this, &ContentsWindow::_take_arrived, Qt::QueuedConnection);
}

void ContentsWindow::_take_arrived() {
    std::deque<Member> arrived;
    // Cleared before the members are taken. If it were cleared after, a call asked for in between
    // would be suppressed and its members left for the timer.
    _drain_posted = false;
    if (_arrivals) _arrivals->take_waiting(arrived);
    // A tick that finds nothing new ends here, but not once the reading is over: what the model
    // holds back still has to be published.
    if (arrived.empty() && _reading) return;
    for (const Member& member : arrived) _model.add(member);
    _model.publish(!_reading);
    if (_reading) {
        const std::size_t members = _model.tree().members();
        _show_status(
            (members == 1 ? tr("Reading the archive… %1 member")
                          : tr("Reading the archive… %1 members", "", plural_count(members)))
                .arg(QLocale().toString(static_cast<qulonglong>(members))),
            CLR_SUB);
    }
}

// Gives the paths to extract, each once, in the order found. An empty result means that nothing
// was selected and no filter narrowed the choice, which extract_picked() passes on as the whole
// archive, or that the filter matched nothing.
std::vector<std::string> ContentsWindow::picked() const {
    const ContentsTree& tree = _model.tree();
    std::vector<std::string> paths;
    std::unordered_set<std::string> taken;
    const auto take = [&](std::string path) {
        if (taken.insert(path).second) paths.push_back(std::move(path));
    };
    // Hard links are searched for below picked folders too: the member a
    // link shares must come with it.
    std::vector<ContentsTree::Id> waiting;
    for (const QModelIndex& index : _view->selectionModel()->selectedRows(ContentsModel::NAME))
        waiting.push_back(_model.id_of(index));
    // Nothing selected under a filter: what it shows (all of it, otherwise).
    const QString filter = _filter->text().trimmed();
    if (waiting.empty() && !filter.isEmpty()) waiting = tree.outermost_matches(filter);
    // A picked folder goes in as one path; the walk below adds only the targets of hard links.
    // Picking "docs", where "docs/b" is a hard link to "data/a", gives "docs" and "data/a".
    for (const ContentsTree::Id id : waiting) take(tree.path_of(id));
    while (!waiting.empty()) {
        const ContentsTree::Id id = waiting.back();
        waiting.pop_back();
        if (tree.node(id).kind == Member::Kind::hardlink) take(member_path(tree.link_target(id)));
        if (tree.is_folder(id)) {
            // All children and not only those shown, since a picked folder is extracted with the
            // members that the filter hides.
            const std::vector<ContentsTree::Id>& below = tree.all_children(id);
            waiting.insert(waiting.end(), below.begin(), below.end());
        }
    }
    return paths;
}

void ContentsWindow::extract_picked() {
    if (_job.running()) return;
    std::vector<std::string> members = picked();
    // An empty list would extract the whole archive, the opposite of a filter that matches
    // nothing, so it stops here.
    if (members.empty() && !_filter->text().trimmed().isEmpty()) {
        _show_status(tr("Nothing matches the filter: there is nothing to extract."), CLR_SUB);
        return;
    }
    const QString start = QDir::toNativeSeparators(QFileInfo(_archive).absolutePath());
    const QString folder = _dialogs.choose_folder(this, tr("Extract to"), start);
    // Empty when the user cancelled the choice; nothing has been started yet.
    if (folder.isEmpty()) return;
    ExtractionTask task;
    task.archive = utf8_of(_archive);
    task.destination = utf8_of(folder);
    task.picked = std::move(members);
    // The handler runs after this function has returned, so it holds its own copy of the folder.
    _run(task, [this, folder](End end, const QString& reason) {
        if (end == End::success) {
            _show_status(tr("Done  →  %1").arg(folder), CLR_SUCCESS);
        } else if (end == End::failure) {
            _show_status(tr("Error: %1").arg(first_line(reason)), CLR_ERROR);
            _dialogs.error_with_details(this, tr("Extraction error"),
                                        naming_the_archive(_archive_name(), reason), _details);
        } else if (end == End::stopped) {
            _show_status(tr("Stopped: the members written whole are kept."), CLR_SUB);
        } else {
            _show_status(tr("Skipped: no password was given for %1").arg(_archive_name()), CLR_SUB);
        }
        emit action_ended();
    });
}

void ContentsWindow::test() {
    if (_job.running()) return;
    ExtractionTask task;
    task.archive = utf8_of(_archive);
    // No destination is given, as a test writes nothing.
    task.test_only = true;
    _run(task, [this](End end, const QString& reason) {
        if (end == End::success) {
            const QString text =
                tr("'%1' is whole: every member passed its check.").arg(_archive_name());
            _show_status(text, CLR_SUCCESS);
            _dialogs.information(this, tr("Test"), text);
        } else if (end == End::failure) {
            const QString text = naming_the_archive(_archive_name(), reason);
            _show_status(tr("Damaged: %1").arg(first_line(reason)), CLR_ERROR);
            _dialogs.error_with_details(this, tr("Test"), text, _details);
        } else if (end == End::stopped) {
            _show_status(tr("Test stopped."), CLR_SUB);
        } else {
            _show_status(tr("Not tested: no password was given for %1").arg(_archive_name()),
                         CLR_SUB);
        }
        emit action_ended();
    });
}

void ContentsWindow::open_member(const QModelIndex& index) {
    if (_job.running() || !index.isValid()) return;
    const ContentsTree::Id id = _model.id_of(index);
    if (_model.tree().is_folder(id)) return;  // (a folder opens in the tree)
    ExtractionTask task;
    task.archive = utf8_of(_archive);
    std::filesystem::path folder;
    try {
        folder = _temp.new_folder();
    } catch (const std::filesystem::filesystem_error&) {
        _dialogs.error(this, tr("Cannot open the member"),
                       tr("No private temporary folder could be made to open it in."));
        return;
    }
    task.destination = utf8_from_path(folder);
    task.picked = {_model.tree().path_of(id)};
    // A picked member lands right in the folder under its own name, without the folders above it:
    // "docs/a.txt" becomes "a.txt" there. So the name and not the path is joined on.
    const QString file = QString::fromStdString(
        utf8_from_path(folder / path_from_utf8(std::string(_model.tree().name_of(id)))));
    _run(task, [this, file](End end, const QString& reason) {
        if (end == End::success) {
            _show_totals();
            if (!_dialogs.open_with_default_app(file)) {
                _dialogs.error(
                    this, tr("Cannot open the member"),
                    tr("No application was found to open '%1' from %2.")
                        .arg(QString::fromStdString(escaped_file_name(file.toStdString())),
                             _archive_name()));
            }
        } else if (end == End::failure) {
            _show_status(tr("Error: %1").arg(reason), CLR_ERROR);
            _dialogs.error(this, tr("Cannot open the member"),
                           naming_the_archive(_archive_name(), reason));
        } else {
            // Stopped or skipped: the user's own choice, so the totals come back without a
            // message.
            _show_totals();
        }
        emit action_ended();
    });
}

// A drop target needs files that exist, so the picks are extracted to a temporary folder while
// this call waits in an event loop of its own. Returns null when there is nothing to drag: a job
// is running, nothing is picked, or the extraction did not succeed.
std::unique_ptr<QMimeData> ContentsWindow::drag_data() {
    if (_job.running()) return nullptr;
    const std::vector<std::string> paths = picked();
    // Unlike extract_picked(), an empty pick does not stand for the whole archive here.
    if (paths.empty()) return nullptr;
    std::filesystem::path folder;
    try {
        folder = _temp.new_folder();
    } catch (const std::filesystem::filesystem_error&) {
        return nullptr;
    }
    ExtractionTask task;
    task.archive = utf8_of(_archive);
    task.destination = utf8_from_path(folder);
    task.picked = paths;
    QProgressDialog waiting(tr("Extracting from %1…").arg(_archive_name()), tr("Cancel"), 0, 0,
                            this);
    waiting.setWindowTitle(APP_NAME);
    waiting.setMinimumDuration(DRAG_PROGRESS_AFTER_MS);
    connect(&waiting, &QProgressDialog::canceled, this, &ContentsWindow::cancel);
    QEventLoop loop;
    // Should the loop end without the handler having run, this counts as no success and no drag
    // follows.
    End ended = End::stopped;
    // Captures by reference, which works because loop.exec() keeps this function's variables alive
    // until the handler calls quit().
    _run(task, [&](End end, const QString& reason) {
        ended = end;
        if (end == End::failure) {
            _show_status(tr("Error: %1").arg(first_line(reason)), CLR_ERROR);
            _dialogs.error_with_details(this, tr("Extraction error"),
                                        naming_the_archive(_archive_name(), reason), _details);
        }
        loop.quit();
    });
    loop.exec();
    // Also stops the dialog's own timer, so it cannot appear once a short extraction is over.
    waiting.reset();
    if (ended != End::success) return nullptr;
    // What lands at the top of the folder: each picked item under its own
    // name, once (a member below a picked folder comes with the folder).
    const MemberPick pick(paths);
    QList<QUrl> urls;
    std::unordered_set<std::string> named;
    for (const std::string& path : paths) {
        const std::string landing = pick.landing_name(path);
        // The first step of the landing name: "docs/a.txt" gives "docs". Without a slash, find()
        // returns npos and the whole name is taken.
        const std::string top = landing.substr(0, landing.find('/'));
        const std::filesystem::path made = folder / path_from_utf8(top);
        // symlink_status() does not follow links, so a link whose target was not extracted still
        // counts as there. With the error code given, a failed look-up leaves the item out and
        // throws nothing.
        std::error_code error;
        if (named.insert(top).second &&
            std::filesystem::exists(std::filesystem::symlink_status(made, error)))
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(utf8_from_path(made))));
    }
    if (urls.isEmpty()) return nullptr;
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls(urls);
    _show_totals();
    return mime;
}

void ContentsWindow::_drag() {
    std::unique_ptr<QMimeData> mime = drag_data();
    if (!mime) return;
    auto* drag = new QDrag(_view);
    // QDrag takes over the data, hence release(). Qt deletes the drag object itself when the drag
    // is done.
    drag->setMimeData(mime.release());
    // Copying is the one action offered, so a target is not invited to move the files away.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void ContentsWindow::cancel() {
    // Closed before the stop, as in the destructor. The buttons and status line are left to the
    // job's stopped signal and the end handler.
    _stop_arrivals();
    if (_job.running()) _job.stop();
}

void ContentsWindow::keyPressEvent(QKeyEvent* event) {
    // Each press takes one step back: first it stops a running job, then it clears the filter, and
    // only with neither left does it close the window.
    if (event->key() == Qt::Key_Escape) {
        if (_job.running()) {
            cancel();
            return;
        }
        if (!_filter->text().isEmpty()) {
            _filter->clear();
            return;
        }
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ContentsWindow::closeEvent(QCloseEvent* event) {
    cancel();
    // Read while the window and its header still stand; _build() restores both in the next window
    // opened during this run.
    remembered() = {saveGeometry(), _view->header()->saveState()};
    QWidget::closeEvent(event);
}

}  // namespace ok
