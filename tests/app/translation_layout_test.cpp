// Every window in a pseudo-translation: each text a third longer than the
// English and marked at both ends, as the longest real translations are.
// A text the windows show unmarked was left in English; a text whose end
// mark is out of sight, or a control narrower than its text, is cut. The
// test runs at 1× and, with QT_SCALE_FACTOR=2, at 2×.

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include "archive_builder.h"
#include "common/extraction_error.h"
#include "common/words.h"
#include "conflict_dialog.h"
#include "contents_window.h"
#include "fake_context_menu.h"
#include "fake_dialogs.h"
#include "main_window.h"
#include "password_dialog.h"
#include "program_identity.h"
#include "silent_progress_window.h"
#include "temp_folder.h"

namespace ok {
namespace {

const QString START = QString::fromUtf8("\u27E6");  // ⟦
const QString END = QString::fromUtf8("\u27E7");    // ⟧

// `english` a third longer, marked at both ends; its placeholders, line
// breaks and shortcut marks kept.
QString pseudo(const QString& english) {
    if (english.isEmpty()) return english;
    QStringList lines = english.split('\n');
    for (QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        line = START + line + QString(static_cast<int>((line.size() + 2) / 3), QChar(0x00E4)) + END;
    }
    return lines.join('\n');
}

class PseudoTranslator final : public QTranslator {
  public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return pseudo(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// The same for the code below the windows.
class PseudoTranslation final : public Translation {
  public:
    std::string text(const char*, const char* english, const char*, int) const override {
        return pseudo(QString::fromUtf8(english)).toStdString();
    }
    std::string number(double, int) const override { return {}; }
    std::vector<std::pair<std::string, std::string>> in_every_language(const char*,
                                                                       const char*) const override {
        return {};
    }
};

// The words a window may show untranslated: names, of the program and of
// the formats, and the test's own archives and members.
bool only_names(const QString& text) {
    static const QStringList names = {
        "OmbrelKastavel", "Ombrel", "Kastavel", "SZIP",   "ZIP", "Zip", "RAR", "szip", "zip", "rar",
        "photos",         "jpg",    "txt",      "secret", "out"};
    QString rest = text;
    // (a path the test made, as Linux or Windows writes it)
    rest.remove(QRegularExpression(R"((^|\s)([A-Za-z]:\\|/)\S*)"));
    rest.replace(QRegularExpression("[^A-Za-z]+"), " ");
    for (const QString& word : rest.split(' ', Qt::SkipEmptyParts))
        if (word.size() >= 3 && !names.contains(word)) return false;
    return true;
}

// What is wrong with the texts `window` shows: each left in English, and
// each cut, by its text.
QStringList faults(QWidget& window) {
    QStringList found;
    const auto check_text = [&](QWidget* widget, const QString& text, bool fits) {
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(&window)) return;
        if (!text.contains(START) && !only_names(text)) found << "in English: " + text;
        if (!fits)
            found << QString("cut: %1 (%2 wide, needs %3)")
                         .arg(text)
                         .arg(widget->width())
                         .arg(widget->sizeHint().width());
    };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QSize room = label->contentsRect().size();
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(room.width()) <= room.height() + 1
                              : label->sizeHint().width() <= label->width() + 1;
        check_text(label, label->text(), fits);
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check_text(button, button->text(), button->sizeHint().width() <= button->width() + 1);
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (field->text().isEmpty()) check_text(field, field->placeholderText(), true);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        check_text(widget, widget->toolTip(), true);
        check_text(widget, widget->accessibleName(), true);
    }
    for (QTreeView* view : window.findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        for (int section = 0; section < header->count(); ++section)
            check_text(header, view->model()->headerData(section, Qt::Horizontal).toString(), true);
    }
    return found;
}

void expect_whole(QWidget& window) {
    window.show();
    QTest::qWait(100);
    const QStringList found = faults(window);
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
}

}  // namespace

class TranslationLayoutTest : public QObject {
    Q_OBJECT

    PseudoTranslator translator;
    PseudoTranslation translation;
    testing::FakeDialogs dialogs;
    testing::FakeContextMenu context_menu;
    testing::TempFolder temp;

    std::string zip_archive() {
        const std::filesystem::path archive = temp / "photos.zip";
        testing::write_bytes(archive, testing::ArchiveBuilder(testing::ArchiveBuilder::Format::zip)
                                          .file("photos/a.jpg", "a")
                                          .symlink("photos/b.jpg", "a.jpg")
                                          .file("b.txt", "b")
                                          .bytes());
        return archive.string();
    }

  private slots:
    void initTestCase() {
        QCoreApplication::installTranslator(&translator);
        use_translation(&translation);
    }
    void cleanupTestCase() { use_translation(nullptr); }

    void the_main_window() {
        MainWindow window(QString::fromStdString(zip_archive()), dialogs, context_menu);
        expect_whole(window);
    }

    void the_main_window_at_its_smallest() {
        MainWindow window(QString::fromStdString(zip_archive()), dialogs, context_menu);
        window.resize(window.minimumSize());
        expect_whole(window);
    }

    void the_contents_window() {
        ContentsWindow window(QString::fromStdString(zip_archive()), dialogs, nullptr, temp.path());
        QTRY_VERIFY_WITH_TIMEOUT(!window.busy(), 10000);
        expect_whole(window);
    }

    void the_silent_window() {
        SilentProgressWindow window(zip_archive(), (temp / "out").string(), dialogs);
        expect_whole(window);
    }

    void the_password_dialog() {
        PasswordDialog dialog("secret.7z", PasswordRequest{"secret.7z", true, false});
        expect_whole(dialog);
    }

    void the_conflict_dialog() {
        Conflict conflict;
        conflict.name = conflict.place = "b.txt";
        conflict.member_size = 3;
        conflict.member_modified = 1700000000;
        conflict.existing.kind = Standing::Kind::file;
        conflict.existing.size = 5;
        conflict.existing.modified = 1600000000;
        ConflictDialog dialog("photos.zip", conflict);
        expect_whole(dialog);
    }

    // The code below the windows speaks the translation too.
    void the_failures_are_translated() {
        const ExtractionError failure = member_error("a.txt", damaged_data());
        QVERIFY2(QString::fromStdString(failure.what()).startsWith(START), failure.what());
    }
};

}  // namespace ok

QTEST_MAIN(ok::TranslationLayoutTest)
#include "translation_layout_test.moc"
