#include "silent_progress_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>

#include "app_info.h"
#include "appearance.h"
#include "api/archive_handler.h"
#include "dialogs.h"
#include "palette.h"
#include "common/utf8_path.h"

namespace ok {
namespace {

constexpr int SIDE_MARGIN = 24;
constexpr int PLACE_GAP = 12;

QLabel* make_label(const QString& text, int point_size, bool bold, const char* colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QString file_name_of(const std::string& archive) {
    return QString::fromStdString(utf8_from_path(path_from_utf8(archive).filename()));
}

}  // namespace

SilentProgressWindow::SilentProgressWindow(std::vector<ExtractionJob> jobs, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      _dialogs(dialogs),
      _queue(jobs.begin(), jobs.end()),
      _asked(static_cast<int>(jobs.size())),
      _relay(this, [this](double fraction, const QString& status) {
          if (fraction >= 0.0) _bar->set_value(fraction);
          _set_status(status);
      }) {
    _since_created.start();
    if (!_queue.empty()) _current = file_name_of(_queue.front().archive);
    _build();
    _close_timer.setSingleShot(true);
    connect(&_close_timer, &QTimer::timeout, this, &SilentProgressWindow::_finish);
    QTimer::singleShot(START_DELAY_MS, this, &SilentProgressWindow::_start);
}

void SilentProgressWindow::_build() {
    setWindowTitle(QString(APP_NAME) + QString::fromUtf8(" – Extracting …"));
    setFixedSize(420, 160);
    fill_background(*this, CLR_SURFACE);
    set_window_icon_if_present(*this, "icon_extractor.ico");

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
    layout->addWidget(_bar);
    layout->addSpacing(6);
    _status = make_label(QString::fromUtf8("Preparing …"), 11, false, CLR_SUB, this);
    layout->addWidget(_status);
    layout->addStretch(1);
    _show_archive();
}

void SilentProgressWindow::_show_archive() {
    const int place = _working ? _started : std::max(_started, 1);
    const QString place_text = _asked > 1 ? QString("%1 of %2").arg(place).arg(_asked) : QString();
    _place->setText(place_text);
    _place->setVisible(!place_text.isEmpty());
    // A long name gives way in its middle, keeping its start and extension.
    const int room = width() - 2 * SIDE_MARGIN -
                     (place_text.isEmpty() ? 0 : _place->sizeHint().width() + PLACE_GAP);
    const QString prefix = "Extracting  ";
    const QFontMetrics metrics(_title->font());
    _title->setText(prefix + metrics.elidedText(_current, Qt::ElideMiddle, room - metrics.horizontalAdvance(prefix)));
    emit archive_shown(_current, place_text);
}

bool SilentProgressWindow::enqueue(std::vector<ExtractionJob> jobs) {
    if (!_accepting || _closed) return false;
    _asked += static_cast<int>(jobs.size());
    _queue.insert(_queue.end(), jobs.begin(), jobs.end());
    if (!_working && _started > 0) {
        // Lingering after the last one: carry on instead of closing.
        _close_timer.stop();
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
    if (_queue.empty()) {
        _finish();
        return;
    }
    _next();
}

void SilentProgressWindow::_next() {
    const ExtractionJob job = _queue.front();
    _queue.pop_front();
    if (_worker.joinable()) _worker.join();  // done: it posted its end last thing
    _working = true;
    _current = file_name_of(job.archive);
    if (++_started > 1) {
        _bar->set_value(0.0);
        _set_status(QString::fromUtf8("Preparing …"));
    }
    _show_archive();
    _worker = std::jthread([this, job](std::stop_token stop) { _work(job, stop); });
}

void SilentProgressWindow::_work(const ExtractionJob& job, std::stop_token stop) {
    const auto progress = [this](std::uint64_t done, std::uint64_t total, const std::string& name) {
        _relay.report(done, total, name);
    };
    std::optional<QString> failure;
    try {
        // An archive of a queue may have gone since it was chosen.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path_from_utf8(job.archive), ignored)) {
            failure = "Archive file not found.";
        } else {
            extract_archive(job.archive, job.destination, progress, {stop, job.no_doubled_folder});
        }
    } catch (const ExtractionStopped&) {
        // The window is closing: it no longer listens.
        _relay.flush();
        return;
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    }
    _relay.flush();
    _post([this, failure] { _finished_one(failure); });
}

void SilentProgressWindow::_finished_one(std::optional<QString> failure) {
    _working = false;
    if (_closed) return;
    if (failure && _asked == 1 && _reachable_left() <= 0) {
        // The one archive asked for: its own box, as ever. The box is modal:
        // the window closes once the user has read it.
        _accepting = false;
        _dialogs.error(this, "Extraction error", *failure);
        close();
        return;
    }
    if (failure) {
        _failures.push_back({_current, *failure});
    } else {
        _bar->set_value(1.0);
    }
    if (!_queue.empty()) {
        _next();
        return;
    }
    // Done for now; a later instance may still add to the queue meanwhile.
    _close_timer.start(CLOSE_DELAY_MS);
}

void SilentProgressWindow::_finish() {
    if (_reachable_left() > 0) {
        // Failures wait in view for the one box that tells of them all.
        if (_failures.empty()) hide();
        // Measured after hiding, which may itself take a while.
        _close_timer.start(static_cast<int>(std::max<qint64>(_reachable_left(), 0)));
        return;
    }
    _accepting = false;
    // One archive asked for after all: its own text, as when it fails alone.
    if (!_failures.empty())
        _dialogs.error(this, "Extraction error", _asked == 1 ? _failures.front().reason : _summary());
    close();
}

qint64 SilentProgressWindow::_reachable_left() const { return _reachable_ms - _since_created.elapsed(); }

QString SilentProgressWindow::_summary() const {
    QString text = QString("%1 of %2 archives could not be extracted:\n")
                       .arg(static_cast<int>(_failures.size()))
                       .arg(_asked);
    const std::size_t listed = std::min(_failures.size(), static_cast<std::size_t>(LISTED_FAILURES));
    for (std::size_t i = 0; i < listed; ++i)
        text += QString::fromUtf8("\n• ") + _failures[i].file_name + QString::fromUtf8(" – ") + _failures[i].reason;
    if (_failures.size() > listed)
        text += QString::fromUtf8("\n• … and %1 more").arg(_failures.size() - listed);
    return text;
}

void SilentProgressWindow::closeEvent(QCloseEvent* event) {
    _closed = true;
    _accepting = false;
    _queue.clear();
    _close_timer.stop();
    _worker.request_stop();
    if (_worker.joinable()) _worker.join();
    QWidget::closeEvent(event);
    emit finished();
}

void SilentProgressWindow::_post(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void SilentProgressWindow::_set_status(const QString& text) {
    _status->setText(text);
    emit status_shown(text);
}

}  // namespace ok
