#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "channel_place.h"
#include "extraction_task.h"

namespace ok {

// Lets the instance that is extracting take the archives of those started
// after it (a file manager starts one process per selected file): the later
// instance hands its jobs over and waits, the first one queues them and
// tells it, once they have ended, whether they were all extracted.
class InstanceChannel : public QObject {
    Q_OBJECT
  public:
    enum class Claim {
        handed_off,  // a running instance took the jobs: nothing left to do here
        first,       // this instance extracts, and listens for later ones
        alone,       // no channel could be had: this instance extracts by itself
    };

    // How long a later instance waits on an earlier one before taking over
    // from it (a stale, hung or dead instance never blocks a new one).
    static constexpr int CONNECT_TIMEOUT_MS = 1000;
    static constexpr int REPLY_TIMEOUT_MS = 3000;
    // How long after the first, the processes started for one selection may
    // still be arriving on a busy machine: the first stays reachable so long.
#ifdef _WIN32
    static constexpr int SELECTION_SPREAD_MS = 3000;
#else
    // The file managers here hand every selected file to one process.
    static constexpr int SELECTION_SPREAD_MS = 0;
#endif

    explicit InstanceChannel(ChannelPlace place, QObject* parent = nullptr);

    // Hands `jobs` to the running instance, or becomes the one that runs.
    // One process at a time decides, under the place's lock file.
    Claim claim(const std::vector<ExtractionTask>& jobs);

    // After handed_off: waits until the jobs handed over have ended; true
    // when every one was extracted (false too when the instance that took
    // them went away).
    bool wait_until_done();

    // Takes a later instance's jobs and calls `done` once they have all
    // ended; returns false once this instance takes no more work, which
    // then stops listening (the later instance becomes the first in turn).
    using Done = std::function<void(bool all_extracted)>;
    std::function<bool(std::vector<ExtractionTask>, Done done)> on_jobs;

    void close();

  private:
    bool _hand_off(const std::vector<ExtractionTask>& jobs);
    void _serve(QLocalSocket* socket);

    ChannelPlace _place;
    QLocalServer _server;
    std::unique_ptr<QLocalSocket> _handed_to;  // the instance that took our jobs
};

}  // namespace ok
