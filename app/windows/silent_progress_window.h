#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "extraction_job.h"
#include "extraction_queue.h"
#include "extraction_task.h"
#include "slim_progress_bar.h"

namespace ok {

class Dialogs;

// The small window behind "Extract here" / "Extract to folder": a progress
// bar and a status line while archives are extracted one after the other on
// a worker thread; it closes itself when the queue is done. Later instances
// add their archives to the queue while it runs.
class SilentProgressWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int START_DELAY_MS = 120;
    static constexpr int CLOSE_DELAY_MS = 700;

    SilentProgressWindow(std::vector<ExtractionTask> jobs, Dialogs& dialogs,
                         QWidget* parent = nullptr);
    SilentProgressWindow(std::string archive, std::string destination, Dialogs& dialogs,
                         QWidget* parent = nullptr)
        : SilentProgressWindow({ExtractionTask{std::move(archive), std::move(destination)}},
                               dialogs, parent) {}

    // Adds archives to the end of the queue; false once the window takes no
    // more (its queue is done, or it was closed). `done` is told, once they
    // have all ended, whether every one of them was extracted.
    bool enqueue(std::vector<ExtractionTask> jobs, std::function<void(bool)> done = {});

    // Stops the extraction in hand and drops the rest, then tells which
    // archives were not extracted (when there were several) and closes.
    void cancel();

    // Whether every archive the window was built with was extracted.
    bool all_extracted() const { return _queue.all_extracted(0); }

    // Files chosen together start one process each, and a busy machine may
    // start the last of them seconds after the first: until `ms` after its
    // creation, or after the latest archive another process handed over
    // (a selection arrives as a burst), a window whose queue is done keeps
    // taking archives, hidden (in view when it has failures to sum up), and
    // shows again for more.
    void stay_reachable_for(int ms) { _reachable_ms = ms; }

    double progress_value() const { return _bar->value(); }
    QString status_text() const { return _status->text(); }
    QString place_text() const { return _place->text(); }
    QPushButton* cancel_button() const { return _cancel; }

  signals:
    // The window is closed for good (done, or closed by the user).
    void finished();
    // Every status text as it is shown, in order.
    void status_shown(const QString& text);
    // The archive in hand and its place, "" when it is the only one.
    void archive_shown(const QString& file_name, const QString& place);

  protected:
    // Closing stops the extraction in hand (what it was writing is taken
    // back) and drops the rest of the queue.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void _build();
    void _start();
    void _next();
    void _finished_one(const ExtractionTask& task, std::optional<QString> failure,
                       bool skipped = false);
    void _finish();
    void _show_archive();
    // How long it still takes archives though its queue is done (<= 0: none).
    qint64 _reachable_left() const;
    void _set_status(const QString& text);
    // Tells a batch's sender how it ended.
    void _batch_ended(std::optional<ExtractionQueue::BatchEnd> end);
    // Stops the work in hand and drops what waits, as not extracted.
    void _stop_all();

    Dialogs& _dialogs;
    ExtractionQueue _queue;
    QString _current;  // the file name of the archive in hand
    bool _accepting = true;
    bool _closed = false;
    QTimer _close_timer;
    QElapsedTimer _since_last_arrival;  // of this process's archives or others'
    int _reachable_ms = 0;
    QLabel* _title = nullptr;
    QLabel* _place = nullptr;
    SlimProgressBar* _bar = nullptr;
    QLabel* _status = nullptr;
    QLabel* _amounts = nullptr;  // bytes done of the total, speed, time left
    QPushButton* _cancel = nullptr;
    std::optional<ExtractionTask> _in_hand;
    int _last_batch = 0;
    std::map<int, std::function<void(bool)>> _batch_done;
    // Owned, so that it never outlives the window: stopped on close.
    ExtractionJob _job;
    QString _details;  // of the failure being told
};

}  // namespace ok
