#pragma once

#include <QDialog>
#include <QString>

#include "writing/conflicts.h"

class QCheckBox;
class QPushButton;

namespace ok {

// Asks what to do with a member whose place in the destination is taken:
// both named, with their sizes and times (which is newer), and Replace,
// Skip, Keep both, Cancel (Escape), with "Do the same for the rest of this
// archive". Replace is not offered for a folder standing where a file goes.
class ConflictDialog : public QDialog {
    Q_OBJECT
  public:
    ConflictDialog(const QString& archive_name, const Conflict& conflict,
                   QWidget* parent = nullptr);

    // The choice made; stop when the dialog was cancelled or closed.
    ConflictAnswer answer() const;

    QPushButton* replace_button() const { return _replace; }
    QPushButton* skip_button() const { return _skip; }
    QPushButton* keep_both_button() const { return _keep_both; }
    QPushButton* cancel_button() const { return _cancel; }
    QCheckBox* for_the_rest() const { return _for_the_rest; }

  private:
    void _choose(ConflictChoice choice);

    QPushButton* _replace;
    QPushButton* _skip;
    QPushButton* _keep_both;
    QPushButton* _cancel;
    QCheckBox* _for_the_rest;
    ConflictChoice _choice = ConflictChoice::stop;
};

// The question, in words: what stands where, e.g. "'notes.txt' is
// already in the destination folder."
QString conflict_question(const Conflict& conflict);
// One side of it: "18 bytes, modified 20/12/2026 10:00 (newer)", the
// date as the user's locale writes it; "newer"/"older" beside the later
// and the earlier when both times are known and differ.
QString conflict_side(std::optional<std::uint64_t> size, std::optional<std::int64_t> modified,
                      std::optional<std::int64_t> other_modified);

}  // namespace ok
