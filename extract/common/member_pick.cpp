/*
 * Brings picked paths and member names to one slash-joined form, so that a pick is matched by set
 * lookups on whole folder prefixes. Both queries normalize the name, then ask _covering for the
 * length of the picked prefix; landing_name() cuts the path by it.
 */
#include "common/member_pick.h"

namespace ok {

// The steps are views into the caller's text and must not outlive it.
std::vector<std::string_view> member_path_steps(std::string_view name) {
    std::vector<std::string_view> steps;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view step = name.substr(0, slash);
        if (!step.empty() && step != ".") steps.push_back(step);
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    return steps;
}

std::string member_path(std::string_view name) {
    std::string path;
    for (const std::string_view step : member_path_steps(name)) {
        if (!path.empty()) path += '/';
        path += step;
    }
    return path;
}

MemberPick::MemberPick(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) _paths.insert(member_path(path));
}

std::size_t MemberPick::_covering(std::string_view path) const {
    // From the top down: the outermost picked folder wins.
    for (std::size_t end = path.find('/'); end != std::string_view::npos;
         end = path.find('/', end + 1)) {
        if (_paths.contains(std::string(path.substr(0, end)))) return end;
    }
    // The loop stops at the last slash, so the whole path is looked up here.
    if (!path.empty() && _paths.contains(std::string(path))) return path.size();
    return std::string_view::npos;
}

bool MemberPick::covers(std::string_view name) const {
    return _covering(member_path(name)) != std::string_view::npos;
}

std::string MemberPick::landing_name(std::string_view name) const {
    const std::string path = member_path(name);
    const std::size_t covering = _covering(path);
    if (covering == std::string_view::npos) return path;
    // With docs/2024 picked, docs/2024/a.txt has covering 9; the search back from 8 finds the
    // slash at 4, leaving 2024/a.txt.
    const std::size_t parent_end = path.rfind('/', covering - 1);
    return parent_end == std::string::npos ? path : path.substr(parent_end + 1);
}

}  // namespace ok
