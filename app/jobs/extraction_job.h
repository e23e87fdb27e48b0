#pragma once

#include <QObject>
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "common/passwords.h"
#include "dialogs.h"
#include "extraction_task.h"
#include "progress_relay.h"
#include "readers/member_source.h"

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

    // Starts extracting (or testing) `task`; false while another runs.
    bool start(const ExtractionTask& task);
    // Starts listing the archive of `task`: `each` gets every member, on
    // the job's thread; the end is told as an extraction's.
    bool start_listing(const ExtractionTask& task, std::function<void(const Member&)> each);
    // Asks the extraction in hand to stop and waits for it (within a piece
    // of data): what it was writing is taken back, complete members stay.
    // stopped() follows, unless it had ended already.
    void stop();
    bool running() const { return _running; }

    // The answer to password_wanted(): the password, or nullopt when the
    // user gave none (the archive is then skipped).
    void give_password(std::optional<Secret> password);
    // Answers password_wanted() and conflict_wanted() with the dialogs of
    // `dialogs`, over `window`.
    void ask_with(Dialogs& dialogs, QWidget* window);
    // The answer to conflict_wanted().
    void give_conflict_answer(ConflictAnswer answer);
    // The passwords that worked are tried on every archive this job
    // extracts until the run ends: then they are wiped.
    void forget_passwords();

  signals:
    // The latest progress: the bar's fraction (negative while the total is
    // not known), the status text ("  " and the member's name), and the
    // bytes done of the total with the speed and time left.
    void progressed(double fraction, const QString& status, const QString& amounts);
    void succeeded(const ok::ExtractionTask& task);
    // `details`: every member that failed, a line each, when several did
    // (`reason` names the first few); else empty.
    void failed(const ok::ExtractionTask& task, const QString& reason, const QString& details);
    void stopped(const ok::ExtractionTask& task);
    // The archive needs a password and the user gave none.
    void skipped(const ok::ExtractionTask& task);
    // The extraction waits for give_password(), for the archive whose file
    // name is `archive_name`.
    // `wrong`: the last one given was refused; `maybe_damaged`: by the
    // data's checksum, which damage would fail too.
    void password_wanted(const QString& archive_name, bool wrong, bool maybe_damaged);
    // The extraction waits for give_conflict_answer(): a member of the
    // archive `archive_name` whose place is taken.
    void conflict_wanted(const QString& archive_name, const ok::Conflict& conflict);

  private:
    // The pass a task asks for, with the job's progress and passwords.
    using Work = std::function<void(const ExtractionTask& task, std::stop_token stop)>;
    bool _launch(const ExtractionTask& task, Work work);
    void _extract(const ExtractionTask& task, const std::stop_token& stop);
    void _work(const ExtractionTask& task, std::stop_token stop, const Work& work);
    // On the extraction's thread: asks through password_wanted() and waits
    // for the answer, or for a stop.
    std::optional<Secret> _ask(const PasswordRequest& request, const std::stop_token& stop);
    // The same for a conflict; a stop answers stop.
    ConflictAnswer _ask_conflict(const QString& archive_name, const Conflict& conflict,
                                 const std::stop_token& stop);
    // Empties `slot`, asks through `ask` (a signal to the window) and
    // waits for the answer give_*() puts in it; nullopt for a stop.
    template <typename Answer>
    std::optional<Answer> _await(std::optional<Answer>& slot, const std::function<void()>& ask,
                                 const std::stop_token& stop);
    // Puts the window's answer in `slot` for _await().
    template <typename Answer>
    void _give(std::optional<Answer>& slot, Answer answer);

    ProgressRelay _relay;
    std::unique_ptr<Passwords> _passwords;  // (made on the interface thread, used on the job's)
    std::stop_token _stop;                  // the extraction's in hand (the job's thread's alone)
    std::mutex _answer_mutex;
    std::condition_variable _answered;
    std::optional<std::optional<Secret>> _password_answer;
    std::optional<ConflictAnswer> _conflict_answer;
    bool _running = false;  // (the interface thread's alone)
    std::jthread _thread;
};

}  // namespace ok
