/*
 * Decides whether symbolic links stay inside a destination folder by following their targets one
 * component at a time through what stands on disk. A walk also yields the places it passed, and an
 * index from place to links tells which earlier links must be walked again when a link appears or
 * goes. check() tests a target without recording it, made() records and tests a link that already
 * stands, and removed() expects the link to be gone from disk, since the walks read the disk. An
 * empty string means no objection.
 */
#include "link_guard.h"

#include <algorithm>
#include <deque>
#include <system_error>

#include "extraction_error.h"
#include "link_status.h"
#include "utf8_path.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

// As the kernel's own limit on links followed in one lookup.
constexpr int HOP_LIMIT = 40;

// Joins the first `count` components, so {"a", "b", "c"} with 2 gives "a/b".
std::string key_of(const std::vector<std::string>& components, std::size_t count) {
    std::string key;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) key += '/';
        key += components[i];
    }
    return key;
}

std::string key_of(const std::vector<std::string>& components) { return key_of(components, components.size()); }

}  // namespace

// Empty parts and "." are dropped but ".." is kept for the walk: "a//./../b/" gives "a", "..",
// "b". A leading separator leaves no trace here, so absolute text has to be recognised beforehand.
std::vector<std::string> link_text_components(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
#ifdef _WIN32
        const bool separator = at < text.size() && (text[at] == '/' || text[at] == '\\');
#else
        const bool separator = at < text.size() && text[at] == '/';
#endif
        if (at < text.size() && !separator) continue;
        std::string part = text.substr(start, at - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = at + 1;
    }
    return parts;
}

namespace {

bool is_absolute_text(const std::string& text) {
#ifdef _WIN32
    // A drive letter counts even without a separator after it, as in "C:x".
    return !text.empty() && (text[0] == '/' || text[0] == '\\' || (text.size() >= 2 && text[1] == ':'));
#else
    return !text.empty() && text[0] == '/';
#endif
}

}  // namespace

LinkGuard::LinkGuard(fs::path root) : _root(std::move(root)) {}

// Resolves `target` from `folder` as a lookup would. For folder {"a"} and target "../b/c", where b
// links to "d/e", the walk goes up to the root, meets b, replaces it by d and e, and ends at
// d/e/c, having touched b, d, d/e and d/e/c.
LinkGuard::Walk LinkGuard::_walk(const std::vector<std::string>& folder, const std::vector<std::string>& target) {
    Walk walk;
    std::vector<std::string> at = folder;  // always a place reached without a link
    std::deque<std::string> pending(target.begin(), target.end());
    int hops = 0;
    while (!pending.empty()) {
        // HOP_LIMIT bounds one walk, but a single made() or removed() may walk many links, so the
        // steps are also counted across walks. Running out is a refusal, never a pass.
        if (++_call_work > WORK_PER_CALL || ++_work > WORK_IN_ALL) {
            walk.refusal = "the archive's links lead through one another too often to be checked";
            return walk;
        }
        std::string component = std::move(pending.front());
        pending.pop_front();
        if (component == "..") {
            if (at.empty()) {
                walk.refusal = "it leads out of the destination folder through the links on its way";
                return walk;
            }
            // Dropping the last name gives the real parent only because `at` never keeps a link.
            at.pop_back();
            continue;
        }
        at.push_back(std::move(component));
        const std::string key = key_of(at);
        // Noted before looking at the disk, so that a link made later at a place still vacant
        // finds the walks that pass through it.
        walk.touched.push_back(key);
        fs::path place = _root;
        for (const std::string& part : at) place /= path_from_utf8(part);
        // A place that is not there yet, or is a file or a folder, is read
        // as its name says; only a link changes the way.
        if (!is_link(place)) continue;
        std::error_code error;
        const fs::path text = fs::read_symlink(place, error);
        const std::string link_text = error ? std::string() : utf8_from_path(text);
        // A link that cannot be read is refused like an absolute one, and an absolute one is
        // refused wherever it points.
        if (error || link_text.empty() || is_absolute_text(link_text)) {
            walk.refusal = "it leads through the link " + shown_name(key) + ", which points outside the destination folder";
            return walk;
        }
        if (++hops > HOP_LIMIT) {
            walk.refusal = "it leads through too many links";
            return walk;
        }
        // A link's text counts from the folder holding the link, so its own name goes and its
        // parts come before whatever is still pending.
        at.pop_back();
        const std::vector<std::string> parts = link_text_components(link_text);
        pending.insert(pending.begin(), parts.begin(), parts.end());
    }
    return walk;
}

std::string LinkGuard::check(const std::vector<std::string>& folder, const std::vector<std::string>& target) {
    _start_call();
    return _walk(folder, target).refusal;
}

// Relies on `touched` matching what the index holds for this link, so it must run before `touched`
// is replaced.
void LinkGuard::_unindex(std::size_t link) {
    for (const std::string& key : _links[link].touched) {
        const auto found = _passing_through.find(key);
        if (found == _passing_through.end()) continue;
        found->second.erase(link);
        if (found->second.empty()) _passing_through.erase(found);
    }
    _links[link].touched.clear();
}

std::string LinkGuard::_rewalk(std::size_t link) {
    Link& walked = _links[link];
    // The target counts from the folder holding the link, hence the place without its last name;
    // `place` must therefore not be empty. A refused walk is filed too, with the places it
    // reached.
    Walk walk = _walk(std::vector<std::string>(walked.place.begin(), walked.place.end() - 1), walked.target);
    // Filed under each place once, whatever the walk went through again:
    // checking the same links over and over must not make their lists grow.
    _unindex(link);
    std::sort(walk.touched.begin(), walk.touched.end());
    walk.touched.erase(std::unique(walk.touched.begin(), walk.touched.end()), walk.touched.end());
    for (const std::string& key : walk.touched) _passing_through[key].insert(link);
    walked.touched = std::move(walk.touched);
    return walk.refusal;
}

std::vector<std::pair<std::size_t, std::string>> LinkGuard::_recheck(const std::string& key) {
    std::vector<std::pair<std::size_t, std::string>> outside;
    const auto found = _passing_through.find(key);
    if (found == _passing_through.end()) return outside;
    // (A copy, in the order the links were made: checking again refiles them.)
    std::vector<std::size_t> links(found->second.begin(), found->second.end());
    std::sort(links.begin(), links.end());
    for (const std::size_t index : links) {
        if (!_links[index].present) continue;
        if (std::string why = _rewalk(index); !why.empty()) outside.emplace_back(index, std::move(why));
    }
    return outside;
}

// A refusal undoes nothing: the link stays recorded and on disk.
std::string LinkGuard::made(const std::vector<std::string>& place, const std::vector<std::string>& target) {
    _start_call();
    const std::size_t index = _links.size();
    _links.push_back({place, target, key_of(place), {}, true});
    _link_at[_links.back().key] = index;
    // Walked again now that it stands: a loop through itself shows.
    if (std::string why = _rewalk(index); !why.empty()) return why;
    for (const auto& [other, why] : _recheck(_links[index].key)) {
        if (other == index) return why;
        return "the link " + shown_name(_links[other].key) + " would lead outside the destination folder through it";
    }
    return {};
}

void LinkGuard::forget(const std::vector<std::string>& place) {
    const auto found = _link_at.find(key_of(place));
    if (found == _link_at.end()) return;
    // The entry stays in _links, only marked, because the other tables refer to links by their
    // index there.
    _links[found->second].present = false;
    _unindex(found->second);
    _link_at.erase(found);
}

// Returns the keys of the further links deleted. Say b links to "c/d" and x, at the root, to
// "b/../../y": through b, x leads to y. Once b is gone, b is read as a plain name, the second ".."
// leaves the root, and x is deleted as well.
std::vector<std::string> LinkGuard::removed(const std::vector<std::string>& place) {
    _start_call();
    forget(place);
    std::vector<std::string> names;
    std::vector<std::string> pending{key_of(place)};
    // Taking one away can change where others lead in turn.
    while (!pending.empty()) {
        const std::string key = std::move(pending.back());
        pending.pop_back();
        for (const auto& [index, why] : _recheck(key)) {
            Link& link = _links[index];
            if (!link.present) continue;
            fs::path path = _root;
            for (const std::string& part : link.place) path /= path_from_utf8(part);
            std::error_code ignored;
            fs::remove(path, ignored);
            names.push_back(link.key);
            // Queued after the deletion, so that the next recheck walks a disk where this link no
            // longer stands.
            pending.push_back(link.key);
            forget(link.place);
        }
    }
    return names;
}

}  // namespace ok
