#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

#include "progress_relay.h"
#include "slim_progress_bar.h"

namespace ok {

class Dialogs;

// The small window behind "Extract here" / "Extract to folder": a progress
// bar and a status line while one archive is extracted on a worker thread;
// it closes itself when the work is done.
class SilentProgressWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int START_DELAY_MS = 120;
    static constexpr int CLOSE_DELAY_MS = 700;

    SilentProgressWindow(std::string archive, std::string destination, Dialogs& dialogs,
                         QWidget* parent = nullptr);

    double progress_value() const { return _bar->value(); }
    QString status_text() const { return _status->text(); }

signals:
    // Every status text as it is shown, in order.
    void status_shown(const QString& text);

private:
    void _build();
    void _start();
    void _work();
    // Hands a step to the interface thread; steps run in the order posted.
    void _post(std::function<void()> step);
    void _set_status(const QString& text);

    std::string _archive;
    std::string _destination;
    Dialogs& _dialogs;
    SlimProgressBar* _bar = nullptr;
    QLabel* _status = nullptr;
    ProgressRelay _relay;
};

}  // namespace ok
