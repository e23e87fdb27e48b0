#pragma once

#include <QString>
#include <deque>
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
    // The one in hand failed, for `reason`.
    void failed(const ExtractionTask& task, const QString& reason);
    // Drops what waits (the window closes); returns how many were dropped.
    int drop_waiting();

    int asked() const { return _asked; }
    int started() const { return _started; }
    bool any_failed() const { return !_failures.empty(); }
    // The place of the archive in hand, "2 of 5"; "" when it is the only one
    // asked for. `working`: one is in hand (else the last one is meant).
    QString place(bool working) const;
    // The text of the one box that tells of the failures: the reason alone
    // when one archive was asked for, else a line for each.
    QString summary() const;

  private:
    struct Failure {
        QString file_name;
        QString reason;
    };

    std::deque<ExtractionTask> _waiting;
    int _asked = 0;
    int _started = 0;
    std::vector<Failure> _failures;
};

// The name of an archive's file as messages show it.
QString file_name_of(const std::string& archive);

}  // namespace ok
