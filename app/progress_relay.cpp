/*
 * Passes progress to the receiver's thread: report() stores the latest values under _lock and
 * queues _show_latest() unless one is already pending, which then copies them out and calls _show.
 */
#include "progress_relay.h"

#include <QMetaObject>

namespace ok {

ProgressRelay::ProgressRelay(QObject* receiver, std::function<void(double, const QString&)> show)
    : _receiver(receiver), _show(std::move(show)) {}

void ProgressRelay::report(std::uint64_t done, std::uint64_t total, const std::string& name) {
    {
        const std::lock_guard<std::mutex> hold(_lock);
        // A total of 0 leaves the bar alone; it is never divided by.
        if (total > 0) _fraction = static_cast<double>(done) / static_cast<double>(total);
        _status = "  " + QString::fromStdString(name);
    }
    if (!_pending.exchange(true))
        QMetaObject::invokeMethod(_receiver, [this] { _show_latest(); }, Qt::QueuedConnection);
}

void ProgressRelay::_show_latest() {
    double fraction = 0.0;
    QString status;
    {
        const std::lock_guard<std::mutex> hold(_lock);
        // Cleared before the values are copied, so a report that comes after the copy queues
        // another update.
        _pending.store(false);
        fraction = _fraction;
        status = _status;
    }
    _show(fraction, status);
}

}  // namespace ok
