// contents_driver show ARCHIVE: opens the contents window on ARCHIVE (as
// --contents does, offscreen), waits until every member is read and the
// tree drawn, and prints "seconds members peak_rss_kib filter_seconds", the
// last being how long narrowing the tree to a name takes once it is shown.
// contents_driver pick ARCHIVE MEMBER DEST: extracts the one member as the
// window's "Extract…" does and prints "seconds bytes_read" (what the
// process read of files, from /proc/self/io).

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTreeView>
#include <cstdio>
#include <fstream>
#include <string>

#include "api/archive_handler.h"
#include "contents_window.h"
#include "dialogs.h"
#include "quiet_dialogs.h"

namespace {

long peak_rss_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

unsigned long long bytes_read() {
    std::ifstream io("/proc/self/io");
    std::string key;
    unsigned long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

int show(const QString& archive) {
    ok::testing::QuietDialogs dialogs;
    QElapsedTimer clock;
    clock.start();
    ok::ContentsWindow window(archive, dialogs);
    QSignalSpy read(&window, &ok::ContentsWindow::reading_ended);
    window.show();
    if (!read.wait(600000)) return 1;
    // The first folder opened, as a user does first.
    window.view().expand(window.model().index(0, 0));
    window.grab();  // (drawn once, as a user sees it)
    const double shown = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const long peak = peak_rss_kib();
    clock.restart();
    window.model().set_filter("7");
    const double filtered = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    std::printf("%.3f %zu %ld %.3f\n", shown, window.model().tree().members(), peak, filtered);
    return 0;
}

int pick(const std::string& archive, const std::string& member, const std::string& dest) {
    const unsigned long long before = bytes_read();
    QElapsedTimer clock;
    clock.start();
    const ok::MemberPick picked({member});
    ok::ExtractionOptions options;
    options.pick = &picked;
    try {
        ok::extract_archive(archive, dest, {}, options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    std::printf("%.3f %llu\n", static_cast<double>(clock.nsecsElapsed()) / 1e9,
                bytes_read() - before);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "show" && argc == 3) {
        QApplication application(argc, argv);
        return show(QString::fromLocal8Bit(argv[2]));
    }
    if (mode == "pick" && argc == 5) return pick(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: contents_driver show ARCHIVE | pick ARCHIVE MEMBER DEST\n");
    return 2;
}
