#include "termination_signals.h"

#ifndef _WIN32

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace ok {
namespace {

// The handler may do next to nothing: it writes a byte, which the event
// loop reads (the self-pipe trick).
int signal_pipe[2] = {-1, -1};

void on_signal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto ignored = ::write(signal_pipe[1], &byte, 1);
}

}  // namespace

void close_windows_on_termination_signals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        [[maybe_unused]] const auto ignored = ::read(signal_pipe[0], &byte, 1);
        QApplication::closeAllWindows();
        // A window waiting unseen for late work is closed as well.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isHidden()) window->close();
    });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace ok

#else

namespace ok {

void close_windows_on_termination_signals() {}

}  // namespace ok

#endif
