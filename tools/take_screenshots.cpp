// Draws the program's two windows, as the program builds them, into PNG
// files for the README:  take_screenshots OUTPUT_FOLDER [SUFFIX]
// (main-window<SUFFIX>.png and silent-window<SUFFIX>.png).
// The main window shows a preloaded archive; the silent window is caught
// while it extracts a sample archive.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "appearance.h"
#include "context_menu_control.h"
#include "dialogs.h"
#include "main_window.h"
#include "password_dialog.h"
#include "silent_progress_window.h"

namespace {

// Dialogs that never block: a screenshot run must not wait for a click.
class QuietDialogs : public ok::Dialogs {
  public:
    void information(QWidget*, const QString&, const QString&) override {}
    void warning(QWidget*, const QString&, const QString&) override {}
    void error(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    QString open_file(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString choose_folder(QWidget*, const QString&, const QString&) override { return {}; }
    bool open_folder(const QString&) override { return true; }
    bool open_with_default_app(const QString&) override { return true; }
    std::optional<ok::Secret> password(QWidget*, const QString&,
                                       const ok::PasswordRequest&) override {
        return std::nullopt;
    }
};

// Shows the switch on without touching any registry.
class ShownAsInstalled : public ok::ContextMenuControl {
  public:
    bool is_installed() override { return true; }
    void install() override {}
    void uninstall() override {}
};

// An SZIP archive of many small entries, so the silent window is caught mid-way.
void write_sample(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    const auto u64 = [&](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    constexpr std::uint32_t count = 400;
    out << "SZIP";
    u32(count);
    const std::string data(256 * 1024, 'x');
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string name = "photos/2024/IMG_" + std::to_string(1000 + i) + ".jpg";
        u32(static_cast<std::uint32_t>(name.size()));
        out << name;
        u64(data.size());
        out << data;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: take_screenshots OUTPUT_FOLDER [SUFFIX]\n");
        return 2;
    }
    const QString suffix = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    QApplication application(argc, argv);
    ok::apply_appearance(application);
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / "ombrelkastavel-screenshots";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "Downloads");
    const std::filesystem::path archive = work / "Downloads" / "holiday-photos.szip";
    write_sample(archive);

    QuietDialogs dialogs;
    ShownAsInstalled context_menu;
    ok::MainWindow main_window(QString::fromStdString(archive.string()), dialogs, context_menu);
    main_window.show();
    ok::SilentProgressWindow silent(archive.string(),
                                    (work / "Downloads" / "holiday-photos").string(), dialogs);
    silent.show();

    int status = 0;
    QObject::connect(
        &silent, &ok::SilentProgressWindow::status_shown, &silent, [&](const QString&) {
            if (silent.progress_value() < 0.4 || silent.property("shot").toBool()) return;
            silent.setProperty("shot", true);
            if (!silent.grab().save(output.filePath("silent-window" + suffix + ".png"))) status = 1;
            if (!main_window.grab().save(output.filePath("main-window" + suffix + ".png")))
                status = 1;
            // The extraction goes on: let the silent window finish and close
            // itself (the last window closing ends the run), so that no file is
            // still open when the folder is removed (Windows refuses that).
            main_window.close();
        });
    // The password dialog, as an encrypted archive's first member brings it.
    ok::PasswordDialog password("Quarterly report 2026.zip", {});
    password.field()->setText("hunter2");
    password.show();
    QObject::connect(
        &silent, &ok::SilentProgressWindow::archive_shown, &password,
        [&] {
            if (!password.grab().save(output.filePath("password-dialog" + suffix + ".png")))
                status = 1;
            password.close();
        },
        Qt::SingleShotConnection);
    const int result = application.exec();
    std::filesystem::remove_all(work);
    return result != 0 ? result : status;
}
