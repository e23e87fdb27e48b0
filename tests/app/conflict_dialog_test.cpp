// The conflict dialog: the question and both sides in words, each button's
// choice, "for the rest", and no Replace where a folder is in the way.

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "conflict_dialog.h"

namespace ok {

// QTest runs each private slot as a test of its own. The class has Q_OBJECT inside a .cpp, so the
// generated .moc has to be included at the end of it, or the program does not link.
class ConflictDialogTest : public QObject {
    Q_OBJECT

    static Conflict edited_file() {
        // The common case that the tests start from and alter: a file against a file, where
        // replacing is allowed and the archive's copy is the older one.
        Conflict conflict;
        conflict.name = "docs/notes.txt";
        conflict.place = "docs/notes.txt";
        conflict.member_size = 2048;
        conflict.member_modified = 1600000000;
        // Modified 100,000,000 seconds after the member, so the side in the destination folder is
        // the newer.
        conflict.existing = {Standing::Kind::file, 18, 1700000000};
        return conflict;
    }

  private slots:
    void says_what_stands_where_and_which_is_newer() {
        QCOMPARE(conflict_question(edited_file()),
                 QString("'docs/notes.txt' is already in the destination folder."));
        Conflict folder = edited_file();
        folder.existing = {Standing::Kind::folder, 0, std::nullopt};
        // Set by hand along with the kind: a Conflict carries both, and this test does not rely on
        // one following from the other.
        folder.can_replace = false;
        QCOMPARE(conflict_question(folder),
                 QString("A folder named 'docs/notes.txt' is where the archive's file goes. A "
                         "folder is never replaced."));
        Conflict file_in_the_way;
        // Only the place is filled in, not the name, so the question has to take its wording from
        // there; the closing slash is gone in the expected 'docs'.
        file_in_the_way.place = "docs/";
        file_in_the_way.member_is_folder = true;
        file_in_the_way.existing = {Standing::Kind::file, 3, std::nullopt};
        QCOMPARE(conflict_question(file_in_the_way),
                 QString("The archive's folder 'docs' cannot be made: a file of that name is in "
                         "the destination folder."));
        // Formatted with the locale and time zone of the machine, so the expected text holds
        // wherever the test runs.
        const QString when = QLocale::system().toString(QDateTime::fromSecsSinceEpoch(1700000000),
                                                        QLocale::ShortFormat);
        QCOMPARE(conflict_side(18, 1700000000, 1600000000),
                 "18 bytes, modified " + when + " (newer)");
        QVERIFY(conflict_side(2048, 1600000000, 1700000000).endsWith(" (older)"));
        // With equal times neither side may be called newer.
        QCOMPARE(conflict_side(2048, 1600000000, 1600000000).contains("newer"), false);
    }

    void each_button_gives_its_choice() {
        struct Row {
            // A pointer to the accessor rather than to a button, since the dialog is made anew for
            // each row and its buttons do not exist yet.
            QPushButton* (ConflictDialog::*button)() const;
            ConflictChoice choice;
            bool for_the_rest;
        };
        const Row rows[] = {
            {&ConflictDialog::replace_button, ConflictChoice::replace, false},
            {&ConflictDialog::skip_button, ConflictChoice::skip, true},
            {&ConflictDialog::keep_both_button, ConflictChoice::keep_both, false},
            {&ConflictDialog::cancel_button, ConflictChoice::stop, false},
        };
        for (const Row& row : rows) {
            ConflictDialog dialog("notes.zip", edited_file());
            QVERIFY(dialog.windowTitle().endsWith("notes.zip"));
            dialog.show();
            // Ticked for the skip row alone; the other rows show that the box starts unticked and
            // that the answer then says so.
            if (row.for_the_rest) dialog.for_the_rest()->click();
            QTest::mouseClick((dialog.*row.button)(), Qt::LeftButton);
            QCOMPARE(dialog.answer().choice, row.choice);
            QCOMPARE(dialog.answer().for_the_rest, row.for_the_rest);
        }
    }

    void escape_cancels_and_enter_skips() {
        ConflictDialog escaped("notes.zip", edited_file());
        escaped.show();
        QTest::keyClick(&escaped, Qt::Key_Escape);
        QCOMPARE(escaped.answer().choice, ConflictChoice::stop);
        // (The default loses nothing.)
        ConflictDialog entered("notes.zip", edited_file());
        entered.show();
        // The key is sent to the skip button itself, which must take Return as it takes a click.
        QTest::keyClick(entered.skip_button(), Qt::Key_Return);
        QCOMPARE(entered.answer().choice, ConflictChoice::skip);
    }

    void a_folder_in_the_way_cannot_be_replaced() {
        Conflict folder = edited_file();
        folder.existing = {Standing::Kind::folder, 0, std::nullopt};
        folder.can_replace = false;
        ConflictDialog dialog("notes.zip", folder);
        QVERIFY(!dialog.replace_button()->isEnabled());
        // Keeping both remains possible, so a folder in the way does not force the user to skip or
        // cancel.
        QVERIFY(dialog.keep_both_button()->isEnabled());
    }
};

}  // namespace ok

// Supplies main() with the application object, which must exist before the first widget is made.
QTEST_MAIN(ok::ConflictDialogTest)
#include "conflict_dialog_test.moc"
