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
#include <random>
#include <string>

#include "appearance.h"
#include "archive_builder.h"
#include "conflict_dialog.h"
#include "contents_window.h"
#include "context_menu_control.h"
#include "dialogs.h"
#include "main_window.h"
#include "password_dialog.h"
#include "quiet_dialogs.h"
#include "silent_progress_window.h"
#include "translations.h"

namespace {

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

// Bytes that do not compress, as photos' do not.
std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// A website's files, for the contents window.
void write_contents_sample(const std::filesystem::path& path) {
    ok::testing::ArchiveBuilder zip(ok::testing::ArchiveBuilder::Format::zip);
    const std::int64_t day = 86400;
    const std::int64_t start = 1781000000;
    zip.folder("Website 2026/", start)
        .file("Website 2026/index.html", std::string(18000, 'h'), 0644, start + day)
        .file("Website 2026/about.html", std::string(9400, 'h'), 0644, start + 2 * day)
        .file("Website 2026/css/site.css", std::string(5200, 'c'), 0644, start + 3 * day);
    for (int i = 1; i <= 9; ++i) {
        zip.file("Website 2026/images/photo-" + std::to_string(i) + ".jpg",
                 noise(static_cast<std::size_t>(180000 + i * 23000), static_cast<unsigned>(i)),
                 0644, start + (4 + i) * day);
    }
    zip.file("Website 2026/scripts/app.js", std::string(31000, 'j'), 0644, start + 5 * day)
        .symlink("Website 2026/latest.jpg", "images/photo-9.jpg")
        .file("Website 2026/README.md", "# Website\n", 0644, start + 6 * day);
    std::ofstream(path, std::ios::binary) << zip.bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: take_screenshots OUTPUT_FOLDER [SUFFIX]\n");
        return 2;
    }
    const QString suffix = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    // (In the language LANG names: the README's pictures in English, the
    // translations' in docs/ with their language as the suffix.)
    static ok::Translations translations;
    translations.use_for_the_core();
    QApplication application(argc, argv);
    translations.install_into(application);
    ok::apply_appearance(application);
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / "ombrelkastavel-screenshots";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "Downloads");
    const std::filesystem::path archive = work / "Downloads" / "holiday-photos.szip";
    write_sample(archive);

    ok::testing::QuietDialogs dialogs;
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
    // The question when a member's place is taken.
    ok::Conflict conflict;
    conflict.name = conflict.place = "Holiday 2026/beach.jpg";
    conflict.member_size = 2'400'000;
    conflict.member_modified = 1'785'000'000;
    conflict.existing.kind = ok::Standing::Kind::file;
    conflict.existing.size = 2'100'000;
    conflict.existing.modified = 1'784'000'000;
    ok::ConflictDialog question("holiday-photos.szip", conflict);
    question.show();
    QObject::connect(
        &silent, &ok::SilentProgressWindow::archive_shown, &question,
        [&] {
            if (!question.grab().save(output.filePath("conflict-dialog" + suffix + ".png")))
                status = 1;
            question.close();
        },
        Qt::SingleShotConnection);
    // The contents window, a folder opened and two members picked.
    const std::filesystem::path site = work / "Downloads" / "Website 2026.zip";
    write_contents_sample(site);
    ok::ContentsWindow contents(QString::fromStdString(site.string()), dialogs);
    contents.show();
    QObject::connect(&contents, &ok::ContentsWindow::reading_ended, &contents, [&] {
        ok::ContentsModel& model = contents.model();
        const QModelIndex top = model.index(0, 0);
        contents.view().expand(top);
        for (int row = 0; row < model.rowCount(top); ++row) {
            const QModelIndex child = model.index(row, 0, top);
            if (child.data().toString() == "images") contents.view().expand(child);
            if (child.data().toString() == "index.html" || child.data().toString() == "about.html")
                contents.view().selectionModel()->select(
                    child, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QTimer::singleShot(200, &contents, [&] {
            if (!contents.grab().save(output.filePath("contents-window" + suffix + ".png")))
                status = 1;
            contents.close();
        });
    });
    const int result = application.exec();
    std::filesystem::remove_all(work);
    return result != 0 ? result : status;
}
