#include "silent_progress_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMetaObject>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>

#include "api/archive_handler.h"
#include "appearance.h"
#include "common/utf8_path.h"
#include "dialogs.h"
#include "palette.h"
#include "program_identity.h"

namespace ok {
namespace {

constexpr int SIDE_MARGIN = 24;
constexpr int PLACE_GAP = 12;
// Between the member's name and the amounts on the line below the bar.
constexpr int AMOUNTS_GAP = 12;

QLabel* make_label(const QString& text, int point_size, bool bold, const char* colour,
                   QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

SilentProgressWindow::SilentProgressWindow(std::vector<ExtractionTask> jobs, Dialogs& dialogs,
                                           QWidget* parent)
    : QWidget(parent), _dialogs(dialogs), _queue(std::move(jobs)) {
    _since_last_arrival.start();
    if (const ExtractionTask* first = _queue.peek()) _current = file_name_of(first->archive);
    _build();
    connect(&_job, &ExtractionJob::progressed, this,
            [this](double fraction, const QString& status, const QString& amounts) {
                if (fraction >= 0.0) _bar->set_value(fraction);
                _set_status(status);
                _amounts->setText(amounts);
            });
    connect(&_job, &ExtractionJob::succeeded, this,
            [this](const ExtractionTask& task) { _finished_one(task, std::nullopt); });
    connect(&_job, &ExtractionJob::failed, this,
            [this](const ExtractionTask& task, const QString& reason, const QString& details) {
                _details = details;
                _finished_one(task, reason);
            });
    connect(&_job, &ExtractionJob::skipped, this,
            [this](const ExtractionTask& task) { _finished_one(task, std::nullopt, true); });
    _job.ask_with(_dialogs, this);
    // A stop comes from cancel() or closing, which account for it, or from
    // Cancel in a conflict's question, which is the window's Cancel.
    connect(&_job, &ExtractionJob::stopped, this, [this](const ExtractionTask&) {
        if (!_closed) cancel();
    });
    _close_timer.setSingleShot(true);
    connect(&_close_timer, &QTimer::timeout, this, &SilentProgressWindow::_finish);
    QTimer::singleShot(START_DELAY_MS, this, &SilentProgressWindow::_start);
}

void SilentProgressWindow::_build() {
    setWindowTitle(tr("%1 – Extracting …").arg(APP_NAME));
    setFixedSize(420, 160);
    fill_background(*this, CLR_SURFACE);
    set_window_icon_if_present(*this, ICON_FILE);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(SIDE_MARGIN, 18, SIDE_MARGIN, 0);
    layout->setSpacing(0);
    // The archive in hand, and on the same line its place in a queue of
    // several ("2 of 5"), so that the window keeps its size.
    auto* title_row = new QHBoxLayout;
    title_row->setSpacing(PLACE_GAP);
    _title = make_label("", 13, true, CLR_TEXT, this);
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _place = make_label("", 11, false, CLR_SUB, this);
    _place->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title_row->addWidget(_title, 1);
    title_row->addWidget(_place, 0);
    layout->addLayout(title_row);
    layout->addSpacing(6);
    _bar = new SlimProgressBar(this);
    _bar->setAccessibleName(tr("Extraction progress"));
    layout->addWidget(_bar);
    layout->addSpacing(6);
    // The line below the bar: the member in hand, and how far and how fast.
    auto* status_row = new QHBoxLayout;
    _status = make_label(tr("Preparing …"), 11, false, CLR_SUB, this);
    _amounts = make_label("", 11, false, CLR_SUB, this);
    _amounts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status_row->setSpacing(AMOUNTS_GAP);
    // (A long name gives way to the amounts, never widening the window.)
    _status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_row->addWidget(_status, 1);
    status_row->addWidget(_amounts, 0);
    layout->addLayout(status_row);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    _cancel = new QPushButton(tr("Cancel"), this);
    _cancel->setAutoDefault(false);
    connect(_cancel, &QPushButton::clicked, this, &SilentProgressWindow::cancel);
    buttons->addWidget(_cancel);
    layout->addLayout(buttons);
    layout->addSpacing(14);
    _show_archive();
}

void SilentProgressWindow::_show_archive() {
    const QString place_text = _queue.place(_job.running());
    _place->setText(place_text);
    _place->setVisible(!place_text.isEmpty());
    // A long name gives way in its middle, keeping its start and extension.
    const int room = width() - 2 * SIDE_MARGIN -
                     (place_text.isEmpty() ? 0 : _place->sizeHint().width() + PLACE_GAP);
    //: %1 is the archive's name.
    const QString pattern = tr("Extracting  %1");
    const QFontMetrics metrics(_title->font());
    const int around = metrics.horizontalAdvance(QString(pattern).remove("%1"));
    _title->setText(pattern.arg(metrics.elidedText(_current, Qt::ElideMiddle, room - around)));
    emit archive_shown(_current, place_text);
}

bool SilentProgressWindow::enqueue(std::vector<ExtractionTask> jobs,
                                   std::function<void(bool)> done) {
    if (!_accepting || _closed) return false;
    _since_last_arrival.restart();
    const int batch = ++_last_batch;
    for (ExtractionTask& job : jobs) job.batch = batch;
    if (done) _batch_done[batch] = std::move(done);
    if (jobs.empty()) {
        _batch_ended(ExtractionQueue::BatchEnd{batch, true});
        return true;
    }
    _queue.add(std::move(jobs));
    if (!_job.running() && _queue.started() > 0) {
        // Lingering after the last one: carry on instead of closing.
        _close_timer.stop();
        setWindowTitle(tr("%1 – Extracting …").arg(APP_NAME));
        _cancel->setEnabled(true);
        if (isHidden()) show();
        _next();
    } else {
        _show_archive();
    }
    return true;
}

void SilentProgressWindow::_start() {
    // Closed by hand before the start: the user no longer wants the work.
    if (_closed || !isVisible()) return;
    if (!_queue.waiting()) {
        _finish();
        return;
    }
    _next();
}

void SilentProgressWindow::_next() {
    const ExtractionTask task = _queue.start_next();
    _in_hand = task;
    _current = file_name_of(task.archive);
    if (_queue.started() > 1) {
        _bar->set_value(0.0);
        _amounts->clear();
        _set_status(tr("Preparing …"));
    }
    _job.start(task);
    _show_archive();
}

void SilentProgressWindow::_finished_one(const ExtractionTask& task, std::optional<QString> failure,
                                         bool skipped) {
    if (_closed) return;
    _in_hand.reset();
    _batch_ended(skipped   ? _queue.skipped(task)
                 : failure ? _queue.failed(task, *failure, std::exchange(_details, {}))
                           : _queue.succeeded(task));
    if (skipped && _queue.asked() == 1 && _reachable_left() <= 0) {
        // The one archive asked for, whose password the user chose not to
        // give: nothing to tell.
        _accepting = false;
        close();
        return;
    }
    if (failure && _queue.asked() == 1 && _reachable_left() <= 0) {
        // The one archive asked for: its own box, at once. The box is
        // modal: the window closes once the user has read it.
        _accepting = false;
        _dialogs.error_with_details(this, tr("Extraction error"), _queue.summary(),
                                    _queue.details());
        close();
        return;
    }
    if (!failure && !skipped) _bar->set_value(1.0);
    if (_queue.waiting()) {
        _next();
        return;
    }
    // Done for now; a later instance may still add to the queue meanwhile.
    if (!_queue.any_failed()) setWindowTitle(tr("%1 – Done").arg(APP_NAME));
    _cancel->setEnabled(false);
    _close_timer.start(CLOSE_DELAY_MS);
}

void SilentProgressWindow::_finish() {
    if (_reachable_left() > 0) {
        // Failures wait in view for the one box that tells of them all.
        if (!_queue.any_failed()) hide();
        // Measured after hiding, which may itself take a while.
        _close_timer.start(static_cast<int>(std::max<qint64>(_reachable_left(), 0)));
        return;
    }
    _accepting = false;
    if (_queue.any_failed())
        _dialogs.error_with_details(this, tr("Extraction error"), _queue.summary(),
                                    _queue.details());
    _closed = true;  // (nothing left to stop or tell)
    close();
}

qint64 SilentProgressWindow::_reachable_left() const {
    return _reachable_ms - _since_last_arrival.elapsed();
}

void SilentProgressWindow::_batch_ended(std::optional<ExtractionQueue::BatchEnd> end) {
    if (!end) return;
    const auto found = _batch_done.find(end->batch);
    if (found == _batch_done.end()) return;
    const std::function<void(bool)> done = std::move(found->second);
    _batch_done.erase(found);
    done(end->all_extracted);
}

void SilentProgressWindow::_stop_all() {
    _accepting = false;
    _close_timer.stop();
    _job.stop();
    // Its end, posted, finds the window closed: it is accounted for here.
    if (_in_hand) _batch_ended(_queue.stopped(*std::exchange(_in_hand, std::nullopt)));
    for (const ExtractionQueue::BatchEnd& end : _queue.drop_waiting()) _batch_ended(end);
}

void SilentProgressWindow::cancel() {
    if (_closed) return;
    close();
}

void SilentProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SilentProgressWindow::closeEvent(QCloseEvent* event) {
    const bool stopped_work = !_closed && (_in_hand || _queue.waiting());
    _closed = true;
    _stop_all();
    QWidget::closeEvent(event);
    // Closed with work left: what was not extracted is told.
    if (stopped_work) {
        const QString summary = _queue.summary();
        if (!summary.isEmpty()) _dialogs.error(nullptr, tr("Extraction stopped"), summary);
    }
    emit finished();
}

void SilentProgressWindow::_set_status(const QString& text) {
    // A long name gives way in its middle; the whole of it is the tip.
    _status->setText(QFontMetrics(_status->font())
                         .elidedText(text, Qt::ElideMiddle, std::max(_status->width(), 40)));
    _status->setToolTip(text);
    emit status_shown(text);
}

}  // namespace ok
