#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <stop_token>
#include <thread>

#include "extraction_task.h"
#include "progress_relay.h"

namespace ok {

// One extraction at a time on a thread the job owns, its progress relayed
// to the interface thread (at most one update a frame) and its end told by
// a signal there. The windows own a job each; closing one stops it.
class ExtractionJob : public QObject {
    Q_OBJECT
  public:
    explicit ExtractionJob(QObject* parent = nullptr);
    // Stops the extraction in hand and waits for its thread.
    ~ExtractionJob() override;

    // Starts extracting `task`; false while another runs.
    bool start(const ExtractionTask& task);
    // Asks the extraction in hand to stop and waits for it (within a piece
    // of data): what it was writing is taken back, complete members stay.
    // stopped() follows, unless it had ended already.
    void stop();
    bool running() const { return _running; }

  signals:
    // The latest progress: the bar's fraction (negative while the total is
    // not known) and the status text ("  " and the member's name).
    void progressed(double fraction, const QString& status);
    void succeeded(const ok::ExtractionTask& task);
    void failed(const ok::ExtractionTask& task, const QString& reason);
    void stopped(const ok::ExtractionTask& task);

  private:
    void _work(const ExtractionTask& task, std::stop_token stop);

    ProgressRelay _relay;
    bool _running = false;  // (the interface thread's alone)
    std::jthread _thread;
};

}  // namespace ok
