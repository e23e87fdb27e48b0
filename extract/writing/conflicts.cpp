/*
 * Settles what becomes of a member whose place is taken, and carries that outcome to the members
 * below it. decide() only picks a choice; the caller records its effect through moved() or
 * skipped_folder(), and place_of() reads those records. A folder's outcome must therefore be
 * recorded before the places of its members are looked up.
 */
#include "writing/conflicts.h"

#include <utility>

namespace ok {
namespace {

// Stops at one character, so "/" stays "/" while "docs//" becomes "docs".
std::string_view without_trailing_slashes(std::string_view name) {
    while (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
    return name;
}

}  // namespace

ConflictRules::ConflictRules(ConflictPolicy policy, ConflictQuestion question)
    : _policy(policy), _question(std::move(question)) {}

ConflictChoice ConflictRules::decide(const Conflict& conflict) {
    const auto usable = [&](ConflictChoice choice) {
        return choice != ConflictChoice::replace || conflict.can_replace;
    };
    // A remembered replace that does not fit this conflict is passed over, not forgotten: the
    // policy or the question settles this one.
    if (_for_the_rest && usable(*_for_the_rest)) return *_for_the_rest;
    switch (_policy) {
        case ConflictPolicy::replace:
            // (A folder in the way of a file then fails the member, named.)
            return ConflictChoice::replace;
        case ConflictPolicy::skip:
            return ConflictChoice::skip;
        case ConflictPolicy::keep_both:
            return ConflictChoice::keep_both;
        case ConflictPolicy::ask:
            break;
    }
    if (!_question) return ConflictChoice::skip;
    for (;;) {
        const ConflictAnswer answer = _question(conflict);
        if (!usable(answer.choice)) continue;
        if (answer.for_the_rest && answer.choice != ConflictChoice::stop)
            _for_the_rest = answer.choice;
        return answer.choice;
    }
}

std::optional<std::string> ConflictRules::place_of(std::string_view name) const {
    if (_moved.empty() && _skipped.empty()) return std::string(name);
    // The innermost folder of `name` that was moved or skipped decides.
    const std::string_view bare = without_trailing_slashes(name);
    // The whole name is tried first, then each parent: "a/b/c", "a/b", "a".
    for (std::size_t end = bare.size(); end != std::string_view::npos && end > 0;
         end = bare.rfind('/', end - 1)) {
        const std::string_view folder = bare.substr(0, end);
        if (_skipped.contains(folder)) return std::nullopt;
        // The rest comes from `name`, not `bare`, to keep a trailing slash: with "docs" moved to
        // "docs (2)", "docs/" gives "docs (2)/".
        if (const auto found = _moved.find(folder); found != _moved.end())
            return found->second + std::string(name.substr(end));
        if (end == 0) break;
    }
    return std::string(name);
}

// `place` must be the full place, outer moves included, because place_of() stops at the innermost
// record.
void ConflictRules::moved(std::string_view name, std::string place) {
    _moved[std::string(without_trailing_slashes(name))] =
        std::string(without_trailing_slashes(place));
}

void ConflictRules::skipped_folder(std::string_view name) {
    _skipped.emplace(without_trailing_slashes(name));
}

std::string numbered_place(std::string_view place, int number) {
    std::string_view trailing;
    // The view grows backwards over the slashes, so that they can be put back after the number.
    while (!place.empty() && place.back() == '/') {
        trailing = std::string_view(place.data() + place.size() - 1, trailing.size() + 1);
        place.remove_suffix(1);
    }
    const std::size_t name_start =
        place.rfind('/') == std::string_view::npos ? 0 : place.rfind('/') + 1;
    // Only the last dot counts, and only inside the last part: "a.tar.gz" gives "a.tar (2).gz",
    // "v1.0/notes" gives "v1.0/notes (2)".
    std::size_t dot = place.rfind('.');
    // (a folder's name, a leading dot, or none: the number goes at the end)
    if (!trailing.empty() || dot == std::string_view::npos || dot <= name_start) dot = place.size();
    return std::string(place.substr(0, dot)) + " (" + std::to_string(number) + ")" +
           std::string(place.substr(dot)) + std::string(trailing);
}

}  // namespace ok
