#include "progress_relay.h"

#include <QMetaObject>
#include <QTimer>

namespace ok {

ProgressRelay::ProgressRelay(QObject* receiver, Show show)
    : _receiver(receiver), _show(std::move(show)) {}

namespace {

constexpr auto FRAME = std::chrono::milliseconds(16);

}  // namespace

void ProgressRelay::report(std::uint64_t done, std::uint64_t total, const std::string& name) {
    const std::lock_guard<std::mutex> hold(_lock);
    // A total of 0 leaves the bar alone; it is never divided by.
    if (total > 0) _fraction = static_cast<double>(done) / static_cast<double>(total);
    _done = done;
    _total = total;
    _status = "  " + QString::fromStdString(name);
    _unshown = true;
    if (!_pending && std::chrono::steady_clock::now() - _last_post >= FRAME) _post_locked();
}

void ProgressRelay::flush() {
    const std::lock_guard<std::mutex> hold(_lock);
    if (_unshown && !_pending) _post_locked();
}

void ProgressRelay::_post_locked() {
    _pending = true;
    _unshown = false;
    _last_post = std::chrono::steady_clock::now();
    QMetaObject::invokeMethod(
        _receiver, [this] { _show_latest(); }, Qt::QueuedConnection);
}

void ProgressRelay::_show_latest() {
    double fraction = 0.0;
    QString status;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    {
        const std::lock_guard<std::mutex> hold(_lock);
        _pending = false;
        _unshown = false;
        fraction = _fraction;
        status = _status;
        done = _done;
        total = _total;
    }
    _show(fraction, status, _amounts.text(done, total, ProgressAmounts::Clock::now()));
    // A report held back by the frame limit is shown once the frame is over,
    // even if no further report comes to carry it.
    QTimer::singleShot(FRAME, _receiver, [this] {
        const std::lock_guard<std::mutex> hold(_lock);
        if (_unshown && !_pending) _post_locked();
    });
}

}  // namespace ok
