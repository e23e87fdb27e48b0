#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

#include "progress_amounts.h"

namespace ok {

// Carries progress from the extracting thread to the interface thread.
// Every call is recorded, but the interface gets at most one update per
// frame (16 ms), showing the latest call: an archive of 20,000 entries does
// not queue 20,000 events nor keep the interface thread busy drawing them.
// flush() sends the last one, so what is posted after it comes after it.
class ProgressRelay {
  public:
    // `show` runs on the receiver's thread with the latest fraction (negative
    // when the total was 0), status text, and amounts (see progress_amounts.h).
    using Show =
        std::function<void(double fraction, const QString& status, const QString& amounts)>;
    ProgressRelay(QObject* receiver, Show show);

    // Called on the extracting thread.
    void report(std::uint64_t done, std::uint64_t total, const std::string& name);

    // Makes sure the last report is shown. Called on the extracting thread
    // when the extraction ends, before anything else is posted.
    void flush();

  private:
    void _post_locked();
    void _show_latest();

    QObject* _receiver;
    Show _show;
    std::mutex _lock;
    double _fraction = -1.0;
    std::uint64_t _done = 0;
    std::uint64_t _total = 0;
    ProgressAmounts _amounts;  // (the receiver's thread's alone)
    QString _status;
    bool _pending = false;  // an update is on its way
    bool _unshown = false;  // a report came since the last update left
    std::chrono::steady_clock::time_point _last_post;
};

}  // namespace ok
