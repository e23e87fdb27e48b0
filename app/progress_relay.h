#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

namespace ok {

// Carries progress from the extracting thread to the interface thread.
// Every call is recorded, but while one update is waiting to be shown, new
// ones only replace its contents: an archive of 20,000 entries makes as many
// updates as the interface can draw, not 20,000 queued events. Anything
// posted after report() still runs after the update it follows.
class ProgressRelay {
public:
    // `show` runs on the receiver's thread with the latest fraction (negative
    // when the total was 0) and status text.
    ProgressRelay(QObject* receiver, std::function<void(double fraction, const QString& status)> show);

    // Called on the extracting thread.
    void report(std::uint64_t done, std::uint64_t total, const std::string& name);

private:
    void _show_latest();

    QObject* _receiver;
    std::function<void(double, const QString&)> _show;
    std::mutex _lock;
    double _fraction = -1.0;
    QString _status;
    std::atomic<bool> _pending{false};
};

}  // namespace ok
