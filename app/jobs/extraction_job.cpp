/*
 * Runs one extraction, test or listing at a time on a worker thread and lets that thread ask the
 * user questions. start() and start_listing() hand their pass to _launch(), whose thread runs it
 * inside _work(); the end is posted back, clears _running and emits one of four signals. For a
 * password or a conflict the worker emits a signal and sleeps in _await() until give_password() or
 * give_conflict_answer() fills the slot, or a stop ends the wait. _answer_mutex guards the two
 * slots, and the passwords are kept from run to run until forget_passwords().
 */
#include "extraction_job.h"

#include <QMetaObject>
#include <QWidget>
#include <exception>
#include <filesystem>

#include "api/archive_handler.h"
#include "common/extraction_error.h"
#include "common/failure_words.h"
#include "common/stoppable_wait.h"
#include "common/utf8_path.h"
#include "common_words.h"

namespace ok {

ExtractionJob::ExtractionJob(QObject* parent)
    : QObject(parent),
      _relay(this, [this](double fraction, const QString& status, const QString& amounts) {
          emit progressed(fraction, status, amounts);
      }) {}

ExtractionJob::~ExtractionJob() {
    // A worker waiting for an answer is woken by the stop as well, so this join does not wait for
    // the user.
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
}

bool ExtractionJob::start(const ExtractionTask& task) {
    return _launch(task, [this](const ExtractionTask& started, std::stop_token stop) {
        _extract(started, stop);
    });
}

bool ExtractionJob::start_listing(const ExtractionTask& task,
                                  std::function<void(const Member&)> each) {
    return _launch(
        task, [this, each = std::move(each)](const ExtractionTask& started, std::stop_token stop) {
            list_archive(started.archive, each, stop, _passwords.get());
        });
}

bool ExtractionJob::_launch(const ExtractionTask& task, Work work) {
    if (_running) return false;
    _running = true;
    // (The last one has ended: it posted its end last thing.)
    if (_thread.joinable()) _thread.join();
    // Made once and kept for later tasks. The callback reads _stop when it is called, so it gets
    // the token of the run in hand, not of the run that made it.
    if (!_passwords) {
        _passwords = std::make_unique<Passwords>(
            [this](const PasswordRequest& request) { return _ask(request, _stop); });
    }
    _thread = std::jthread([this, task, work = std::move(work)](std::stop_token stop) {
        _stop = stop;
        _work(task, stop, work);
    });
    return true;
}

// Naming `window` as the context makes these handlers run on its thread, though the worker emits
// the signals. `dialogs` is held by reference and must outlive the connections; a second call
// would connect again and ask everything twice.
void ExtractionJob::ask_with(Dialogs& dialogs, QWidget* window) {
    connect(this, &ExtractionJob::password_wanted, window,
            [this, &dialogs, window](const QString& archive_name, bool wrong, bool maybe_damaged) {
                give_password(dialogs.password(window, archive_name, {{}, wrong, maybe_damaged}));
            });
    connect(this, &ExtractionJob::conflict_wanted, window,
            [this, &dialogs, window](const QString& archive_name, const Conflict& conflict) {
                give_conflict_answer(dialogs.conflict(window, archive_name, conflict));
            });
}

template <typename Answer>
std::optional<Answer> ExtractionJob::_await(std::optional<Answer>& slot,
                                            const std::function<void()>& ask,
                                            const std::stop_token& stop) {
    {
        const std::lock_guard lock(_answer_mutex);
        // An answer that came after an earlier wait was stopped may still lie here and must not
        // answer this question.
        slot.reset();
    }
    // Asked without the lock, which _give() needs: a directly connected handler would answer
    // within this call. The predicate below looks at the slot itself, so an answer given before
    // the wait begins is not missed.
    ask();
    std::unique_lock lock(_answer_mutex);
    if (!wait_unless_stopped(_answered, lock, stop, [&slot] { return slot.has_value(); }))
        return std::nullopt;
    return std::exchange(slot, std::nullopt);
}

template <typename Answer>
void ExtractionJob::_give(std::optional<Answer>& slot, Answer answer) {
    {
        const std::lock_guard lock(_answer_mutex);
        slot = std::move(answer);
    }
    _answered.notify_all();
}

void ExtractionJob::give_conflict_answer(ConflictAnswer answer) { _give(_conflict_answer, answer); }

ConflictAnswer ExtractionJob::_ask_conflict(const QString& archive_name, const Conflict& conflict,
                                            const std::stop_token& stop) {
    const std::optional<ConflictAnswer> answer = _await(
        _conflict_answer, [&] { emit conflict_wanted(archive_name, conflict); }, stop);
    return answer.value_or(ConflictAnswer{ConflictChoice::stop, false});
}

void ExtractionJob::forget_passwords() {
    // The worker holds a bare pointer to the passwords, so they must stay while it runs. The next
    // launch makes a new set.
    if (_running) return;
    _passwords.reset();
}

void ExtractionJob::give_password(std::optional<Secret> password) {
    _give(_password_answer, std::move(password));
}

std::optional<Secret> ExtractionJob::_ask(const PasswordRequest& request,
                                          const std::stop_token& stop) {
    // Two layers: the outer one is empty after a stop, the inner one when the user gave no
    // password. Both come back as nullopt.
    std::optional<std::optional<Secret>> answer = _await(
        _password_answer,
        [&] {
            emit password_wanted(
                QString::fromStdString(escaped_file_name(utf8_from_path(request.archive))),
                request.wrong, request.maybe_damaged);
        },
        stop);
    return answer ? std::move(*answer) : std::nullopt;  // (nullopt: stopped)
}

void ExtractionJob::stop() {
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
    _running = false;  // (its end, posted, comes after)
}

void ExtractionJob::_extract(const ExtractionTask& task, const std::stop_token& stop) {
    const auto progress = [this](std::uint64_t done, std::uint64_t total, const std::string& name) {
        _relay.report(done, total, name);
    };
    if (task.test_only) {
        test_archive(task.archive, progress, stop, _passwords.get());
        return;
    }
    ExtractionOptions options{stop, task.no_doubled_folder, _passwords.get()};
    options.on_conflict = task.on_conflict;
    const QString archive_name = QString::fromStdString(escaped_file_name(task.archive));
    options.ask_conflict = [this, archive_name, stop](const Conflict& conflict) {
        return _ask_conflict(archive_name, conflict, stop);
    };
    const std::optional<MemberPick> pick =
        task.picked.empty() ? std::nullopt : std::optional<MemberPick>(task.picked);
    // `options` gets only a pointer, so `pick` has to live until extract_archive() returns. An
    // empty list in the task sets no pick at all, rather than one that matches nothing.
    if (pick) options.pick = &*pick;
    extract_archive(task.archive, task.destination, progress, options);
}

void ExtractionJob::_work(const ExtractionTask& task, std::stop_token stop, const Work& work) {
    enum class End { success, failure, stopped, skipped } end = End::success;
    QString reason;
    QString details;
    try {
        // An archive of a queue may have gone since it was chosen.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path_from_utf8(task.archive), ignored)) {
            end = End::failure;
            reason = QString::fromStdString(archive_not_found());
        } else {
            work(task, stop);
        }
    } catch (const ExtractionStopped&) {
        end = End::stopped;
    } catch (const ExtractionError& failure) {
        // A password not given is the user's choice and ends as skipped, whose signal carries no
        // reason.
        end = failure.kind() == ExtractionError::Kind::password_not_given ? End::skipped
                                                                          : End::failure;
        reason = QString::fromStdString(failure.what());
        for (const std::string& member : failure.failed_members())
            details += (details.isEmpty() ? "" : "\n") + QString::fromStdString(member);
    } catch (const std::exception& failure) {
        end = End::failure;
        reason = QString::fromStdString(failure_words(failure));
    }
    // The progress first, then the end: steps posted run in order.
    _relay.flush();
    // Runs on the interface thread, the one allowed to touch _running. If the job is destroyed
    // first, Qt drops the step and no end signal comes.
    QMetaObject::invokeMethod(
        this,
        [this, task, end, reason, details] {
            _running = false;
            if (end == End::success) emit succeeded(task);
            if (end == End::failure) emit failed(task, reason, details);
            if (end == End::stopped) emit stopped(task);
            if (end == End::skipped) emit skipped(task);
        },
        Qt::QueuedConnection);
}

}  // namespace ok
