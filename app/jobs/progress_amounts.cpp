#include "progress_amounts.h"

#include <QCoreApplication>

#include "contents_model.h"

namespace ok {
namespace {

// The speed is measured over this much of the latest work.
constexpr auto SPEED_WINDOW = std::chrono::seconds(5);
// No speed nor time left before this: the first moments say little.
constexpr auto FIRST_SECOND = std::chrono::seconds(1);

}  // namespace

QString time_left_text(std::chrono::seconds left) {
    const long long seconds = left.count();
    if (seconds < 60)
        return QCoreApplication::translate("ok::ProgressAmounts", "%1 s")
            .arg(std::max(seconds, 1LL));
    if (seconds < 3600) {
        const long long rest = seconds % 60;
        return rest == 0
                   ? QCoreApplication::translate("ok::ProgressAmounts", "%1 min").arg(seconds / 60)
                   : QCoreApplication::translate("ok::ProgressAmounts", "%1 min %2 s")
                         .arg(seconds / 60)
                         .arg(rest);
    }
    const long long minutes = (seconds % 3600) / 60;
    return minutes == 0
               ? QCoreApplication::translate("ok::ProgressAmounts", "%1 h").arg(seconds / 3600)
               : QCoreApplication::translate("ok::ProgressAmounts", "%1 h %2 min")
                     .arg(seconds / 3600)
                     .arg(minutes);
}

QString ProgressAmounts::text(std::uint64_t done, std::uint64_t total, Clock::time_point now) {
    if (total == 0) return {};
    // Another pass (the next archive of a queue): measured afresh.
    if (_started && (total != _total || done < _samples.back().done)) {
        _samples.clear();
        _started = false;
    }
    _total = total;
    if (!_started) {
        _started = true;
        _start = now;
    }
    _samples.push_back({now, done});
    while (_samples.size() > 2 && now - _samples[1].at >= SPEED_WINDOW) _samples.pop_front();
    //: Sizes: how much of how much is done.
    QString text = QCoreApplication::translate("ok::ProgressAmounts", "%1 of %2")
                       .arg(size_text(std::min(done, total)), size_text(total));
    const Sample& oldest = _samples.front();
    const double seconds = std::chrono::duration<double>(now - oldest.at).count();
    if (now - _start < FIRST_SECOND || seconds <= 0.0 || done < oldest.done) return text;
    const double speed = static_cast<double>(done - oldest.done) / seconds;
    //: A speed: a size each second.
    text += QString::fromUtf8(" · ") + QCoreApplication::translate("ok::ProgressAmounts", "%1/s")
                                           .arg(size_text(static_cast<std::uint64_t>(speed)));
    if (speed >= 1.0 && done < total) {
        const auto left = std::chrono::seconds(
            static_cast<long long>(static_cast<double>(total - done) / speed + 0.5));
        //: %1 is a time ("3 min 20 s").
        text +=
            QString::fromUtf8(" · ") +
            QCoreApplication::translate("ok::ProgressAmounts", "%1 left").arg(time_left_text(left));
    }
    return text;
}

}  // namespace ok
