/*
 * Keeps the archives still to extract, counts those asked for and started, and words the texts
 * about them. A window adds tasks, takes each with start_next() and reports failures with
 * failed(); place() and summary() then read the counts. _asked only grows, so both texts count
 * against the whole run.
 */
#include "extraction_queue.h"

#include <algorithm>

#include "common/utf8_path.h"

namespace ok {

QString file_name_of(const std::string& archive) {
    return QString::fromStdString(utf8_from_path(path_from_utf8(archive).filename()));
}

ExtractionQueue::ExtractionQueue(std::vector<ExtractionTask> tasks) { add(std::move(tasks)); }

void ExtractionQueue::add(std::vector<ExtractionTask> tasks) {
    _asked += static_cast<int>(tasks.size());
    _waiting.insert(_waiting.end(), tasks.begin(), tasks.end());
}

// Call only while waiting() is true: front() on an empty deque is undefined.
ExtractionTask ExtractionQueue::start_next() {
    ExtractionTask task = _waiting.front();
    _waiting.pop_front();
    ++_started;
    return task;
}

void ExtractionQueue::failed(const ExtractionTask& task, const QString& reason) {
    _failures.push_back({file_name_of(task.archive), reason});
}

int ExtractionQueue::drop_waiting() {
    const int dropped = static_cast<int>(_waiting.size());
    _waiting.clear();
    return dropped;
}

QString ExtractionQueue::place(bool working) const {
    if (_asked <= 1) return {};
    // Before any start, with five asked and `working` false, this reads "1 of 5", not "0 of 5".
    return QString("%1 of %2").arg(working ? _started : std::max(_started, 1)).arg(_asked);
}

QString ExtractionQueue::summary() const {
    if (_failures.empty()) return {};
    if (_asked == 1) return _failures.front().reason;
    QString text = QString("%1 of %2 archives could not be extracted:\n")
                       .arg(static_cast<int>(_failures.size()))
                       .arg(_asked);
    const std::size_t listed =
        std::min(_failures.size(), static_cast<std::size_t>(LISTED_FAILURES));
    for (std::size_t i = 0; i < listed; ++i)
        text += QString::fromUtf8("\n• ") + _failures[i].file_name + QString::fromUtf8(" – ") +
                _failures[i].reason;
    // With 23 failures, 20 are listed and this line says 3 more.
    if (_failures.size() > listed)
        text += QString::fromUtf8("\n• … and %1 more").arg(_failures.size() - listed);
    return text;
}

}  // namespace ok
