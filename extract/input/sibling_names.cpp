/*
 * Lists a folder once and keeps the names that begin with a given base under their lower-case
 * form, so that a later lookup needs no disk access.
 */
#include "input/sibling_names.h"

#include <system_error>

#include "common/utf8_path.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string text) {
    for (char& c : text) c = folded(c);
    return text;
}

}  // namespace

SiblingsByFoldedName::SiblingsByFoldedName(const fs::path& folder, const std::string& base) {
    const std::string start = folded(base);
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end;
         item.increment(error)) {
        std::string name = utf8_from_path(item->path().filename());
        // Of names that differ only in case, emplace keeps the first one listed. A folder that
        // cannot be listed leaves the map empty, and actual() then returns what it was given.
        if (name.size() >= start.size() && folded(name.substr(0, start.size())) == start)
            _names.emplace(folded(name), std::move(name));
    }
}

std::string SiblingsByFoldedName::actual(const std::string& name) const {
    const auto found = _names.find(folded(name));
    if (found == _names.end() || found->second == name) return name;
    return found->second;
}

}  // namespace ok
