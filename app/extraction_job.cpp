/*
 * Runs an archive extraction on a worker thread and tells the thread the job lives on how it went.
 * start() launches _work(), which hands progress to _relay and posts its end back as a queued
 * step; that step clears _running and emits the matching end signal. _running is touched only
 * outside the worker, so it needs no lock, while stopping goes through the thread's stop token.
 */
#include "extraction_job.h"

#include <QMetaObject>
#include <exception>
#include <filesystem>

#include "api/archive_handler.h"
#include "common/utf8_path.h"

namespace ok {

ExtractionJob::ExtractionJob(QObject* parent)
    : QObject(parent), _relay(this, [this](double fraction, const QString& status) {
          emit progressed(fraction, status);
      }) {}

ExtractionJob::~ExtractionJob() {
    // With no thread started, request_stop() does nothing and joinable() is false, so this works
    // on an idle job too.
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
}

bool ExtractionJob::start(const ExtractionTask& task) {
    if (_running) return false;
    _running = true;
    // (The last one has ended: it posted its end last thing.)
    if (_thread.joinable()) _thread.join();
    // The task is copied into the thread, so the caller's may go away at once.
    _thread = std::jthread([this, task](std::stop_token stop) { _work(task, stop); });
    return true;
}

void ExtractionJob::stop() {
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
    _running = false;  // (its end, posted, comes after)
}

void ExtractionJob::_work(const ExtractionTask& task, std::stop_token stop) {
    const auto progress = [this](std::uint64_t done, std::uint64_t total, const std::string& name) {
        _relay.report(done, total, name);
    };
    enum class End { success, failure, stopped } end = End::success;
    QString reason;
    try {
        // An archive of a queue may have gone since it was chosen.
        std::error_code ignored;
        // The error_code form does not throw: a path that cannot be looked up counts as missing.
        if (!std::filesystem::is_regular_file(path_from_utf8(task.archive), ignored)) {
            end = End::failure;
            reason = "Archive file not found.";
        } else {
            extract_archive(task.archive, task.destination, progress,
                            {stop, task.no_doubled_folder});
        }
    } catch (const ExtractionStopped&) {
        end = End::stopped;
    } catch (const std::exception& failure) {
        end = End::failure;
        reason = QString::fromStdString(failure.what());
    }
    // The progress first, then the end: steps posted run in order.
    _relay.flush();
    QMetaObject::invokeMethod(
        this,
        [this, task, end, reason] {
            _running = false;
            if (end == End::success) emit succeeded(task);
            if (end == End::failure) emit failed(task, reason);
            if (end == End::stopped) emit stopped(task);
        },
        Qt::QueuedConnection);
}

}  // namespace ok
