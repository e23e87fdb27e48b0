/*
 * Asks what to do when a member to be extracted meets something already in the destination, and
 * turns the click into a ConflictAnswer. conflict_question() words the clash and conflict_side()
 * describes each of the two sides; the constructor lays them out above the buttons. Replace, Skip
 * and Keep both go through _choose(), which stores the choice and accepts, while Cancel or closing
 * the window rejects. The caller reads answer() after the dialog has finished.
 */
#include "conflict_dialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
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

// The first case that holds decides the wording, so their order matters: a member that is a folder
// is settled before the kind of the existing entry is looked at.
QString conflict_question(const Conflict& conflict) {
    const QString place = quoted(member_path(conflict.place));  // (no folder's trailing '/')
    const bool folder_there = conflict.existing.kind == Standing::Kind::folder;
    //: %1 is the member's name in quotes.
    if (conflict.member_is_folder)
        return ConflictDialog::tr(
                   "The archive's folder %1 cannot be made: a file of that name is "
                   "in the destination folder.")
            .arg(place);
    if (folder_there)
        return ConflictDialog::tr(
                   "A folder named %1 is where the archive's file goes. A folder "
                   "is never replaced.")
            .arg(place);
    if (conflict.existing.kind == Standing::Kind::link)
        return ConflictDialog::tr("A link named %1 is already in the destination folder.")
            .arg(place);
    // Both sides will show the same size below, so the question itself has to say that the
    // contents differ.
    if (conflict.same_size_other_data)
        return ConflictDialog::tr(
                   "%1 is already in the destination folder, the same size but "
                   "with other contents.")
            .arg(place);
    return ConflictDialog::tr("%1 is already in the destination folder.").arg(place);
}

// Describes one side as its size, its time, or both, leaving out what is unknown; with neither, a
// dash stands in.
QString conflict_side(std::optional<std::uint64_t> size, std::optional<std::int64_t> modified,
                      std::optional<std::int64_t> other_modified) {
    QStringList parts;
    if (size) parts << size_text(*size);
    if (modified) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(*modified);
        const QString when = QLocale::system().toString(time, QLocale::ShortFormat);
        // Marked only against a different known time: 1000 against 900 is newer, 900 against 1000
        // is older, and equal times get no mark.
        if (!other_modified || *other_modified == *modified)
            //: %1 is a date and time.
            parts << ConflictDialog::tr("modified %1").arg(when);
        else if (*modified > *other_modified)
            parts << ConflictDialog::tr("modified %1 (newer)").arg(when);
        else
            parts << ConflictDialog::tr("modified %1 (older)").arg(when);
    }
    //: Between the size and the time.
    return parts.isEmpty() ? QString::fromUtf8("–") : parts.join(ConflictDialog::tr(", "));
}

ConflictDialog::ConflictDialog(const QString& archive_name, const Conflict& conflict,
                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Already there – %1").arg(archive_name));
    setMinimumWidth(DIALOG_WIDTH);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(conflict_question(conflict), this);
    question->setWordWrap(true);
    layout->addWidget(question);

    // (A grid, not a form: each label keeps its whole width, however long
    // its translation.)
    auto* sides = new QGridLayout;
    sides->setColumnStretch(1, 1);
    // Only a file's size is shown; for a folder or a link the side starts with its time.
    const std::optional<std::uint64_t> existing_size =
        conflict.existing.kind == Standing::Kind::file
            ? std::optional<std::uint64_t>(conflict.existing.size)
            : std::nullopt;
    const auto add_side = [&](int row, const QString& name, const QString& side) {
        auto* value = new QLabel(side, this);
        value->setWordWrap(true);
        auto* label = new QLabel(name, this);
        // Ties the name to its value for screen readers.
        label->setBuddy(value);
        sides->addWidget(label, row, 0);
        sides->addWidget(value, row, 1);
    };
    // Each side is given the other's time, so when one is marked newer the other is marked older.
    add_side(0, tr("In the folder:"),
             conflict_side(existing_size, conflict.existing.modified, conflict.member_modified));
    add_side(
        1, tr("From the archive:"),
        conflict_side(conflict.member_size, conflict.member_modified, conflict.existing.modified));
    layout->addLayout(sides);

    _for_the_rest = new QCheckBox(tr("Do the same for the rest of this archive"), this);
    layout->addWidget(_for_the_rest);

    auto* buttons = new QDialogButtonBox(this);
    // Three buttons share the accept role, so the box's own accepted signal could not tell them
    // apart; each button's click is connected separately instead.
    _replace = buttons->addButton(tr("Replace"), QDialogButtonBox::AcceptRole);
    _skip = buttons->addButton(tr("Skip"), QDialogButtonBox::AcceptRole);
    _keep_both = buttons->addButton(tr("Keep both"), QDialogButtonBox::AcceptRole);
    _cancel = buttons->addButton(QDialogButtonBox::Cancel);
    // When replacing is ruled out the button stays visible but disabled, and its tooltip gives the
    // reason.
    _replace->setEnabled(conflict.can_replace);
    _replace->setToolTip(conflict.can_replace ? tr("Put the archive's one in its place")
                                              : tr("A folder is never replaced"));
    _keep_both->setToolTip(tr("Extract the archive's one beside it, under a new name"));
    connect(_replace, &QPushButton::clicked, this, [this] { _choose(ConflictChoice::replace); });
    connect(_skip, &QPushButton::clicked, this, [this] { _choose(ConflictChoice::skip); });
    connect(_keep_both, &QPushButton::clicked, this,
            [this] { _choose(ConflictChoice::keep_both); });
    // Cancel has the reject role and arrives here, leaving _choice unused.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Nothing of the user's is lost by the default.
    _skip->setDefault(true);
    // With the focus here too, the space bar acts on Skip just as Enter does.
    _skip->setFocus();
}

// The choice is stored first, because accept() ends the dialog and the caller may then read
// answer().
void ConflictDialog::_choose(ConflictChoice choice) {
    _choice = choice;
    accept();
}

ConflictAnswer ConflictDialog::answer() const {
    // Cancel, Escape and the close button all end up here as a stop, and the checkbox is then
    // ignored.
    if (result() != QDialog::Accepted) return {ConflictChoice::stop, false};
    return {_choice, _for_the_rest->isChecked()};
}

}  // namespace ok
