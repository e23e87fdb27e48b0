/*
 * Runs the silent extraction window in a real event loop on small archives built in a temporary
 * folder, then checks three results: the boxes recorded by the fake dialogs, the files on disk and
 * the signals the window sent. A test creates its window with a destination and the fake, shows
 * it, and lets timers and worker run until it hides or finishes. Tests that act while work is
 * under way, by adding archives or stopping, hold the window themselves; the simpler ones leave
 * that to a shared helper. The last test draws the progress bar alone, without a window.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "fake_dialogs.h"
#include "silent_progress_window.h"
#include "slim_progress_bar.h"
#include "status_sequence.h"
#include "szip_builder.h"
#include "temp_folder.h"
#include "unsupported_text.h"
#include "writing/conflicts.h"

namespace ok {

// Qt Test runs each private slot as a test, so run_window is declared above that section to stay a
// plain helper. A test builds its own folder, dialogs and window, so none depends on what another
// left behind.
class SilentWindowTest : public QObject {
    Q_OBJECT

    // Runs a silent window on `archive` until it closes; returns the
    // statuses it showed, in order.
    QStringList run_window(const std::filesystem::path& archive, const std::filesystem::path& dest,
                           testing::FakeDialogs& dialogs, double* final_progress = nullptr) {
        SilentProgressWindow window(archive.string(), dest.string(), dialogs);
        // The spy is attached before show(), so that no status sent from then on is missed.
        QSignalSpy statuses(&window, &SilentProgressWindow::status_shown);
        window.show();
        // On failure the QTRY macro leaves its function with a bare `return;`, which does not
        // compile in one that returns a QStringList. The lambda takes that return: after a timeout
        // the test is already marked as failed, and the helper still returns the statuses seen so
        // far.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000); }();
        // Read here because the hidden window still exists; it is destroyed when this function
        // returns.
        if (final_progress) *final_progress = window.progress_value();
        QStringList texts;
        for (const QList<QVariant>& call : statuses) texts << call.at(0).toString();
        return texts;
    }

  private slots:
    void is_laid_out_as_designed() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "photos.szip", testing::SzipBuilder(0).bytes());
        testing::FakeDialogs dialogs;
        SilentProgressWindow window((temp / "photos.szip").string(), (temp / "photos").string(),
                                    dialogs);
        window.show();
        QCOMPARE(window.windowTitle(), QString::fromUtf8("OmbrelKastavel – Extracting …"));
        QCOMPARE(window.size(), QSize(420, 160));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.status_text(), QString::fromUtf8("Preparing …"));
        // The test has not waited since show(), so these checks see the window as it is before the
        // delayed start of the worker.
        QCOMPARE(window.progress_value(), 0.0);
        QVERIFY(window.findChildren<QLabel*>().first()->text() == "Extracting  photos.szip");
        // Closed before the worker's start: nothing is extracted, nothing is shown.
        window.close();
        // Twice the start delay: a start that outlived the close would have happened by now and
        // would show in the two checks below, as a box or as a created folder.
        QTest::qWait(SilentProgressWindow::START_DELAY_MS * 2);
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(!std::filesystem::exists(temp / "photos"));
    }

    void extracts_and_closes_with_a_full_bar() {
        testing::TempFolder temp;
        testing::write_bytes(
            temp / "photos.szip",
            testing::SzipBuilder(2).entry("a.txt", "abc").entry("docs/b.txt", "hi").bytes());
        testing::FakeDialogs dialogs;
        double progress = 0;
        const QStringList statuses =
            run_window(temp / "photos.szip", temp / "photos", dialogs, &progress);
        // Updates are coalesced: what shows is the calls' order, ending in "Complete".
        QVERIFY(testing::in_order_within(statuses, {"  a.txt", "  docs/b.txt", "  Complete"}));
        // in_order_within also accepts a list that stops early, for example only "  a.txt", so the
        // final status is checked on its own.
        QCOMPARE(statuses.last(), QString("  Complete"));
        QCOMPARE(progress, 1.0);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(testing::read_bytes(temp / "photos" / "docs" / "b.txt"), std::string("hi"));
    }

    void shows_the_failure_text_then_closes() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "bad.szip", "PK not szip");
        testing::write_bytes(temp / "notes.txt", "text");
        testing::FakeDialogs dialogs;
        // A file that is rejected as a whole never gets as far as a member, hence no status at
        // all. Both runs share one FakeDialogs, so its list holds the two errors in the order of
        // the runs.
        QVERIFY(run_window(temp / "bad.szip", temp / "bad", dialogs).isEmpty());
        run_window(temp / "notes.txt", temp / "notes", dialogs);
        QCOMPARE(dialogs.shown, (QStringList{
                                    "error|Extraction error|'bad.szip': Not a valid SZIP file.",
                                    "error|Extraction error|'notes.txt': " +
                                        QString::fromStdString(testing::UNSUPPORTED_TXT),
                                }));
    }

    void reports_a_cut_short_archive_and_leaves_none_of_its_member() {
        testing::TempFolder temp;
        // The entry declares 9 bytes but carries 4; these are the two numbers the message below
        // must give.
        testing::write_bytes(temp / "cut.szip",
                             testing::SzipBuilder(1).entry_with_size("big.bin", 9, "1234").bytes());
        testing::FakeDialogs dialogs;
        run_window(temp / "cut.szip", temp / "cut", dialogs);
        QCOMPARE(dialogs.shown,
                 QStringList{"error|Extraction error|'cut.szip': Cannot extract 'big.bin': the "
                             "archive ends before its data does (4 bytes of its 9 bytes are "
                             "there)."});
        // The 4 bytes that were there must not stay behind as a file that looks extracted.
        QVERIFY(!std::filesystem::exists(temp / "cut" / "big.bin"));
    }

    // Extracted again over a file the user changed: asked, never replaced
    // unasked; the same bytes are no question at all.
    void asks_before_replacing_a_changed_file() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "notes.szip", testing::SzipBuilder(2)
                                                      .entry("a.txt", "from the archive")
                                                      .entry("b.txt", "untouched")
                                                      .bytes());
        testing::FakeDialogs dialogs;
        // The first run goes into a folder that does not exist yet, so nothing can conflict; it
        // lays down the files that the later runs meet.
        run_window(temp / "notes.szip", temp / "notes", dialogs);
        QVERIFY(dialogs.shown.isEmpty());
        testing::write_bytes(temp / "notes" / "a.txt", "edited");
        // In the second run a.txt differs and b.txt still has the archive's bytes, so exactly one
        // question is expected. Keeping both leaves "edited" in a.txt and puts the archive's text
        // in "a (2).txt".
        dialogs.conflict_answer = {ConflictChoice::keep_both, false};
        run_window(temp / "notes.szip", temp / "notes", dialogs);
        QCOMPARE(dialogs.shown, QStringList{"conflict|notes.szip|a.txt"});
        QCOMPARE(testing::read_bytes(temp / "notes" / "a.txt"), std::string("edited"));
        QCOMPARE(testing::read_bytes(temp / "notes" / "a (2).txt"),
                 std::string("from the archive"));
        // Cancel in the question is the window's Cancel: it closes, and the
        // user's file stays as it was.
        testing::write_bytes(temp / "notes" / "b.txt", "edited too");
        dialogs.shown.clear();
        // a.txt still holds "edited", so the question comes up at the first member. Stopping there
        // must also protect b.txt, which comes later in the archive and now differs too.
        dialogs.conflict_answer = {ConflictChoice::stop, false};
        run_window(temp / "notes.szip", temp / "notes", dialogs);
        // Only the presence of the question is checked, not whether another box followed it.
        QVERIFY(dialogs.shown.contains("conflict|notes.szip|a.txt"));
        QCOMPARE(testing::read_bytes(temp / "notes" / "b.txt"), std::string("edited too"));
    }

    // Every member that can be is written; the box names those that
    // failed, every one of them in its details.
    void goes_on_past_failed_members_and_lists_them() {
        testing::TempFolder temp;
        // The refused names, one climbing out of the destination and one absolute, alternate with
        // good ones. A run that ended at the first failure would write neither fine.txt nor
        // also.txt, and one that ended at the second would miss also.txt.
        testing::write_bytes(temp / "mixed.szip", testing::SzipBuilder(4)
                                                      .entry("../up.txt", "no")
                                                      .entry("fine.txt", "yes")
                                                      .entry("/abs.txt", "no")
                                                      .entry("also.txt", "yes")
                                                      .bytes());
        testing::FakeDialogs dialogs;
        run_window(temp / "mixed.szip", temp / "mixed", dialogs);
        // The size is compared first because a failed QCOMPARE leaves the test, so front() is not
        // reached on an empty list.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown.front().startsWith(
            "error|Extraction error|'mixed.szip': Not every member could be extracted: 2 of 4 "
            "members failed."));
        // The details hold one line per failed member: two failures, so a single line break
        // between them.
        QCOMPARE(dialogs.shown_details.front().count('\n'), 1);
        QVERIFY(dialogs.shown_details.front().startsWith("Refused to extract '../up.txt'"));
        QCOMPARE(testing::read_bytes(temp / "mixed" / "fine.txt"), std::string("yes"));
        QCOMPARE(testing::read_bytes(temp / "mixed" / "also.txt"), std::string("yes"));
    }

    // Several archives in one window, one after the other, each with its
    // place; the failures are told once, when the queue is done.
    void works_through_a_queue_and_sums_up_its_failures() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "one.szip",
                             testing::SzipBuilder(1).entry("a.txt", "1").bytes());
        testing::write_bytes(temp / "bad.szip", "PK not szip");
        testing::write_bytes(temp / "two.szip",
                             testing::SzipBuilder(1).entry("b.txt", "2").bytes());
        testing::write_bytes(temp / "three.szip",
                             testing::SzipBuilder(1).entry("c.txt", "3").bytes());
        const auto job = [&](const char* name, const char* folder) {
            return ExtractionTask{(temp / name).string(), (temp / folder).string()};
        };
        testing::FakeDialogs dialogs;
        // gone.szip is never written, which gives the queue a missing file besides the invalid
        // one. Good archives stand before and after the two, so the run must get past both
        // failures.
        SilentProgressWindow window({job("one.szip", "one"), job("bad.szip", "bad"),
                                     job("gone.szip", "gone"), job("two.szip", "two")},
                                    dialogs);
        QSignalSpy shown(&window, &SilentProgressWindow::archive_shown);
        window.show();
        QCOMPARE(window.place_text(), QString("1 of 4"));
        // A later instance's archive joins the end of the queue.
        QVERIFY(window.enqueue({job("three.szip", "three")}));
        // The total grows at once, while the first archive keeps its place.
        QCOMPARE(window.place_text(), QString("1 of 5"));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
        QStringList places;
        for (const QList<QVariant>& call : shown)
            places << call.at(0).toString() + " " + call.at(1).toString();
        // The signal may come more than once for an archive; this keeps the first of equal entries
        // and their order. No "of 4" is expected, because the fifth archive joined before the
        // event loop ran again.
        places.removeDuplicates();
        QCOMPARE(places, (QStringList{"one.szip 1 of 5", "bad.szip 2 of 5", "gone.szip 3 of 5",
                                      "two.szip 4 of 5", "three.szip 5 of 5"}));
        // Comparing the whole list also proves that no box came up between archives. The 5 counts
        // the archive that joined late.
        QCOMPARE(dialogs.shown,
                 QStringList{QString::fromUtf8(
                     "error|Extraction error|2 of 5 archives could not be extracted:\n"
                     "\n• bad.szip – Not a valid SZIP file."
                     "\n• gone.szip – Archive file not found.")});
        QCOMPARE(testing::read_bytes(temp / "one" / "a.txt"), std::string("1"));
        QCOMPARE(testing::read_bytes(temp / "two" / "b.txt"), std::string("2"));
        QCOMPARE(testing::read_bytes(temp / "three" / "c.txt"), std::string("3"));
        // Done: a later instance must start its own window.
        QVERIFY(!window.enqueue({job("one.szip", "again")}));
    }

    // An encrypted archive asks for its password, again when it is wrong;
    // in a queue, one whose password is not given is skipped and told of,
    // and the others go on, the password that worked tried on them first.
    void asks_for_passwords_and_skips_an_archive_without_one() {
        // The fixtures are read where they lie; only the output goes to the temporary folder.
        const std::filesystem::path fixtures =
            std::filesystem::path(OK_TEST_FIXTURES) / "encrypted";
        testing::TempFolder temp;
        const auto job = [&](const char* name, const char* folder) {
            return ExtractionTask{(fixtures / name).string(), (temp / folder).string()};
        };
        testing::FakeDialogs dialogs;
        // Two answers for three questions: aes256.zip uses up both, so the question for
        // cp437_password.zip finds none left, which counts as a password not given. zipcrypto.zip
        // has no question in the list below, so "secret" must still be remembered after the
        // skipped archive.
        dialogs.passwords = {"wrong", "secret"};
        SilentProgressWindow window({job("aes256.zip", "aes"), job("cp437_password.zip", "skipped"),
                                     job("zipcrypto.zip", "zipcrypto")},
                                    dialogs);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
        QCOMPARE(dialogs.shown,
                 (QStringList{"password|aes256.zip|first", "password|aes256.zip|wrong",
                              "password|cp437_password.zip|first",
                              QString::fromUtf8("error|Extraction error|1 of 3 archives could not "
                                                "be extracted:\n\n• cp437_password.zip – "
                                                "skipped: password not given")}));
        QVERIFY(!std::filesystem::exists(temp / "skipped"));
        QCOMPARE(testing::read_bytes(temp / "aes" / "docs" / "hello.txt"),
                 std::string("Hello, encrypted world.\n"));
        QCOMPARE(testing::read_bytes(temp / "zipcrypto" / "docs" / "hello.txt"),
                 std::string("Hello, encrypted world.\n"));
    }

    // While it lingers after its last archive, the window takes more work
    // instead of closing.
    void carries_on_with_archives_that_come_as_it_lingers() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "one.szip",
                             testing::SzipBuilder(1).entry("a.txt", "1").bytes());
        testing::write_bytes(temp / "two.szip",
                             testing::SzipBuilder(1).entry("b.txt", "2").bytes());
        testing::FakeDialogs dialogs;
        SilentProgressWindow window((temp / "one.szip").string(), (temp / "one").string(), dialogs);
        window.show();
        QCOMPARE(window.place_text(), QString());  // one archive: no place shown
        // A full bar in a window that is still visible marks the short time between the end of the
        // work and the closing.
        QTRY_COMPARE_WITH_TIMEOUT(window.progress_value(), 1.0, 10000);
        QVERIFY(window.isVisible());
        // The outer braces are the list of tasks, the inner ones a single task with its archive
        // and destination.
        QVERIFY(window.enqueue({{(temp / "two.szip").string(), (temp / "two").string()}}));
        // The finished archive still counts, so the newcomer is second of two and a place appears
        // where none was shown before.
        QCOMPARE(window.place_text(), QString("2 of 2"));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
        QCOMPARE(testing::read_bytes(temp / "two" / "b.txt"), std::string("2"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A window given time to stay reachable hides when its queue is done,
    // comes back for an archive that arrives late, is reachable as long
    // again after each arrival (the last of a burst may come well after the
    // first), and ends when the time is out.
    void waits_unseen_for_late_archives() {
        testing::TempFolder temp;
        testing::write_bytes(temp / "one.szip",
                             testing::SzipBuilder(1).entry("a.txt", "1").bytes());
        testing::write_bytes(temp / "two.szip",
                             testing::SzipBuilder(1).entry("b.txt", "2").bytes());
        testing::FakeDialogs dialogs;
        SilentProgressWindow window((temp / "one.szip").string(), (temp / "one").string(), dialogs);
        QSignalSpy finished(&window, &SilentProgressWindow::finished);
        constexpr int REACHABLE_MS = 4000;
        QElapsedTimer since_created;
        // Started before stay_reachable_for(), so the elapsed time is never behind the window's
        // own period and the waits below do not end too early.
        since_created.start();
        window.stay_reachable_for(REACHABLE_MS);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.isHidden(), 10000);
        // Hidden without `finished` is the waiting state; only the signal tells it apart from the
        // end.
        QVERIFY(finished.isEmpty());
        // Waits until about 2000 ms after the start. If the first archive already took longer, the
        // difference is negative and max() turns it into no wait.
        QTest::qWait(
            static_cast<int>(std::max<qint64>(REACHABLE_MS / 2 - since_created.elapsed(), 0)));
        QVERIFY(window.enqueue({{(temp / "two.szip").string(), (temp / "two").string()}}));
        QVERIFY(window.isVisible());
        QCOMPARE(window.place_text(), QString("2 of 2"));
        QTRY_VERIFY_WITH_TIMEOUT(window.isHidden(), 10000);
        // Until about 4500 ms: past the first period, which ended at 4000, but before the one
        // renewed by the arrival at about 2000, which lasts until 6000. A window that did not
        // renew its time would have finished by now.
        QTest::qWait(
            static_cast<int>(std::max<qint64>(REACHABLE_MS + 500 - since_created.elapsed(), 0)));
        QVERIFY(finished.isEmpty());
        // The same archive goes to another folder, so "three" receives b.txt as well.
        QVERIFY(window.enqueue({{(temp / "two.szip").string(), (temp / "three").string()}}));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QVERIFY(window.isHidden());
        QCOMPARE(testing::read_bytes(temp / "one" / "a.txt"), std::string("1"));
        QCOMPARE(testing::read_bytes(temp / "two" / "b.txt"), std::string("2"));
        QCOMPARE(testing::read_bytes(temp / "three" / "b.txt"), std::string("2"));
        QVERIFY(dialogs.shown.isEmpty());
        // Once `finished` has been sent, the window takes no more work.
        QVERIFY(!window.enqueue({{(temp / "two.szip").string(), (temp / "again").string()}}));
    }

    // Its failures stay in view while it waits, and are told of once: in
    // the one archive's own words when no other came, else summed up.
    void tells_of_failures_after_waiting_for_late_archives() {
        {
            testing::TempFolder temp;
            testing::write_bytes(temp / "bad.szip", "not an archive");
            testing::FakeDialogs dialogs;
            SilentProgressWindow window((temp / "bad.szip").string(), (temp / "bad").string(),
                                        dialogs);
            // No other archive arrives in this time, so the box uses the wording for a single
            // archive instead of a summary.
            window.stay_reachable_for(1500);
            window.show();
            QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
            QCOMPARE(dialogs.shown,
                     QStringList{"error|Extraction error|'bad.szip': Not a valid SZIP file."});
        }
        testing::TempFolder temp;
        testing::write_bytes(temp / "bad.szip", "not an archive");
        testing::write_bytes(temp / "late.szip", "not one either");
        testing::FakeDialogs dialogs;
        SilentProgressWindow window({{(temp / "bad.szip").string(), (temp / "bad").string()}},
                                    dialogs);
        QSignalSpy finished(&window, &SilentProgressWindow::finished);
        window.stay_reachable_for(3000);
        window.show();
        // Long enough for the usual start, failure and closing, plus a margin. A window that
        // closed as usual would be gone; this one must still be visible and must not have shown
        // its box yet.
        QTest::qWait(SilentProgressWindow::START_DELAY_MS + SilentProgressWindow::CLOSE_DELAY_MS +
                     500);
        QVERIFY(window.isVisible());
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(window.enqueue({{(temp / "late.szip").string(), (temp / "late").string()}}));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        // The first failure was held back and is told together with the second, in one box.
        QCOMPARE(dialogs.shown,
                 QStringList{QString::fromUtf8(
                     "error|Extraction error|2 of 2 archives could not be extracted:\n"
                     "\n• bad.szip – Not a valid SZIP file."
                     "\n• late.szip – Not a valid SZIP file.")});
    }

    // Closing mid-extraction, Cancel and Escape stop the worker before the
    // window goes: the members written are whole, nothing more is written
    // after, the rest of the queue is dropped, and one box says which
    // archives were not extracted in full.
    void stopping_keeps_whole_files_and_tells_what_was_not_extracted_data() {
        // Qt Test calls this function first, then runs the test of the same name once per row,
        // each time with a new folder and window.
        QTest::addColumn<int>("way");
        QTest::newRow("closing") << 0;
        QTest::newRow("cancel button") << 1;
        QTest::newRow("escape") << 2;
    }
    void stopping_keeps_whole_files_and_tells_what_was_not_extracted() {
        QFETCH(int, way);
        testing::TempFolder temp;
        testing::SzipBuilder many(20000);
        // So many members keep the worker busy when the stop arrives. Each text is exactly 16
        // bytes long, the size checked below.
        for (int i = 0; i < 20000; ++i) many.entry("f" + std::to_string(i), "sixteen bytes ..");
        testing::write_bytes(temp / "many.szip", many.bytes());
        testing::write_bytes(temp / "next.szip",
                             testing::SzipBuilder(1).entry("a.txt", "1").bytes());
        testing::FakeDialogs dialogs;
        SilentProgressWindow window({{(temp / "many.szip").string(), (temp / "many").string()},
                                     {(temp / "next.szip").string(), (temp / "next").string()}},
                                    dialogs);
        QSignalSpy statuses(&window, &SilentProgressWindow::status_shown);
        QSignalSpy finished(&window, &SilentProgressWindow::finished);
        window.show();
        // The first status proves that the extraction is under way; stopping earlier would only
        // test a window whose worker has not begun.
        QTRY_VERIFY_WITH_TIMEOUT(!statuses.isEmpty(), 10000);
        if (way == 0) window.close();
        if (way == 1) window.cancel_button()->click();
        if (way == 2) QTest::keyClick(&window, Qt::Key_Escape);
        // Checked without waiting: the stop must be complete by the time the close, click or key
        // press returns.
        QCOMPARE(finished.count(), 1);
        // Reads the folder anew at each call, so that the state right after the stop can be
        // compared with a later one.
        const auto written = [&] {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(temp / "many"))
                files.push_back(entry.path());
            return files;
        };
        const auto after_close = written();
        // Shows that the stop really fell in the middle; with all 20000 files written, the checks
        // below would prove nothing.
        QVERIFY(after_close.size() < 20000);
        // A member cut off while being written would be shorter than 16 bytes.
        for (const auto& file : after_close)
            QCOMPARE(std::filesystem::file_size(file), std::uintmax_t{16});
        // Gives a worker that was still running time to add files, which the second count would
        // reveal.
        QTest::qWait(300);
        QCOMPARE(written().size(), after_close.size());
        QVERIFY(!std::filesystem::exists(temp / "next"));
        // The archive stopped midway and the one never begun are listed alike, hence 2 of 2.
        QCOMPARE(dialogs.shown,
                 QStringList{QString::fromUtf8("error|Extraction stopped|The extraction was "
                                               "stopped: 2 of 2 archives were not extracted in "
                                               "full:\n• many.szip\n• next.szip")});
        QVERIFY(!window.all_extracted());
    }

    // A style sheet's progress chunk turns square at low values; ours must
    // keep the round left end at 1 %.
    void progress_bar_stays_rounded_at_low_values() {
        SlimProgressBar bar;
        bar.resize(400, 8);
        // 1 % of 400 pixels is 4, less than the bar's height of 8, so there is little room for a
        // round end. The pixel at (2, 4) lies inside the fill at mid-height, (0, 0) is the corner
        // that rounding leaves free, and x = 10 is beyond the fill.
        bar.set_value(0.01);
        const QImage image = bar.grab().toImage();
        const QColor accent("#0064c8");
        QCOMPARE(image.pixelColor(2, 4), accent);
        QVERIFY(image.pixelColor(0, 0) != accent);
        QVERIFY(image.pixelColor(10, 4) != accent);
        bar.set_value(1.0);
        const QImage full = bar.grab().toImage();
        // When full, the fill must reach the right end, 4 pixels from the edge at mid-height, and
        // still leave the top right corner free.
        QCOMPARE(full.pixelColor(396, 4), accent);
        QVERIFY(full.pixelColor(399, 0) != accent);
    }
};

}  // namespace ok

// Supplies main() with an application object and runs the slots. The .moc include below is needed
// because the Q_OBJECT class is defined in a source file instead of a header.
QTEST_MAIN(ok::SilentWindowTest)
#include "silent_window_test.moc"
