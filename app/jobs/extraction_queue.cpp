/*
 * Lines up archives for extraction and turns what became of them into message text. add() puts
 * tasks at the back and counts them per batch, start_next() hands out the front one, and
 * succeeded(), failed(), skipped() or stopped() settles it through _ended(), which tells when its
 * batch is done. Each task must be settled exactly once, or its batch closes too early or not at
 * all. summary() and details() are built from the failures and stops recorded on the way.
 */
#include "extraction_queue.h"

#include <QCoreApplication>
#include <algorithm>

#include "common/extraction_error.h"
#include "translations.h"

namespace ok {
QString file_name_of(const std::string& archive) {
    return QString::fromStdString(escaped_file_name(archive));
}

ExtractionQueue::ExtractionQueue(std::vector<ExtractionTask> tasks) { add(std::move(tasks)); }

QString first_line(const QString& text) { return text.section('\n', 0, 0); }

QString ExtractionQueue::details() const {
    QString text;
    for (const Failure& failure : _failures) {
        // A skipped archive is recorded without details, so it gets neither a heading nor a blank
        // gap here.
        if (failure.details.isEmpty()) continue;
        if (!text.isEmpty()) text += "\n\n";
        if (_asked > 1) text += QString::fromUtf8("'") + failure.file_name + "':\n";
        text += failure.details;
    }
    return text;
}

QString naming_the_archive(const QString& file_name, const QString& reason) {
    const QString quoted = QString::fromUtf8("'") + file_name + QString::fromUtf8("'");
    // (In English "The archive is damaged" reads "'name' is damaged"; in
    // another language the name stands before the reason, after a colon.)
    const QString archive = "The archive ";
    // mid() cuts the 12 characters of the prefix: "The archive is damaged" leaves "is damaged" to
    // follow the quoted name.
    if (reason.startsWith(archive)) return quoted + " " + reason.mid(archive.size());
    return quoted + ": " + reason;
}

void ExtractionQueue::add(std::vector<ExtractionTask> tasks) {
    _asked += static_cast<int>(tasks.size());
    // operator[] makes a batch on first sight, with nothing left and all_extracted true. Tasks
    // added to a known batch raise its count again but keep an earlier failure.
    for (const ExtractionTask& task : tasks) ++_batches[task.batch].left;
    _waiting.insert(_waiting.end(), tasks.begin(), tasks.end());
}

ExtractionTask ExtractionQueue::start_next() {
    // Needs a waiting task, since front() of an empty deque is undefined: ask waiting() or peek()
    // first.
    ExtractionTask task = _waiting.front();
    _waiting.pop_front();
    ++_started;
    return task;
}

std::optional<ExtractionQueue::BatchEnd> ExtractionQueue::_ended(const ExtractionTask& task,
                                                                 bool extracted) {
    Batch& batch = _batches[task.batch];
    // One failure sticks: a later success cannot turn the batch back to extracted.
    batch.all_extracted = batch.all_extracted && extracted;
    // With two left, the first to end brings the count to 1 and returns nothing; the second brings
    // it to 0 and closes the batch.
    if (--batch.left > 0) return std::nullopt;
    return BatchEnd{task.batch, batch.all_extracted};
}

std::optional<ExtractionQueue::BatchEnd> ExtractionQueue::succeeded(const ExtractionTask& task) {
    return _ended(task, true);
}

std::optional<ExtractionQueue::BatchEnd> ExtractionQueue::failed(const ExtractionTask& task,
                                                                 const QString& reason,
                                                                 const QString& details) {
    _failures.push_back({file_name_of(task.archive), reason, false, details});
    return _ended(task, false);
}

std::optional<ExtractionQueue::BatchEnd> ExtractionQueue::skipped(const ExtractionTask& task) {
    _failures.push_back(
        {file_name_of(task.archive),
         QCoreApplication::translate("ok::ExtractionQueue", "skipped: password not given"), true});
    return _ended(task, false);
}

bool ExtractionQueue::any_failed() const {
    if (_asked > 1) return !_failures.empty();
    return std::any_of(_failures.begin(), _failures.end(),
                       [](const Failure& failure) { return !failure.skipped; });
}

std::optional<ExtractionQueue::BatchEnd> ExtractionQueue::stopped(const ExtractionTask& task) {
    // Kept apart from _failures, so a stop alone does not make any_failed() true.
    _not_extracted.push_back(file_name_of(task.archive));
    return _ended(task, false);
}

std::vector<ExtractionQueue::BatchEnd> ExtractionQueue::drop_waiting() {
    std::vector<BatchEnd> ended;
    while (!_waiting.empty()) {
        const ExtractionTask task = _waiting.front();
        _waiting.pop_front();
        // A batch whose task is still in hand does not end here: of three with one in hand, two
        // are dropped, one is left, and settling that one closes it.
        if (const auto end = stopped(task)) ended.push_back(*end);
    }
    return ended;
}

bool ExtractionQueue::all_extracted(int batch) const {
    const auto found = _batches.find(batch);
    // A batch never added counts as extracted; find() looks it up without creating an entry.
    return found == _batches.end() || found->second.all_extracted;
}

// Before the first start _started is 0, and max() lifts it to 1 so that the text reads "1 of 5",
// not "0 of 5".
QString ExtractionQueue::place(bool working) const {
    if (_asked <= 1) return {};
    //: Which archive of how many is extracting.
    return QCoreApplication::translate("ok::ExtractionQueue", "%1 of %2")
        .arg(working ? _started : std::max(_started, 1))
        .arg(_asked);
}

QString ExtractionQueue::bulleted(const QStringList& lines) {
    QString text;
    // With 23 lines, 20 are listed and the last line counts 3 more.
    const qsizetype listed = std::min<qsizetype>(lines.size(), LISTED_FAILURES);
    for (qsizetype i = 0; i < listed; ++i) text += QString::fromUtf8("\n• ") + lines[i];
    if (lines.size() > listed) {
        const int more = plural_count(static_cast<std::uint64_t>(lines.size() - listed));
        text += "\n" + QCoreApplication::translate("ok::ExtractionQueue", "• … and %n more",
                                                   nullptr, more);
    }
    return text;
}

QString ExtractionQueue::summary() const {
    if (_failures.empty() && _not_extracted.empty()) return {};
    // A single archive that was stopped leaves _failures empty, so empty() has to be tested before
    // front().
    if (_asked == 1) {
        // (Stopped, or skipped for want of a password, by the user, who knows.)
        if (_failures.empty() || _failures.front().skipped) return {};
        return naming_the_archive(_failures.front().file_name, _failures.front().reason);
    }
    QString text;
    // translate() fills %n with _asked, which leaves %1 for arg(). Stopped archives come first;
    // the failures follow after a blank line, if there are any.
    if (!_not_extracted.empty()) {
        //: %1 is how many of the %n archives.
        text = QCoreApplication::translate("ok::ExtractionQueue",
                                           "The extraction was stopped: %1 of %n archives were "
                                           "not extracted in full:",
                                           nullptr, _asked)
                   .arg(static_cast<int>(_not_extracted.size()));
        text += bulleted(QStringList(_not_extracted.begin(), _not_extracted.end()));
        if (_failures.empty()) return text;
        text += "\n\n";
    }
    //: %1 is how many of the %n archives.
    text +=
        QCoreApplication::translate("ok::ExtractionQueue",
                                    "%1 of %n archives could not be extracted:\n", nullptr, _asked)
            .arg(static_cast<int>(_failures.size()));
    QStringList lines;
    for (const Failure& failure : _failures)
        lines << failure.file_name + QString::fromUtf8(" – ") + failure.reason;
    return text + bulleted(lines);
}

}  // namespace ok
