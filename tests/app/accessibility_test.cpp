// Every window as a screen reader meets it, through Qt's accessibility
// interfaces (the same that AT-SPI on Linux and UI Automation on Windows
// read): no control a user can reach with the keyboard goes unnamed, and
// the progress is a progress bar with its value.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include "archive_builder.h"
#include "conflict_dialog.h"
#include "contents_window.h"
#include "fake_context_menu.h"
#include "fake_dialogs.h"
#include "main_window.h"
#include "password_dialog.h"
#include "silent_progress_window.h"
#include "slim_progress_bar.h"
#include "temp_folder.h"

namespace ok {

namespace {

// What is wrong with the tree below `root`: each focusable object or
// progress bar without a name, by its class and role. (A cell of a table or tree past the first
// column names nothing when it shows nothing: its row is named by its first.)
QStringList unnamed_focusable(QAccessibleInterface* root) {
    QStringList unnamed;
    std::vector<QAccessibleInterface*> waiting{root};
    while (!waiting.empty()) {
        QAccessibleInterface* item = waiting.back();
        waiting.pop_back();
        if (item == nullptr || !item->isValid()) continue;
        const QAccessible::State state = item->state();
        QAccessibleTableCellInterface* cell = item->tableCellInterface();
        const bool first_cell = cell == nullptr || cell->columnIndex() == 0;
        // (and a progress bar, which a screen reader reads out unasked)
        const bool told = state.focusable || item->role() == QAccessible::ProgressBar;
        if (told && !state.invisible && first_cell &&
            item->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << QString("%1 (role %2, column %3)")
                           .arg(item->object() ? item->object()->metaObject()->className() : "?")
                           .arg(static_cast<int>(item->role()))
                           .arg(cell != nullptr ? cell->columnIndex() : -1);
        }
        for (int i = 0; i < item->childCount(); ++i) waiting.push_back(item->child(i));
    }
    return unnamed;
}

// Shows the window and fails the test for each control of it unnamed.
void expect_all_named(QWidget& window) {
    window.show();
    QTest::qWait(50);
    const QStringList unnamed = unnamed_focusable(QAccessible::queryAccessibleInterface(&window));
    QVERIFY2(unnamed.isEmpty(), qPrintable("unnamed: " + unnamed.join(", ")));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    testing::FakeDialogs dialogs;
    testing::FakeContextMenu context_menu;
    testing::TempFolder temp;

    std::string zip_archive() {
        const std::filesystem::path archive = temp / "photos.zip";
        testing::write_bytes(archive, testing::ArchiveBuilder(testing::ArchiveBuilder::Format::zip)
                                          .file("photos/a.jpg", "a")
                                          .file("b.txt", "b")
                                          .bytes());
        return archive.string();
    }

  private slots:
    void the_main_window_names_every_control() {
        MainWindow window(QString::fromStdString(zip_archive()), dialogs, context_menu);
        expect_all_named(window);
    }

    void the_contents_window_names_every_control() {
        ContentsWindow window(QString::fromStdString(zip_archive()), dialogs, nullptr, temp.path());
        QTRY_VERIFY_WITH_TIMEOUT(!window.busy(), 10000);
        expect_all_named(window);
    }

    void the_dialogs_name_every_control() {
        PasswordDialog password("secret.7z", PasswordRequest{"secret.7z", true, false});
        expect_all_named(password);
        Conflict conflict;
        conflict.name = conflict.place = "a.txt";
        conflict.member_size = 3;
        ConflictDialog question("photos.zip", conflict);
        expect_all_named(question);
    }

    void the_silent_window_names_every_control() {
        SilentProgressWindow window(zip_archive(), (temp / "out").string(), dialogs);
        expect_all_named(window);
    }

    // The slim bar is a progress bar to a screen reader: its role, its
    // name, and its value as it moves.
    void the_slim_bar_is_a_progress_bar_with_its_value() {
        SlimProgressBar bar;
        bar.setAccessibleName("Extraction progress");
        bar.show();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), QAccessible::ProgressBar);
        QCOMPARE(face->text(QAccessible::Name), QString("Extraction progress"));
        QAccessibleValueInterface* value = face->valueInterface();
        QVERIFY(value != nullptr);
        bar.set_value(0.42);
        QCOMPARE(value->currentValue().toInt(), 42);
        QCOMPARE(value->maximumValue().toInt(), 100);
        QCOMPARE(value->minimumValue().toInt(), 0);
    }
};

}  // namespace ok

QTEST_MAIN(ok::AccessibilityTest)
#include "accessibility_test.moc"
