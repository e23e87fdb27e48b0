// The password dialog: its question, the characters hidden until asked
// for, and what it hands back.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "password_dialog.h"

namespace ok {

class PasswordDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // The wording depends on the state passed with the name: empty for the first question, then
    // two flags for a retry. The first flag says that the password was wrong, the second that
    // damage is possible too.
    void asks_in_words_that_name_the_archive() {
        QCOMPARE(password_question("photos.zip", {}),
                 QString("'photos.zip' is password-protected. Enter its password:"));
        QCOMPARE(password_question("photos.zip", {{}, true, false}),
                 QString("The password is wrong. Enter the password of 'photos.zip':"));
        QCOMPARE(password_question("photos.zip", {{}, true, true}),
                 QString("The password is wrong, or 'photos.zip' is damaged. Enter the password "
                         "again to retry:"));
    }

    void hides_the_characters_until_asked_and_hands_back_what_was_typed() {
        PasswordDialog dialog("photos.zip", {});
        QVERIFY(dialog.windowTitle().startsWith("Password"));
        QCOMPARE(dialog.field()->echoMode(), QLineEdit::Password);
        dialog.show();
        QTest::keyClicks(dialog.field(), "p");
        // Put in at the cursor, after the typed "p", which makes "pässwörd".
        dialog.field()->insert(QString::fromUtf8("ässwörd"));  // (keyClicks types ASCII alone)
        dialog.show_characters()->click();
        QCOMPARE(dialog.field()->echoMode(), QLineEdit::Normal);
        dialog.show_characters()->click();
        QCOMPARE(dialog.field()->echoMode(), QLineEdit::Password);
        // Taking the password also empties the field, as checked below, so it can be taken only
        // once.
        const Secret typed = dialog.take_password();
        // fromStdString reads UTF-8, so the bytes handed back have to be in that encoding.
        QCOMPARE(QString::fromStdString(typed.bytes()), QString::fromUtf8("pässwörd"));
        QVERIFY(dialog.field()->text().isEmpty());
    }

    // The dialogs are shown without exec(), so nothing blocks and result() can be read right after
    // the key press.
    void enter_accepts_and_escape_cancels() {
        PasswordDialog accepted("photos.zip", {});
        accepted.show();
        QTest::keyClicks(accepted.field(), "secret");
        QTest::keyClick(accepted.field(), Qt::Key_Return);
        QCOMPARE(accepted.result(), static_cast<int>(QDialog::Accepted));
        // A second dialog is used because the first already holds a result.
        PasswordDialog cancelled("photos.zip", {});
        cancelled.show();
        QTest::keyClick(cancelled.field(), Qt::Key_Escape);
        QCOMPARE(cancelled.result(), static_cast<int>(QDialog::Rejected));
    }
};

}  // namespace ok

QTEST_MAIN(ok::PasswordDialogTest)
#include "password_dialog_test.moc"
