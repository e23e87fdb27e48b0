/*
 * Drives the main window the way a user does, through its fields, buttons, keys, drops and
 * closing, and checks the statuses, boxes and files that result. Each window is handed two fakes:
 * one answers and records the dialogs, the other stands in for the context menu registration. A
 * test sets the answers first, acts, then compares the recorded boxes with text of the form
 * "kind|title|message". Extractions run against real archives in temporary folders while the event
 * loop turns, so a test has to wait for the end of a run before it looks at the results.
 */
#include "main_window.h"
#include "extraction_queue.h"
#include "writing/conflicts.h"

#include <QDir>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "api/archive_handler.h"
#include "archive_builder.h"
#include "card_frame.h"
#include "fake_context_menu.h"
#include "fake_dialogs.h"
#include "formats/formats.h"
#include "lanczos.h"
#include "palette.h"
#include "status_sequence.h"
#include "szip_builder.h"
#include "temp_folder.h"
#include "unsupported_text.h"

namespace ok {

namespace fs = std::filesystem;

class MainWindowTest : public QObject {
    Q_OBJECT

    testing::FakeDialogs dialogs;
    // Both fakes are members while the windows are locals of the test functions, so the fakes
    // outlive every window that was given them.
    testing::FakeContextMenu context_menu;

    // Gives the path with the platform's own separators, which is why fields are compared with q()
    // directly but with literal paths only after toNativeSeparators.
    static QString q(const fs::path& path) { return QString::fromStdString(path.string()); }
    // Expected destinations come from guess_extract_dir itself, so a comparison with this shows
    // that the window agrees with that function for the given archive and mode, not that the
    // folder name is the right one.
    static QString guess(const QString& archive, const char* mode) {
        return QString::fromStdString(guess_extract_dir(archive.toStdString(), mode));
    }

    // Starts an extraction and waits until the window has its controls back;
    // returns the statuses shown, in order.
    QStringList run_extraction(MainWindow& window) {
        // The spy has to be listening before the start, or "Starting …" would be missed.
        QSignalSpy statuses(&window, &MainWindow::status_shown);
        window._start_extract();
        // QTRY_VERIFY leaves the enclosing function with a plain return on failure, which does not
        // compile in one that returns a QStringList. Inside the lambda it does. After a timeout
        // the failure is recorded, but the rest still runs and returns the statuses seen so far.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!window.running() && window.extract_button()->isEnabled(),
                                     10000);
        }();
        // Delivers what is still queued, so that a status posted at the very end of the run is in
        // the list too.
        QCoreApplication::processEvents();
        QStringList texts;
        for (const QList<QVariant>& call : statuses) texts << call.at(0).toString();
        return texts;
    }

  private slots:
    // Qt Test calls this before each test function and each data row, so neither recorded boxes
    // nor prepared answers leak from one test into the next.
    void init() {
        dialogs = testing::FakeDialogs();
        context_menu = testing::FakeContextMenu();
    }

    // An empty path means no preload: both fields stay blank and the mode falls back to "subdir".
    void starts_empty_without_a_preload() {
        MainWindow window("", dialogs, context_menu);
        QCOMPARE(window.windowTitle(), QString("OmbrelKastavel"));
        QCOMPARE(window.minimumSize(), QSize(560, 560));
        QCOMPARE(window.size(), QSize(660, 640));
        QVERIFY(window.archive_entry()->text().isEmpty());
        QVERIFY(window.destination_entry()->text().isEmpty());
        QCOMPARE(window.mode(), QString("subdir"));
        QCOMPARE(window.status_text(), QString("Ready"));
        // Progress is a fraction, 0.0 here and 1.0 after a finished run.
        QCOMPARE(window.progress_value(), 0.0);
        QVERIFY(!window.open_button()->isEnabled());
        QVERIFY(!window.context_menu_switch()->isChecked());
        QCOMPARE(window.extract_button()->text(), QString("  Extract"));
    }

    void preloads_the_archive_and_shows_the_registration() {
        // Set before the window is built: the switch has to show the registration from the start,
        // without a click.
        context_menu.installed = true;
        MainWindow window("/in/photos.szip", dialogs, context_menu);
        QCOMPARE(window.archive_entry()->text(), QString("/in/photos.szip"));
        QCOMPARE(window.destination_entry()->text(), guess("/in/photos.szip", "subdir"));
        QVERIFY(window.context_menu_switch()->isChecked());
        // A registry that cannot be asked shows the switch off.
        context_menu.probe_fails = true;
        // The fake still says installed, so the switch can only be off here because the probe
        // failed.
        MainWindow unsure("", dialogs, context_menu);
        QVERIFY(!unsure.context_menu_switch()->isChecked());
    }

    // One window goes through the whole sequence, so each step starts from the fields and mode
    // that the step before left behind.
    void destination_follows_the_mode_until_a_custom_folder_is_chosen() {
        MainWindow window("", dialogs, context_menu);
        dialogs.next_file = "/in/a.7z";
        window.set_mode("here");
        window._browse_archive();
        QCOMPARE(window.destination_entry()->text(), guess("/in/a.7z", "here"));
        // Every format of the table: all together (either letter case), then each, then all files.
        const QStringList choices = dialogs.shown.first().split(";;");
        // The fake records kind, title and filter joined by "|". Splitting at ";;" therefore
        // leaves the kind and title in front of the first filter entry.
        QVERIFY(choices.first().startsWith(
            "open_file|Select archive|All supported archives (*.szip *.SZIP *.zip"));
        // Endings of two parts have to be listed in full, and the upper-case forms follow the
        // lower-case ones.
        QVERIFY(choices.first().contains("*.tar.gz *.tgz *.TAR.GZ *.TGZ"));
        // Skips the combined entry at index 0 and takes the next six, which pins their order as
        // well as their text.
        QCOMPARE(choices.mid(1, 6),
                 (QStringList{"SZIP archive (*.szip)", "ZIP archive (*.zip)",
                              "ZIP-based package (*.jar *.war *.ear *.apk *.aab *.xpi *.crx *.whl "
                              "*.egg *.nupkg *.vsix *.ipa *.appx *.msix *.epub *.kmz *.cbz)",
                              "7-Zip archive (*.7z *.cb7)", "RAR archive (*.rar *.cbr)",
                              "Tar archive (*.tar *.pax *.cbt)"}));
        QVERIFY(choices.contains("Tar archive (gzip) (*.tar.gz *.tgz)"));
        QVERIFY(choices.contains("Parts of split archives (*.001 *.z01 *.r00)"));
        // The three entries beyond the table are the combined one, the parts of split archives and
        // "All files". A table of 10 formats would give 13 choices.
        QCOMPARE(choices.size(), static_cast<qsizetype>(FORMATS.size()) + 3);
        QCOMPARE(choices.last(), QString("All files (*.*)"));
        // The archive field is left alone, so the new destination has to be worked out again from
        // /in/a.7z.
        window.set_mode("subdir");
        window._mode_changed();
        QCOMPARE(window.destination_entry()->text(), guess("/in/a.7z", "subdir"));

        // A folder picked by hand switches the mode to custom. From then on another archive
        // changes the archive field alone, as the next browse shows.
        dialogs.next_folder = "/chosen";
        window._browse_dest();
        QCOMPARE(window.mode(), QString("custom"));
        QCOMPARE(window.destination_entry()->text(),
                 QDir::toNativeSeparators("/chosen"));  // "\\chosen" on Windows
        dialogs.next_file = "/in/b.zip";
        window._browse_archive();
        QCOMPARE(window.archive_entry()->text(), QDir::toNativeSeparators("/in/b.zip"));
        QCOMPARE(window.destination_entry()->text(), QDir::toNativeSeparators("/chosen"));

        // The dialogs open where the paths are, when they are there.
        testing::TempFolder temp;
        // An empty file will do, because browsing needs the path to exist and does not extract
        // anything.
        testing::write_bytes(temp / "c.zip", "");
        window.archive_entry()->setText(q(temp / "c.zip"));
        // This destination does not exist, so the folder dialog has to fall back to the folder of
        // the archive. That is why the same folder is expected twice below.
        window.destination_entry()->setText("/nowhere/at/all");
        dialogs.opened_in.clear();
        // With no answers prepared both dialogs count as cancelled, and only the places they
        // opened in are of interest.
        dialogs.next_file.clear();
        dialogs.next_folder.clear();
        window._browse_archive();
        window._browse_dest();
        QCOMPARE(dialogs.opened_in, QStringList(2, QDir::fromNativeSeparators(q(temp.path()))));
        // Choosing the custom folder opens the folder dialog.
        dialogs.next_folder = q(temp / "chosen");
        // The mode is still custom from the earlier browse. Moving away from it first makes the
        // click on the radio button a real change.
        window.set_mode("subdir");
        // The button is found by its "mode" property, so the test does not depend on the wording
        // of its label.
        for (QAbstractButton* radio : window.findChildren<QRadioButton*>())
            if (radio->property("mode").toString() == "custom") radio->click();
        QCOMPARE(window.destination_entry()->text(), QDir::toNativeSeparators(q(temp / "chosen")));
        QCOMPARE(window.mode(), QString("custom"));
        // Puts known paths back, so that the cancelled dialogs below have something to leave
        // unchanged.
        window.archive_entry()->setText(QDir::toNativeSeparators("/in/b.zip"));
        window.destination_entry()->setText(QDir::toNativeSeparators("/chosen"));

        // Cancelled dialogs change nothing.
        dialogs.next_file.clear();
        dialogs.next_folder.clear();
        window._browse_archive();
        window._browse_dest();
        QCOMPARE(window.archive_entry()->text(), QDir::toNativeSeparators("/in/b.zip"));
        QCOMPARE(window.destination_entry()->text(), QDir::toNativeSeparators("/chosen"));
    }

    // The first start meets an empty field and gets a warning, the second a path that does not
    // exist and gets an error.
    void refuses_a_missing_archive_with_a_box() {
        MainWindow window("", dialogs, context_menu);
        window._start_extract();
        // The blanks around the path must be gone in the message, which shows that the field is
        // trimmed before the file is looked up.
        window.archive_entry()->setText("  /no/such/archive.zip ");
        window._start_extract();
        QCOMPARE(dialogs.shown,
                 (QStringList{"warning|No archive|Please select an archive file.",
                              "error|File not found|Archive not found:\n/no/such/archive.zip"}));
        // Both refusals come before a run begins, so the status line is still the one from the
        // start.
        QVERIFY(!window.running());
        QCOMPARE(window.status_text(), QString("Ready"));
    }

    void extracts_with_live_status_then_offers_the_folder() {
        testing::TempFolder temp;
        testing::write_bytes(
            temp / "photos.szip",
            testing::SzipBuilder(2).entry("a.txt", "A").entry("b/c.txt", "C").bytes());
        MainWindow window("", dialogs, context_menu);
        // setText leaves the destination empty here. It is the start of the extraction that has to
        // fill it in, from the trimmed path.
        window.archive_entry()->setText("  " + q(temp / "photos.szip") + "  ");
        const QString dest = guess(q(temp / "photos.szip"), "subdir");

        const QStringList statuses = run_extraction(window);
        QCOMPARE(window.destination_entry()->text(), dest);  // filled in before the run
        // Only the order is checked for the texts in between, since updates may be merged. The
        // first and the last status are fixed and compared exactly below.
        QVERIFY(testing::in_order_within(
            statuses, {QString::fromUtf8("Starting …"), "  a.txt", "  b/c.txt", "  Complete",
                       QString::fromUtf8("Done  →  ") + dest}));
        QCOMPARE(statuses.first(), QString::fromUtf8("Starting …"));
        QCOMPARE(statuses.last(), QString::fromUtf8("Done  →  ") + dest);
        QCOMPARE(window.status_colour(), QColor(CLR_SUCCESS));
        QCOMPARE(window.progress_value(), 1.0);
        QVERIFY(window.open_button()->isEnabled());
        QCOMPARE(window.extract_button()->text(), QString("  Extract"));
        QCOMPARE(dialogs.shown, QStringList{"information|Done|Extracted to:\n" + dest});
        // Ties the guessed destination to a real place on disk: photos.szip in "subdir" mode ends
        // up in a folder named photos beside it.
        QCOMPARE(testing::read_bytes(temp / "photos" / "b" / "c.txt"), std::string("C"));

        window._open_dest_folder();
        QCOMPARE(dialogs.opened_folders, QStringList{dest});
        // With the destination cleared there is nothing to open, so the count must stay at the one
        // folder opened before.
        window.destination_entry()->clear();
        window._open_dest_folder();
        QCOMPARE(dialogs.opened_folders.size(), 1);
    }

    void takes_a_path_as_it_is_pasted_and_focuses_the_first_field() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "two words.szip",
                             testing::SzipBuilder(1).entry("a.txt", "A").bytes());
        const QString archive = q(temp / "two words.szip");
        // Windows' "Copy as path", a file manager's URI, a typed path with blanks.
        for (const QString& pasted :
             {"\"" + archive + "\"", "  '" + archive + "' ",
              QUrl::fromLocalFile(QDir::fromNativeSeparators(archive)).toString()}) {
            // Checks the clean-up function by itself first, so that a failure here is told apart
            // from one in the window.
            QCOMPARE(typed_path(pasted), archive);
            MainWindow window("", dialogs, context_menu);
            // Without an archive the first thing to do is to give one, so its field has the focus.
            QCOMPARE(window.focusWidget(), window.archive_entry());
            window.archive_entry()->setText(pasted);
            run_extraction(window);
            // The run also rewrites the field: the quotes, blanks or URI form are replaced by the
            // plain path.
            QCOMPARE(window.archive_entry()->text(), archive);
            QCOMPARE(testing::read_bytes(temp / "two words" / "a.txt"), std::string("A"));
            // Each round starts without the folder. Otherwise a.txt from the round before would
            // already be there, and reading it would prove nothing about this one.
            fs::remove_all(temp / "two words");
            dialogs.shown.clear();
        }
        // A preloaded archive leaves nothing to type, so the focus goes to the button instead.
        MainWindow given(archive, dialogs, context_menu);
        QCOMPARE(given.focusWidget(), given.extract_button());
    }

    // Extracting again over a changed file asks; Cancel stops with the
    // user's file as it was.
    void asks_before_replacing_and_cancel_stops() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "notes.szip",
                             testing::SzipBuilder(1).entry("a.txt", "from the archive").bytes());
        MainWindow window("", dialogs, context_menu);
        window.archive_entry()->setText(q(temp / "notes.szip"));
        // This first run puts a.txt in place. The edit that follows makes it differ from the
        // archive's copy, which is what leads to the question.
        run_extraction(window);
        testing::write_bytes(temp / "notes" / "a.txt", "edited");
        // Drops the "Done" box of the first run, so that the exact comparison below sees the
        // second run only.
        dialogs.shown.clear();
        dialogs.conflict_answer = {ConflictChoice::stop, false};
        const QStringList statuses = run_extraction(window);
        // The conflict question is the whole list: stopping on the user's own answer brings up no
        // further box.
        QCOMPARE(dialogs.shown, QStringList{"conflict|notes.szip|a.txt"});
        QVERIFY(statuses.last().startsWith("Stopped"));
        QCOMPARE(testing::read_bytes(temp / "notes" / "a.txt"), std::string("edited"));
    }

    void reports_a_failure_and_gives_the_controls_back() {
        testing::TempFolder temp;
        // The file exists, so it passes the check for a missing archive and fails only once the
        // extraction has started.
        testing::write_bytes(temp / "notes.txt", "text");
        MainWindow window("", dialogs, context_menu);
        window.archive_entry()->setText(q(temp / "notes.txt"));
        const QString message = QString::fromStdString(testing::UNSUPPORTED_TXT);
        // (The status line takes the first line; the box, all of it.)
        QCOMPARE(run_extraction(window),
                 (QStringList{QString::fromUtf8("Starting …"), "Error: " + first_line(message)}));
        QCOMPARE(window.status_colour(), QColor(CLR_ERROR));
        QCOMPARE(dialogs.shown, QStringList{"error|Extraction error|'notes.txt': " + message});
        QVERIFY(window.extract_button()->isEnabled());
        // Nothing was extracted, so there is no folder to offer.
        QVERIFY(!window.open_button()->isEnabled());
    }

    // Each extraction is a run of its own: the password is asked for again
    // the next time; Cancel skips the archive without a box.
    void asks_for_the_password_and_skips_the_archive_without_one() {
        testing::TempFolder temp;
        const fs::path archive = fs::path(OK_TEST_FIXTURES) / "encrypted" / "aes256.zip";
        MainWindow window("", dialogs, context_menu);
        window.archive_entry()->setText(q(archive));
        // Custom mode has to be set by hand, as setText is not typing. In a mode that follows the
        // archive the destination below would be replaced at the start.
        window.set_mode(qt_text(MODE_CUSTOM));
        window.destination_entry()->setText(q(temp / "out"));
        // A single answer is prepared. The first run uses it up, and the second finds none, which
        // counts as Cancel.
        dialogs.passwords = {"secret"};
        run_extraction(window);
        QCOMPARE(testing::read_bytes(temp / "out" / "docs" / "hello.txt"),
                 std::string("Hello, encrypted world.\n"));
        QCOMPARE(dialogs.shown,
                 (QStringList{"password|aes256.zip|first",
                              "information|Done|Extracted to:\n" + q(temp / "out")}));
        dialogs.shown.clear();
        // A fresh destination makes it certain that whatever is found there was written by the
        // second run.
        window.destination_entry()->setText(q(temp / "again"));
        const QStringList statuses = run_extraction(window);
        // The question is marked "first" again, so the password of the run before was neither kept
        // nor counted as a wrong try. No other box follows.
        QCOMPARE(dialogs.shown, QStringList{"password|aes256.zip|first"});
        QCOMPARE(statuses.last(), QString("Skipped: no password was given for aes256.zip"));
        // Not even an empty destination folder may be left behind.
        QVERIFY(!fs::exists(temp / "again"));
        QVERIFY(window.extract_button()->isEnabled());
    }

    void names_each_7z_member_in_one_pass() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "a.7z",
                             testing::ArchiveBuilder(testing::ArchiveBuilder::Format::seven_zip)
                                 .file("x.txt", "x")
                                 .file("y.txt", "y")
                                 .bytes());
        MainWindow window(q(temp / "a.7z"), dialogs, context_menu);
        // Connected before the start, so the list begins with "Starting …".
        QSignalSpy statuses(&window, &MainWindow::status_shown);
        // One pass: each member is named as it is written. Updates are
        // coalesced, so what shows depends on timing, but only ever in the
        // calls' order, ending in "Complete" (always shown, being the last).
        window._start_extract();
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 10000);
        QCoreApplication::processEvents();
        QStringList texts;
        for (const QList<QVariant>& call : statuses) texts << call.at(0).toString();
        QVERIFY(testing::in_order_within(
            texts, {QString::fromUtf8("Starting …"), "  x.txt", "  y.txt", "  Complete",
                    QString::fromUtf8("Done  →  ") + window.destination_entry()->text()}));
        // A member's name may be skipped when updates are merged, so this is the one progress text
        // that is demanded outright.
        QVERIFY(texts.contains("  Complete"));
        QCOMPARE(window.progress_value(), 1.0);
    }

    // While it runs, Extract is Cancel, and Escape cancels too: the
    // extraction stops, what was written is whole, the controls come back.
    void the_extract_button_and_escape_cancel_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("button") << false;
        QTest::newRow("escape") << true;
    }
    void the_extract_button_and_escape_cancel() {
        QFETCH(bool, escape);
        testing::TempFolder temp;
        testing::SzipBuilder many(20000);
        // So many members keep the run going long enough to be interrupted. Each holds exactly 16
        // bytes, so a file cut short shows in its size.
        for (int i = 0; i < 20000; ++i) many.entry("f" + std::to_string(i), "sixteen bytes ..");
        testing::write_bytes(temp / "many.szip", many.bytes());
        MainWindow window(q(temp / "many.szip"), dialogs, context_menu);
        window.show();
        QSignalSpy statuses(&window, &MainWindow::status_shown);
        window._start_extract();
        // Checked without a wait: the window must count as running, with its button and fields
        // switched over, as soon as the start returns.
        QVERIFY(window.running());
        QCOMPARE(window.extract_button()->text(), QString("  Cancel"));
        QVERIFY(window.archive_entry()->isReadOnly());
        // The first status is "Starting …", so a second one means that the extraction is under way
        // when it is cancelled.
        QTRY_VERIFY_WITH_TIMEOUT(statuses.size() >= 2, 10000);
        if (escape) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            window.extract_button()->click();
        }
        // There is no wait here either. The run has to be over by the time the click or key press
        // returns.
        QVERIFY(!window.running());
        QCOMPARE(window.status_text(), QString("Stopped: many.szip was not extracted in full"));
        QCOMPARE(window.extract_button()->text(), QString("  Extract"));
        QVERIFY(!window.archive_entry()->isReadOnly());
        // Every file left behind has its full 16 bytes: cancelling may leave members out, but none
        // half written.
        for (const auto& entry : fs::directory_iterator(temp / "many"))
            QCOMPARE(fs::file_size(entry), std::uintmax_t{16});
        // Lets the event loop turn for a while, so that a late update from the stopped run would
        // arrive and overwrite the status.
        QTest::qWait(200);
        QCOMPARE(window.status_text(), QString("Stopped: many.szip was not extracted in full"));
        // Cancelling is the user's own wish and needs no box, unlike closing the window in the
        // middle of a run.
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A typed archive takes its own destination in the modes that follow the
    // archive; a typed destination is the user's, and makes the mode custom.
    void typed_paths_are_taken_as_the_user_means_them() {
        testing::TempFolder temp;
        for (const char* name : {"small.szip", "docs.szip"})
            testing::write_bytes(temp / name, testing::SzipBuilder(1).entry("a.txt", "a").bytes());
        // The preload sets the destination for small.szip. Replacing the archive's text then
        // leaves that destination outdated until the start works it out again.
        MainWindow window(q(temp / "small.szip"), dialogs, context_menu);
        window.archive_entry()->setText(q(temp / "docs.szip"));
        window._start_extract();
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 10000);
        QVERIFY(fs::exists(temp / "docs" / "a.txt"));
        QVERIFY(!fs::exists(temp / "small"));
        // Real key presses are used because QLineEdit tells edits by the user apart from setText.
        // They add to the end, so ".../docs" becomes ".../docs-mine".
        QTest::keyClicks(window.destination_entry(), "-mine");
        QCOMPARE(window.mode(), QString("custom"));
        // The mode is custom now, so small.szip has to go to docs-mine rather than to a folder of
        // its own.
        window.archive_entry()->setText(q(temp / "small.szip"));
        QTest::keyClick(window.archive_entry(), Qt::Key_Return);  // Enter starts
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 10000);
        QVERIFY(fs::exists(temp / "docs-mine" / "a.txt"));
    }

    // Closing the window mid-extraction stops the worker before the window
    // goes: what was written is whole, and nothing is written after.
    void closing_stops_the_extraction() {
        testing::TempFolder temp;
        testing::SzipBuilder many(20000);
        // As in the cancel test, the number of members keeps the run busy and the 16 bytes make a
        // partial file visible.
        for (int i = 0; i < 20000; ++i) many.entry("f" + std::to_string(i), "sixteen bytes ..");
        testing::write_bytes(temp / "many.szip", many.bytes());
        MainWindow window(q(temp / "many.szip"), dialogs, context_menu);
        window.show();
        QSignalSpy statuses(&window, &MainWindow::status_shown);
        window._start_extract();
        QTRY_VERIFY_WITH_TIMEOUT(statuses.size() >= 2, 10000);  // "Starting …", then a member
        window.close();
        // Checked right after close() returns, so the closing itself has to wait for the worker.
        QVERIFY(!window.running());
        // Reads the folder anew at each call, so the two counts can be compared.
        const auto count = [&] {
            return std::distance(fs::directory_iterator(temp / "many"), fs::directory_iterator());
        };
        const auto after_close = count();
        // Fewer files than members shows that the run was really interrupted and had not simply
        // finished before the window closed.
        QVERIFY(after_close < 20000);
        for (const auto& entry : fs::directory_iterator(temp / "many"))
            QCOMPARE(fs::file_size(entry), std::uintmax_t{16});
        // Gives a worker that was still alive time to write another file, which the second count
        // would show.
        QTest::qWait(300);
        QCOMPARE(count(), after_close);
        QCOMPARE(dialogs.shown,
                 QStringList{"warning|Extraction stopped|'many.szip' was not extracted in full: "
                             "the extraction was stopped when the window closed. The files "
                             "written whole are kept."});
    }

    // The switch starts off, so the clicks in turn install, uninstall and try to install again.
    void switch_registers_and_flips_back_on_failure() {
        MainWindow window("", dialogs, context_menu);
        window.context_menu_switch()->click();
        QCOMPARE(context_menu.installs, 1);
        QCOMPARE(dialogs.shown.last(),
                 QString("information|Context menu registered|Right-click menu installed for every "
                         "archive format this program reads."));
        window.context_menu_switch()->click();
        QCOMPARE(context_menu.uninstalls, 1);
        QCOMPARE(dialogs.shown.last(),
                 QString("information|Context menu removed|Right-click menu entries removed."));

        // Set only now, with the switch off again, so that the failure meets an install.
        context_menu.failure = "Access is denied.";
        window.context_menu_switch()->click();
        QCOMPARE(dialogs.shown.last(), QString("error|Registry error|Access is denied."));
        QVERIFY(!window.context_menu_switch()->isChecked());
        // The failed try counts as a call, which makes two installs in all.
        QCOMPARE(context_menu.installs, 2);
        QCOMPARE(context_menu.uninstalls, 1);  // flipping back did not call the handler
    }

    void a_dropped_file_is_taken_like_browse() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "dropped.zip", "x");
        MainWindow window("", dialogs, context_menu);
        // A mode other than the default shows that a drop uses the chosen mode for the
        // destination, as browsing does.
        window.set_mode("here");
        // Returns whether the window accepted the drag on entering. The drop is sent in either
        // case, so a refused drag also tests that the drop itself changes nothing.
        const auto drop = [&](const QList<QUrl>& urls) {
            QMimeData data;
            data.setUrls(urls);
            // As a real drag does: the window is entered, then dropped on.
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            // sendEvent handles the event before it returns, so the events and the data they point
            // to can live on the stack.
            QCoreApplication::sendEvent(&window, &enter);
            QDropEvent event(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
            return enter.isAccepted();
        };
        // Refused in turn are two files at once, a folder, and an address that is not a local
        // file.
        QVERIFY(!drop({QUrl::fromLocalFile(q(temp / "dropped.zip")),
                       QUrl::fromLocalFile(q(temp / "dropped.zip"))}));
        QVERIFY(!drop({QUrl::fromLocalFile(q(temp.path()))}));
        QVERIFY(!drop({QUrl("https://example.org/a.zip")}));
        QVERIFY(window.archive_entry()->text().isEmpty());
        QVERIFY(drop({QUrl::fromLocalFile(q(temp / "dropped.zip"))}));
        QCOMPARE(window.archive_entry()->text(), q(temp / "dropped.zip"));
        QCOMPARE(window.destination_entry()->text(), guess(q(temp / "dropped.zip"), "here"));
    }

    // A broken style or layout must not pass silently: check a few pixels.
    void paints_header_accent_line_and_card_stripe() {
        MainWindow window("", dialogs, context_menu);
        window.show();
        // The layout and the first painting have to be done before the picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        // Window coordinates serve as image pixels here, which holds at a device pixel ratio of 1.
        // Row 5 lies in the header, and row 67 on the accent line.
        QCOMPARE(image.pixelColor(window.width() / 2, 5), QColor(CLR_HEADER));
        QCOMPARE(image.pixelColor(window.width() / 2, 67), QColor(CLR_ACCENT));
        const auto* card = window.findChild<CardFrame*>();
        QVERIFY(card != nullptr);
        // mapTo turns a point of the card into one of the window. Two pixels from the left edge is
        // on the stripe, six from the right is the card's surface, and an x of -10 is outside it,
        // on the window's background.
        const QPoint stripe = card->mapTo(&window, QPoint(2, card->height() / 2));
        QCOMPARE(image.pixelColor(stripe), QColor(CLR_ACCENT));
        const QPoint inside = card->mapTo(&window, QPoint(card->width() - 6, card->height() / 2));
        QCOMPARE(image.pixelColor(inside), QColor(CLR_SURFACE));
        const QPoint body = card->mapTo(&window, QPoint(-10, card->height() / 2));
        QCOMPARE(image.pixelColor(body), QColor(CLR_BG));
    }

    void lanczos_keeps_flat_colours_and_averages_detail() {
        QImage flat(64, 64, QImage::Format_ARGB32);
        flat.fill(QColor("#0064c8"));
        // 64 to 9 is not a whole ratio, so each new pixel weighs its sources differently. The
        // colour stays exact only if the weights add up to one.
        const QImage small = lanczos_resize(flat, 9, 9);
        QCOMPARE(small.size(), QSize(9, 9));
        QCOMPARE(small.pixelColor(4, 4), QColor("#0064c8"));
        QImage stripes(64, 64, QImage::Format_ARGB32);
        // Even columns are black and odd ones white, the finest detail an image can hold.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
        // Each new pixel covers 8 columns, 4 black and 4 white, so the average is about 127.5.
        // Picking single pixels instead would give 0 or 255, far outside the 125 to 131 allowed.
        const QColor grey = lanczos_resize(stripes, 8, 8).pixelColor(4, 4);
        QVERIFY(std::abs(grey.red() - 128) <= 3);
    }
};

}  // namespace ok

// Supplies main() with a QApplication. The .moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(ok::MainWindowTest)
#include "main_window_test.moc"
