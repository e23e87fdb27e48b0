#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "extraction_job.h"
#include "progress_relay.h"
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
    // The summary of a long queue names this many failures, then counts the rest.
    static constexpr int LISTED_FAILURES = 20;

    SilentProgressWindow(std::vector<ExtractionJob> jobs, Dialogs& dialogs, QWidget* parent = nullptr);
    SilentProgressWindow(std::string archive, std::string destination, Dialogs& dialogs,
                         QWidget* parent = nullptr)
        : SilentProgressWindow({ExtractionJob{std::move(archive), std::move(destination)}}, dialogs, parent) {}

    // Adds archives to the end of the queue; false once the window takes no
    // more (its queue is done, or it was closed).
    bool enqueue(std::vector<ExtractionJob> jobs);

    // Files chosen together start one process each, and a busy machine may
    // start the last of them seconds after the first: until `ms` after its
    // creation a window whose queue is done keeps taking archives, hidden
    // (in view when it has failures to sum up), and shows again for more.
    void stay_reachable_for(int ms) { _reachable_ms = ms; }

    double progress_value() const { return _bar->value(); }
    QString status_text() const { return _status->text(); }
    QString place_text() const { return _place->text(); }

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

private:
    struct Failure {
        QString file_name;
        QString reason;
    };

    void _build();
    void _start();
    void _next();
    void _work(const ExtractionJob& job, std::stop_token stop);
    void _finished_one(std::optional<QString> failure);
    void _finish();
    void _show_archive();
    QString _summary() const;
    // How long it still takes archives though its queue is done (<= 0: none).
    qint64 _reachable_left() const;
    // Hands a step to the interface thread; steps run in the order posted.
    void _post(std::function<void()> step);
    void _set_status(const QString& text);

    Dialogs& _dialogs;
    std::deque<ExtractionJob> _queue;
    int _asked = 0;    // archives asked for so far
    int _started = 0;  // of which started
    std::vector<Failure> _failures;
    QString _current;  // the file name of the archive in hand
    bool _accepting = true;
    bool _working = false;
    bool _closed = false;
    QTimer _close_timer;
    QElapsedTimer _since_created;
    int _reachable_ms = 0;
    QLabel* _title = nullptr;
    QLabel* _place = nullptr;
    SlimProgressBar* _bar = nullptr;
    QLabel* _status = nullptr;
    ProgressRelay _relay;
    // Owned, so that it never outlives the window: stopped and joined on close.
    std::jthread _worker;
};

}  // namespace ok
