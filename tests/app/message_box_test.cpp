// The program's message boxes show their whole text: wide enough for their
// title, wrapped when long, never cut at their edge.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "dialogs.h"

namespace ok {

class MessageBoxTest : public QObject {
    Q_OBJECT

    // Shows `text` in an error box and looks at it once it is up.
    static void look_at_box(const QString& text, int& width, bool& whole) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            QVERIFY(label != nullptr);
            width = box->width();
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            whole = label->sizeHint().width() <= label->width() ||
                    (label->wordWrap() && needed <= label->height());
            box->accept();
        });
        QtDialogs().error(nullptr, "Extraction error", text);
    }

  private slots:
    void a_short_text_gets_room_for_its_title() {
        int width = 0;
        bool whole = false;
        look_at_box("Archive file not found.", width, whole);
        QVERIFY(whole);
        QVERIFY(width >= 400);
    }

    void a_long_text_wraps_whole() {
        int width = 0;
        bool whole = false;
        look_at_box(
            "'an_archive_whose_name_is_much_longer_than_a_box_would_like_it_to_be_2026-12-19.zip'"
            " cannot be read: it is not an archive of the kind its name says, or it is damaged.",
            width, whole);
        QVERIFY(whole);
    }
};

}  // namespace ok

QTEST_MAIN(ok::MessageBoxTest)
#include "message_box_test.moc"
