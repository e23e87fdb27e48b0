#include "loop/member_failures.h"

#include <algorithm>

#include "writing/path_gate.h"

namespace ok {
namespace {

// A member's line in the list: "'name': why" of "Cannot extract 'name': why",
// a refusal without the sentence all refusals end with (said once, after
// the list).
std::string listed_line(const std::string& text, bool& refused) {
    constexpr std::string_view EXTRACTING = "Cannot extract ";
    std::string line = text.starts_with(EXTRACTING) ? text.substr(EXTRACTING.size()) : text;
    if (line.ends_with(NOTHING_WRITTEN_OUTSIDE)) {
        line.resize(line.size() - NOTHING_WRITTEN_OUTSIDE.size());
        refused = true;
    }
    return line;
}

}  // namespace

void MemberFailures::add(std::uint64_t index, const ExtractionError& failure) {
    const std::lock_guard lock(_lock);
    // (A reader may tell the same failure again as it moves past it.)
    if (!_failures.empty() && _failures.back().text == failure.what()) return;
    _failures.push_back({index, failure.what(), failure.kind()});
}

bool MemberFailures::empty() const {
    const std::lock_guard lock(_lock);
    return _failures.empty();
}

ExtractionError MemberFailures::told(std::uint64_t members) const {
    std::vector<Failure> failures;
    {
        const std::lock_guard lock(_lock);
        failures = _failures;
    }
    // (The writing thread tells of a member after the reading has gone past it.)
    std::stable_sort(failures.begin(), failures.end(),
                     [](const Failure& a, const Failure& b) { return a.index < b.index; });
    if (failures.size() == 1) return ExtractionError(failures.front().text, failures.front().kind);
    std::uint64_t failed = 0;  // (members; the last may have failed twice, its reading ending)
    for (std::size_t i = 0; i < failures.size(); ++i)
        if (i == 0 || failures[i].index != failures[i - 1].index) ++failed;
    members = std::max(members, failed);
    std::string text = "Not every member could be extracted: " + std::to_string(failed) + " of " +
                       std::to_string(members) + " members failed.";
    std::vector<std::string> lines;
    bool refused = false;
    for (const Failure& failure : failures) {
        if (lines.size() < NAMED) text += "\n\u2022 " + listed_line(failure.text, refused);
        lines.push_back(failure.text);
    }
    if (failures.size() > NAMED)
        text +=
            "\n\u2022 \u2026 and " + std::to_string(failures.size() - NAMED) + " members besides.";
    if (refused) text += "\n" + std::string(NOTHING_WRITTEN_OUTSIDE.substr(1));
    return ExtractionError(text, ExtractionError::Kind::other, std::move(lines));
}

}  // namespace ok
