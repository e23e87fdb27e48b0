/*
 * Collects the failures of a pass and turns them into the one error that ends it. Entries are kept
 * in the order they arrive, under a lock. The summary is built from a sorted copy, so the stored
 * list stays as add() needs it, with the newest failure last.
 */
#include "loop/member_failures.h"

#include <algorithm>

#include "common/words.h"

namespace ok {
// Only the newest entry is compared, by its text and not its index, so a repeat that comes after a
// different failure is kept.
void MemberFailures::add(std::uint64_t index, const ExtractionError& failure) {
    const std::lock_guard lock(_lock);
    // (A reader may tell the same failure again as it moves past it.)
    if (!_failures.empty() && std::string_view(_failures.back().failure.what()) == failure.what())
        return;
    _failures.push_back({index, _testing ? as_test_failure(failure) : failure});
}

bool MemberFailures::empty() const {
    const std::lock_guard lock(_lock);
    return _failures.empty();
}

ExtractionError MemberFailures::told(std::uint64_t members) const {
    std::vector<Failure> failures;
    {
        // Held for the copy alone, so add() on another thread does not wait while the text is
        // built.
        const std::lock_guard lock(_lock);
        failures = _failures;
    }
    // (The writing thread tells of a member after the reading has gone past it.)
    std::stable_sort(failures.begin(), failures.end(),
                     [](const Failure& a, const Failure& b) { return a.index < b.index; });
    // Returned unchanged, it keeps its own kind; a summary of several has kind other.
    if (failures.size() == 1) return failures.front().failure;
    std::uint64_t failed = 0;  // (members; the last may have failed twice, its reading ending)
    // Relies on the sort: indexes 2, 5, 5 count as two members.
    for (std::size_t i = 0; i < failures.size(); ++i)
        if (i == 0 || failures[i].index != failures[i - 1].index) ++failed;
    // Keeps the total from falling below the failed count.
    members = std::max(members, failed);
    //: %1 is how many members failed, %n how many the archive has.
    std::string text =
        fill_in(_testing ? counted(OK_PLURAL("Extraction",
                                             "Not every member passed the test: %1 of "
                                             "%n members failed.",
                                             "Not every member passed the test: %1 of "
                                             "%n member failed."),
                                   members)
                         : counted(OK_PLURAL("Extraction",
                                             "Not every member could be extracted: %1 "
                                             "of %n members failed.",
                                             "Not every member could be extracted: %1 "
                                             "of %n member failed."),
                                   members),
                shown_number(failed));
    std::vector<std::string> lines;
    bool refused = false;
    for (const Failure& failure : failures) {
        const auto& about = failure.failure.member();
        // Gathered over all failures, so the closing note appears even when the refused member is
        // past the named ones.
        refused =
            refused || (about && about->wording == ExtractionError::AboutMember::Wording::refused);
        // The size is read before the push below: of 12 failures, ten are listed and two counted.
        if (lines.size() < NAMED) text += "\n\u2022 " + listed_failure(failure.failure);
        lines.push_back(failure.failure.what());
    }
    if (failures.size() > NAMED)
        text += "\n\u2022 " + counted(OK_PLURAL("Extraction", "\u2026 and %n members besides.",
                                                "\u2026 and %n member besides."),
                                      failures.size() - NAMED);
    if (refused) text += "\n" + nothing_written_outside();
    return ExtractionError(text, ExtractionError::Kind::other, std::move(lines));
}

}  // namespace ok
