#include "conflict_dialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/extraction_error.h"
#include "common/member_pick.h"
#include "contents_model.h"

namespace ok {
namespace {

constexpr int DIALOG_WIDTH = 460;

QString quoted(const std::string& name) { return QString::fromStdString(shown_name(name)); }

}  // namespace

QString conflict_question(const Conflict& conflict) {
    const QString place = quoted(member_path(conflict.place));  // (no folder's trailing '/')
    const bool folder_there = conflict.existing.kind == Standing::Kind::folder;
    if (conflict.member_is_folder)
        return "The archive's folder " + place +
               " cannot be made: a file of that name is in the destination folder.";
    if (folder_there)
        return "A folder named " + place +
               " is where the archive's file goes. A folder is never replaced.";
    if (conflict.existing.kind == Standing::Kind::link)
        return "A link named " + place + " is already in the destination folder.";
    if (conflict.same_size_other_data)
        return place +
               " is already in the destination folder, the same size but with other "
               "contents.";
    return place + " is already in the destination folder.";
}

QString conflict_side(std::optional<std::uint64_t> size, std::optional<std::int64_t> modified,
                      std::optional<std::int64_t> other_modified) {
    QStringList parts;
    if (size) parts << size_text(*size);
    if (modified) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(*modified);
        QString when = "modified " + QLocale::system().toString(time, QLocale::ShortFormat);
        if (other_modified && *other_modified != *modified)
            when += *modified > *other_modified ? " (newer)" : " (older)";
        parts << when;
    }
    return parts.isEmpty() ? QString::fromUtf8("–") : parts.join(", ");
}

ConflictDialog::ConflictDialog(const QString& archive_name, const Conflict& conflict,
                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Already there – ") + archive_name);
    setMinimumWidth(DIALOG_WIDTH);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(conflict_question(conflict), this);
    question->setWordWrap(true);
    layout->addWidget(question);

    auto* sides = new QFormLayout;
    const std::optional<std::uint64_t> existing_size =
        conflict.existing.kind == Standing::Kind::file
            ? std::optional<std::uint64_t>(conflict.existing.size)
            : std::nullopt;
    sides->addRow("In the folder:",
                  new QLabel(conflict_side(existing_size, conflict.existing.modified,
                                           conflict.member_modified),
                             this));
    sides->addRow("From the archive:",
                  new QLabel(conflict_side(conflict.member_size, conflict.member_modified,
                                           conflict.existing.modified),
                             this));
    layout->addLayout(sides);

    _for_the_rest = new QCheckBox("Do the same for the rest of this archive", this);
    layout->addWidget(_for_the_rest);

    auto* buttons = new QDialogButtonBox(this);
    _replace = buttons->addButton("Replace", QDialogButtonBox::AcceptRole);
    _skip = buttons->addButton("Skip", QDialogButtonBox::AcceptRole);
    _keep_both = buttons->addButton("Keep both", QDialogButtonBox::AcceptRole);
    _cancel = buttons->addButton(QDialogButtonBox::Cancel);
    _replace->setEnabled(conflict.can_replace);
    _replace->setToolTip(conflict.can_replace ? "Put the archive's one in its place"
                                              : "A folder is never replaced");
    _keep_both->setToolTip("Extract the archive's one beside it, under a new name");
    connect(_replace, &QPushButton::clicked, this, [this] { _choose(ConflictChoice::replace); });
    connect(_skip, &QPushButton::clicked, this, [this] { _choose(ConflictChoice::skip); });
    connect(_keep_both, &QPushButton::clicked, this,
            [this] { _choose(ConflictChoice::keep_both); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Nothing of the user's is lost by the default.
    _skip->setDefault(true);
    _skip->setFocus();
}

void ConflictDialog::_choose(ConflictChoice choice) {
    _choice = choice;
    accept();
}

ConflictAnswer ConflictDialog::answer() const {
    if (result() != QDialog::Accepted) return {ConflictChoice::stop, false};
    return {_choice, _for_the_rest->isChecked()};
}

}  // namespace ok
