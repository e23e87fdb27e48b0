#pragma once

#include <QDialog>
#include <optional>

#include "common/passwords.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace ok {

// Asks for the password of one archive: its name, a field whose characters
// show only when asked to, OK and Cancel (Escape). Told when the last one
// was wrong.
class PasswordDialog : public QDialog {
    Q_OBJECT
  public:
    PasswordDialog(const QString& archive_name, const PasswordRequest& request,
                   QWidget* parent = nullptr);
    ~PasswordDialog() override;

    // What was typed, taken out of the field (which is left empty).
    Secret take_password();

    QLineEdit* field() const { return _field; }
    QCheckBox* show_characters() const { return _show; }

  private:
    QLineEdit* _field;
    QCheckBox* _show;
};

// The question the dialog asks, in words.
QString password_question(const QString& archive_name, const PasswordRequest& request);

}  // namespace ok
