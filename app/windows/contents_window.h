#pragma once

#include <QMimeData>
#include <QString>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contents_model.h"
#include "extraction_job.h"
#include "pipe/pipe.h"
#include "private_temp_folder.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace ok {

class Dialogs;

// The tree of the contents window; a drag out of it asks the window for
// the files first.
class ContentsView : public QTreeView {
  public:
    explicit ContentsView(QWidget* parent = nullptr) : QTreeView(parent) {}
    std::function<void()> drag_started;

  protected:
    void startDrag(Qt::DropActions actions) override;
};

// What an archive holds, in a window of its own: the members as a tree
// that fills while the archive is read, a filter, and what a user does
// with a pick of them: extract it (to a chosen folder, or by dragging it
// out), open one member with its application, or test the archive. Every
// action goes through the same loop, gate and texts as a whole extraction.
class ContentsWindow : public QWidget {
    Q_OBJECT
  public:
    // Starts reading `archive` at once. Members opened or dragged out go
    // to a private folder below `temp_root` (the system's temporary folder
    // when empty), removed when the window closes.
    ContentsWindow(const QString& archive, Dialogs& dialogs, QWidget* parent = nullptr,
                   const std::filesystem::path& temp_root = {});
    ~ContentsWindow() override;

    ContentsModel& model() { return _model; }
    ContentsView& view() { return *_view; }
    QLineEdit& filter_box() { return *_filter; }
    bool busy() const { return _job.running(); }
    QString status_text() const;

    // The selected members' paths (see common/member_pick.h), with the
    // members their hard links share.
    std::vector<std::string> picked() const;
    // "Extract…": the pick (everything when nothing is selected) to a folder
    // the user chooses, starting at the archive's own.
    void extract_picked();
    // "Test": checks every member.
    void test();
    // Extracts the member at `index` to the private folder and opens it
    // with the desktop's application for it.
    void open_member(const QModelIndex& index);
    // Extracts the pick to a new private folder, waiting (with progress when
    // it takes long), and names what it made as a drag carries files; null
    // when nothing is picked or the extraction did not complete.
    std::unique_ptr<QMimeData> drag_data();
    // Stops what the window is doing (reading, extracting, testing).
    void cancel();

  signals:
    // The archive's members are all read (or the reading failed or stopped).
    void reading_ended();
    // An extraction, test or opening ended.
    void action_ended();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class End { success, failure, stopped, skipped };
    using EndHandler = std::function<void(End end, const QString& reason)>;

    void _build();
    void _start_reading();
    // On the job's thread: one member read.
    void _arrive(Pipe<Member>& arrivals, const Member& member);
    void _stop_arrivals();
    void _take_arrived();
    void _run(const ExtractionTask& task, EndHandler on_end);
    void _ended(End end, const QString& reason);
    void _set_busy(bool busy);
    void _show_status(const QString& text, const char* colour);
    void _show_totals();
    void _drag();
    QString _archive_name() const;

    QString _archive;
    Dialogs& _dialogs;
    ContentsModel _model;
    ExtractionJob _job;
    QString _details;  // every member that failed in the last action, when several did
    EndHandler _on_end;
    PrivateTempFolder _temp;
    bool _reading = false;
    bool _unread = false;  // the names were not read: no password was given
    // Members read on the job's thread, waiting for the interface thread
    // (one pipe for each reading); the reading waits while there are
    // MOST_ARRIVED of them, so a fast reader never piles up a copy of a large
    // archive's list.
    static constexpr std::size_t MOST_ARRIVED = 32768;
    std::shared_ptr<Pipe<Member>> _arrivals;
    std::atomic<bool> _drain_posted = false;
    QTimer _arrival_timer;
    QTimer _filter_timer;

    QLineEdit* _filter = nullptr;
    ContentsView* _view = nullptr;
    QPushButton* _extract_button = nullptr;
    QPushButton* _test_button = nullptr;
    QPushButton* _cancel_button = nullptr;
    QLabel* _status = nullptr;
    QLabel* _amounts = nullptr;  // an extraction's bytes done of the total, speed, time left
    QProgressBar* _bar = nullptr;
};

}  // namespace ok
