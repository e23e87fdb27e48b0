/*
 * Builds a modal-style form that asks for one archive's password and hands the typed text over as
 * UTF-8 bytes. The constructor picks the wording from the request and wires the buttons to the
 * dialog's result. OK leaves the text in the field, so the caller collects it with take_password()
 * while the dialog still exists.
 */
#include "password_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ok {
namespace {

constexpr int DIALOG_WIDTH = 400;

}  // namespace

// The possible-damage case is tested first, so it wins when `wrong` is set too; with neither flag
// set, the wording is that of a first request.
QString password_question(const QString& archive_name, const PasswordRequest& request) {
    //: %1 is the archive's name.
    if (request.maybe_damaged)
        return PasswordDialog::tr(
                   "The password is wrong, or '%1' is damaged. Enter the password "
                   "again to retry:")
            .arg(archive_name);
    if (request.wrong)
        return PasswordDialog::tr("The password is wrong. Enter the password of '%1':")
            .arg(archive_name);
    return PasswordDialog::tr("'%1' is password-protected. Enter its password:").arg(archive_name);
}

PasswordDialog::PasswordDialog(const QString& archive_name, const PasswordRequest& request,
                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Password – %1").arg(archive_name));
    setMinimumWidth(DIALOG_WIDTH);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(password_question(archive_name, request), this);
    question->setWordWrap(true);
    layout->addWidget(question);
    _field = new QLineEdit(this);
    _field->setEchoMode(QLineEdit::Password);
    _field->setAccessibleName(tr("Password"));
    question->setBuddy(_field);
    layout->addWidget(_field);
    _show = new QCheckBox(tr("Show characters"), this);
    // Only the echo mode changes, so the typed text survives toggling.
    connect(_show, &QCheckBox::toggled, this, [this](bool shown) {
        _field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    layout->addWidget(_show);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    _field->setFocus();
}

// The field is still alive here: child widgets are deleted by the base destructor, after this
// body.
PasswordDialog::~PasswordDialog() {
    // (The field's text is a password: it is not left in freed memory.)
    QString text = _field->text();
    _field->clear();
    text.fill(QChar(0));
}

// Empties the field, so a second call without new typing yields an empty password.
Secret PasswordDialog::take_password() {
    QString text = _field->text();
    QByteArray bytes = text.toUtf8();
    // The length counts bytes, not characters: "é" gives 2.
    std::string plain(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    bytes.fill('\0');
    text.fill(QChar(0));
    _field->clear();
    return Secret::taken_from(plain);
}

}  // namespace ok
