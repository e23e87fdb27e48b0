/*
 * Follows symbolic links through the destination as they stand on disk, keeping the place reached
 * as text with no link left in it. check() only walks; made() registers a link, walks it and then
 * rewalks the links filed under its place; removed() deletes the links that the loss of one sends
 * outside, one after another. All three go through _walk(), which reads places through a cache, so
 * a change at a place must reach made(), forget() or removed() to drop the stale entry. Link
 * indexes stay valid throughout, since forget() marks a link absent but leaves its slot.
 */
#include "writing/link_guard.h"

#include <algorithm>
#include <deque>
#include <system_error>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/words.h"
#include "writing/file_calls.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

// As the kernel's own limit on links followed in one lookup.
constexpr int HOP_LIMIT = 40;

std::string key_of(const std::vector<std::string>& components, std::size_t count) {
    std::string key;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) key += '/';
        key += components[i];
    }
    return key;
}

std::string key_of(const std::vector<std::string>& components) {
    return key_of(components, components.size());
}

}  // namespace

std::vector<std::string> link_text_components(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs one step past the end so that the last part is cut too: "a//b" gives "a", an
    // empty part that is dropped, and "b".
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const bool separator = at < text.size() && is_path_separator(text[at]);
        if (at < text.size() && !separator) continue;
        std::string part = text.substr(start, at - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = at + 1;
    }
    return parts;
}

LinkGuard::LinkGuard(fs::path root) : _root(std::move(root)) {}

namespace {

// A place below the destination as one text ("a/b/c"), grown and cut back
// a component at a time.
class PlaceKey {
  public:
    explicit PlaceKey(std::span<const std::string> components) {
        for (const std::string& component : components) push(component);
    }
    bool empty() const { return _starts.empty(); }
    void push(const std::string& component) {
        // The start is noted before the separator goes in, so pop() takes both away: for "a/b" the
        // starts are 0 and 1, and cutting to 1 leaves "a".
        _starts.push_back(_text.size());
        if (!_text.empty()) _text += '/';
        _text += component;
    }
    // Needs a component to take: _walk() tests empty() first for "..", and elsewhere pops what it
    // has just pushed.
    void pop() {
        _text.resize(_starts.back());
        _starts.pop_back();
    }
    const std::string& text() const { return _text; }

  private:
    std::string _text;
    std::vector<std::size_t> _starts;  // where each component (with its separator) starts
};

}  // namespace

LinkGuard::Walk LinkGuard::_walk(std::span<const std::string> folder,
                                 const std::vector<std::string>& target) {
    Walk walk;
    PlaceKey at(folder);  // always a place reached without a link
    std::deque<std::string> pending(target.begin(), target.end());
    int hops = 0;
    while (!pending.empty()) {
        if (++_call_work > WORK_PER_CALL || ++_work > _work_allowed) {
            walk.refusal = OK_WORDS(
                "Paths", "the archive's links lead through one another too often to be checked");
            return walk;
        }
        std::string component = std::move(pending.front());
        pending.pop_front();
        if (component == "..") {
            if (at.empty()) {
                walk.refusal = OK_WORDS(
                    "Paths", "it leads out of the destination folder through the links on its way");
                return walk;
            }
            at.pop();
            continue;
        }
        at.push(component);
        // Noted before asking whether it is a link, so plain and missing places count as well: a
        // link made there later must bring this walk up again.
        walk.touched.push_back(at.text());
        // A place that is not there yet, or is a file or a folder, is read
        // as its name says; only a link changes the way.
        std::string link_text;
        if (!_link_text_at(at.text(), link_text)) continue;
        if (link_text.empty() || is_absolute_link_text(link_text)) {
            walk.refusal = fill_in(OK_WORDS("Paths",
                                            "it leads through the link %1, which points "
                                            "outside the destination folder"),
                                   shown_name(at.text()));
            return walk;
        }
        // A link to itself would put its own name back in front forever; the 41st link followed
        // ends the walk.
        if (++hops > HOP_LIMIT) {
            walk.refusal = OK_WORDS("Paths", "it leads through too many links");
            return walk;
        }
        // A link's text is read from the folder that holds it, so its own name goes and its parts
        // come before what was pending. With "d/up" -> "..", the target "d/up/.." stands at "d"
        // with ".." and ".." to go: the first reaches the root, the second is refused.
        at.pop();
        const std::vector<std::string> parts = link_text_components(link_text);
        pending.insert(pending.begin(), parts.begin(), parts.end());
    }
    return walk;
}

bool LinkGuard::_link_text_at(const std::string& key, std::string& text) {
    if (const auto seen = _seen.find(key); seen != _seen.end()) {
        if (!seen->second) return false;
        text = *seen->second;
        return true;
    }
    const bool link = _look_at(key, text);
    // A full cache is emptied whole; that costs only new looks at the file system. Places that are
    // no link are kept too, as nullopt.
    if (_seen.size() >= MOST_PLACES_SEEN) _seen.clear();
    _seen.emplace(key, link ? std::optional<std::string>(text) : std::nullopt);
    return link;
}

bool LinkGuard::_look_at(const std::string& key, std::string& text) const {
    std::optional<std::string> target = link_text_at(_root, key);
    if (!target) return false;
    text = std::move(*target);
    return true;
}

std::string LinkGuard::check(const std::vector<std::string>& folder,
                             const std::vector<std::string>& target) {
    _start_call();
    return _walk(folder, target).refusal;
}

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
    // The walk starts in the link's folder, so its own name is left out; `place` must hold at
    // least one component.
    Walk walk = _walk(std::span<const std::string>(walked.place).first(walked.place.size() - 1),
                      walked.target);
    // Filed under each place once, whatever the walk went through again:
    // checking the same links over and over must not make their lists grow.
    std::sort(walk.touched.begin(), walk.touched.end());
    walk.touched.erase(std::unique(walk.touched.begin(), walk.touched.end()), walk.touched.end());
    // An unchanged list needs no refiling. A refused walk is filed as well, under the places it
    // reached before it stopped.
    if (walk.touched != walked.touched) {
        _unindex(link);
        for (const std::string& key : walk.touched) _passing_through[key].insert(link);
        walked.touched = std::move(walk.touched);
    }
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
        if (std::string why = _rewalk(index); !why.empty())
            outside.emplace_back(index, std::move(why));
    }
    return outside;
}

std::string LinkGuard::made(const std::vector<std::string>& place,
                            const std::vector<std::string>& target) {
    _start_call();
    const std::size_t index = _links.size();
    _links.push_back({place, target, key_of(place), {}, true});
    _work_allowed += WORK_PER_LINK;
    // The place may have been read earlier as no link; the walk below must read it afresh.
    _seen.erase(_links.back().key);
    _link_at[_links.back().key] = index;
    // Walked again now that it stands: a loop through itself shows.
    if (std::string why = _rewalk(index); !why.empty()) return why;
    for (const auto& [other, why] : _recheck(_links[index].key)) {
        if (other == index) return why;
        return fill_in(
            OK_WORDS("Paths", "the link %1 would lead outside the destination folder through it"),
            shown_name(_links[other].key));
    }
    return {};
}

void LinkGuard::forget(const std::vector<std::string>& place) {
    // Dropped even when no link is registered here, since a link that stood before the extraction
    // may have been read at this place.
    _seen.erase(key_of(place));
    const auto found = _link_at.find(key_of(place));
    if (found == _link_at.end()) return;
    _links[found->second].present = false;
    _unindex(found->second);
    _link_at.erase(found);
}

std::vector<std::string> LinkGuard::removed(const std::vector<std::string>& place) {
    _start_call();
    forget(place);
    std::vector<std::string> names;
    std::vector<std::string> pending{key_of(place)};
    // Taking one away can change where others lead in turn.
    while (!pending.empty()) {
        const std::string key = std::move(pending.back());
        pending.pop_back();
        // With "d/up" -> "x/y/z", the target "d/up/../../.." ends at the root; once "d/up" is a
        // plain folder, the third ".." climbs above it, and that link goes.
        for (const auto& [index, why] : _recheck(key)) {
            Link& link = _links[index];
            if (!link.present) continue;
            fs::path path = _root;
            for (const std::string& part : link.place) path /= path_from_utf8(part);
            std::error_code ignored;
            fs::remove(path, ignored);
            names.push_back(link.key);
            pending.push_back(link.key);
            // Also drops the cached text, so that rechecking what passes through this key sees the
            // link gone.
            forget(link.place);
        }
    }
    return names;
}

}  // namespace ok
