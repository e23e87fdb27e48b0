#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "extraction_task.h"

namespace ok {

// The archives a window works through one after the other, and what became
// of them: their places ("2 of 5") and the one summary of the failures.
// No widgets: the silent window shows it.
class ExtractionQueue {
  public:
    // The summary names this many failures, then counts the rest.
    static constexpr int LISTED_FAILURES = 20;

    explicit ExtractionQueue(std::vector<ExtractionTask> tasks = {});

    // Adds archives at the end.
    void add(std::vector<ExtractionTask> tasks);
    bool waiting() const { return !_waiting.empty(); }
    // The next archive, not yet started; nullptr when none waits.
    const ExtractionTask* peek() const { return _waiting.empty() ? nullptr : &_waiting.front(); }
    // The next archive, now started.
    ExtractionTask start_next();
    // How the one in hand ended. Each returns the batch (see ExtractionTask)
    // the archive closed, if it was that batch's last, and whether every
    // archive of it was extracted.
    struct BatchEnd {
        int batch;
        bool all_extracted;
    };
    std::optional<BatchEnd> succeeded(const ExtractionTask& task);
    // `details`: every member that failed, a line each (see ExtractionJob::failed).
    std::optional<BatchEnd> failed(const ExtractionTask& task, const QString& reason,
                                   const QString& details = {});
    std::optional<BatchEnd> stopped(const ExtractionTask& task);
    // The archive needed a password the user did not give.
    std::optional<BatchEnd> skipped(const ExtractionTask& task);
    // Drops what waits (the extraction was cancelled): they count as not
    // extracted. Returns the batches that ended with them.
    std::vector<BatchEnd> drop_waiting();
    // Whether every archive of `batch` asked for so far was extracted.
    bool all_extracted(int batch) const;

    int asked() const { return _asked; }
    int started() const { return _started; }
    // Anything for the summary to tell: a failure, or an archive skipped
    // among several (skipping the only one, the user knows of).
    bool any_failed() const;
    // The place of the archive in hand, "2 of 5"; "" when it is the only one
    // asked for. `working`: one is in hand (else the last one is meant).
    QString place(bool working) const;
    // The text of the one box that tells of the failures and of the archives
    // left unextracted: the reason alone, naming the archive, when one
    // archive was asked for, else a line for each.
    QString summary() const;
    // Every member that failed, of every archive that told them: the
    // summary's details, for the user to read through or copy.
    QString details() const;

  private:
    struct Failure {
        QString file_name;
        QString reason;
        bool skipped = false;
        QString details = {};
    };

    struct Batch {
        int left = 0;
        bool all_extracted = true;
    };
    std::optional<BatchEnd> _ended(const ExtractionTask& task, bool extracted);
    // A line for each, "\n• …", the first LISTED_FAILURES of them.
    static QString bulleted(const QStringList& lines);

    std::deque<ExtractionTask> _waiting;
    int _asked = 0;
    int _started = 0;
    std::vector<Failure> _failures;
    std::vector<QString> _not_extracted;  // their file names
    std::map<int, Batch> _batches;
};

// The first line of a failure's text, for a status line.
QString first_line(const QString& text);

// The name of an archive's file as messages show it.
QString file_name_of(const std::string& archive);

// `reason` (an extraction's failure) naming the archive `file_name` it is
// about: "The archive ends early: …" becomes "'cut.7z' ends early: …";
// a reason that does not start with the archive is led by its name.
QString naming_the_archive(const QString& file_name, const QString& reason);

}  // namespace ok
