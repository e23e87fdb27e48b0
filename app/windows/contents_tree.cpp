/*
 * Builds a tree of folders and members from archive paths and works out which children show and in
 * what order. add() splits a path, finds or makes the folders on it and appends a node. A node's
 * id is its index in _nodes, given in order of creation, so a parent's id is lower than its
 * children's; the filter passes rest on that. New nodes enter only their folder's `all` list, and
 * show_new_children() or refresh() later brings them into `shown` and numbers the rows. Names lie
 * in arena chunks that do not move, so views of them last as long as the tree.
 */
#include "contents_tree.h"

#include <algorithm>
#include <cstring>

#include "common/member_pick.h"

namespace ok {
namespace {

// Folds ASCII letters only; the bytes of other UTF-8 characters compare as they are. The filter,
// which goes through QString, folds case for other letters too.
int lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// File managers' order: any case, and numbers by their value ("2" before "10").
int natural_compare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            std::size_t a_end = i;
            std::size_t b_end = j;
            while (a_end < a.size() && is_digit(a[a_end])) ++a_end;
            while (b_end < b.size() && is_digit(b[b_end])) ++b_end;
            // Digit runs are compared as text, so a number of any length cannot overflow: with
            // leading zeros gone the longer run is the larger, and equal lengths compare digit by
            // digit. "a2" comes before "a10" because 1 digit is fewer than 2. One digit is left
            // standing, so "000" becomes "0".
            std::string_view a_number = a.substr(i, a_end - i);
            std::string_view b_number = b.substr(j, b_end - j);
            while (a_number.size() > 1 && a_number.front() == '0') a_number.remove_prefix(1);
            while (b_number.size() > 1 && b_number.front() == '0') b_number.remove_prefix(1);
            if (a_number.size() != b_number.size())
                return a_number.size() < b_number.size() ? -1 : 1;
            if (const int order = a_number.compare(b_number); order != 0) return order;
            i = a_end;
            j = b_end;
            continue;
        }
        const int order =
            lower(static_cast<unsigned char>(a[i])) - lower(static_cast<unsigned char>(b[j]));
        if (order != 0) return order;
        ++i;
        ++j;
    }
    // Names that differ only in leading zeros, such as "a07" and "a7", also get here. The byte
    // order then decides, so two different names never compare equal.
    if (i == a.size() && j == b.size()) return a.compare(b);  // (only case differed)
    return i == a.size() ? -1 : 1;
}

}  // namespace

ContentsTree::ContentsTree() {
    // Being first, the root gets id 0 (ROOT) and the lists at index 0. Its parent is itself, so
    // walks upward must stop at ROOT by testing for it.
    _nodes.emplace_back();  // the root
    _nodes[ROOT].folder = true;
    _nodes[ROOT].more = 0;
    _folders.emplace_back();
    _grown_mark.push_back(false);
}

// Copies a name into the arena and returns its place in 32 bits, chunk number above and 20 bits of
// offset below: offset 5 in the third chunk is 2 × 1048576 + 5 = 2097157. When a name does not
// fit, the rest of the current chunk is left unused.
std::uint32_t ContentsTree::_keep(std::string_view text) {
    constexpr std::size_t CHUNK = std::size_t{1} << CHUNK_BITS;
    // A name longer than a chunk has one of its own.
    if (_arena.empty() || text.size() > _arena_size - _arena_used) {
        _arena_size = std::max(CHUNK, text.size());
        _arena.push_back(std::make_unique<char[]>(_arena_size));
        _arena_used = 0;
    }
    std::memcpy(_arena.back().get() + _arena_used, text.data(), text.size());
    const auto at = static_cast<std::uint32_t>((_arena.size() - 1) << CHUNK_BITS | _arena_used);
    _arena_used += text.size();
    return at;
}

std::string_view ContentsTree::name_of(Id id) const {
    const Node& node = _nodes[id];
    const char* chunk = _arena[node.name_at >> CHUNK_BITS].get();
    return {chunk + (node.name_at & ((1u << CHUNK_BITS) - 1)), node.name_size};
}

ContentsTree::Id ContentsTree::_new_node(Id parent, std::string_view name, bool folder) {
    const Id id = static_cast<Id>(_nodes.size());
    Node node;
    node.name_at = _keep(name);
    node.name_size = static_cast<std::uint32_t>(name.size());
    node.parent = parent;
    if (folder) {
        node.folder = true;
        // A folder's `more` indexes both _folders and _grown_mark, so the two must grow together.
        node.more = static_cast<std::uint32_t>(_folders.size());
        node.kind = Member::Kind::folder;
        _folders.emplace_back();
        _grown_mark.push_back(false);
    }
    _nodes.push_back(node);
    const std::uint32_t parent_folder = _nodes[parent].more;
    _folders[parent_folder].all.push_back(id);
    // The mark lists a parent once however many children arrive. It also keeps _grown in order of
    // first growth, a new folder after its parent, which publish() relies on.
    if (!_grown_mark[parent_folder]) {
        _grown_mark[parent_folder] = true;
        _grown.push_back(parent);
    }
    return id;
}

ContentsTree::Id ContentsTree::_child_folder(Id parent, std::string_view name) {
    // The parent's id goes in as a fixed number of bytes, so where it ends and the name begins is
    // never in doubt and two different pairs cannot share a key.
    std::string key(reinterpret_cast<const char*>(&parent), sizeof parent);
    key += name;
    if (const auto found = _folder_ids.find(key); found != _folder_ids.end()) return found->second;
    const Id id = _new_node(parent, name, true);
    _folder_ids.emplace(std::move(key), id);
    return id;
}

// For "docs/a.txt", "docs" is found or made under the root and "a.txt" becomes a new node in it.
// Files are not looked up first, so a path that the archive holds twice gives two nodes.
void ContentsTree::add(const Member& member) {
    const std::vector<std::string_view> steps = member_path_steps(member.name);
    if (steps.empty()) return;  // ("./": the archive's top itself)
    Id parent = ROOT;
    for (std::size_t step = 0; step + 1 < steps.size(); ++step)
        parent = _child_folder(parent, steps[step]);
    // A folder member may already have a node, made for the path of an earlier member. That node
    // is reused and given its details here.
    const bool folder = member.kind == Member::Kind::folder;
    const Id id =
        folder ? _child_folder(parent, steps.back()) : _new_node(parent, steps.back(), false);
    Node& node = _nodes[id];
    // A folder named twice counts once, and one known only from members' paths is not counted.
    if (!node.listed) ++_members;
    node.listed = true;
    node.kind = member.kind;
    node.encrypted = member.encrypted;
    node.packed = member.packed_size.value_or(UNKNOWN);
    node.modified = member.modified_seconds.value_or(INT64_MIN);
    // For a link, `more` is an index into _link_targets, so only links pay for a string.
    if ((member.kind == Member::Kind::symlink || member.kind == Member::Kind::hardlink) &&
        !folder && node.more == NONE) {
        node.more = static_cast<std::uint32_t>(_link_targets.size());
        _link_targets.push_back(member.link_target);
    }
    if (folder) return;
    node.size = member.size.value_or(UNKNOWN);
    // A folder's size is what is below it.
    const std::uint64_t size = member.size.value_or(0);
    // Each file adds its size to every folder up to the root: 18 bytes in "docs/a.txt" go to
    // "docs" and to the root, where total_size() reads them. An unknown size adds 0.
    for (Id above = parent;; above = _nodes[above].parent) {
        Node& folder_node = _nodes[above];
        folder_node.size = (folder_node.size == UNKNOWN ? 0 : folder_node.size) + size;
        if (above == ROOT) break;
    }
}

// The id must be a folder's, since a link's `more` indexes another list. The reference holds only
// until a new folder makes _folders grow.
const std::vector<ContentsTree::Id>& ContentsTree::shown_children(Id folder) const {
    return _folders[_nodes[folder].more].shown;
}

const std::vector<ContentsTree::Id>& ContentsTree::all_children(Id folder) const {
    return _folders[_nodes[folder].more].all;
}

std::string ContentsTree::link_target(Id id) const {
    const Node& node = _nodes[id];
    return node.folder || node.more == NONE ? std::string() : _link_targets[node.more];
}

std::string ContentsTree::path_of(Id id) const {
    std::vector<std::string_view> steps;
    for (Id at = id; at != ROOT; at = _nodes[at].parent) steps.push_back(name_of(at));
    std::string path;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!path.empty()) path += '/';
        path += *step;
    }
    return path;
}

std::vector<ContentsTree::Id> ContentsTree::take_grown_folders() {
    // Marks are cleared along with the list, or these folders would never be listed again.
    for (const Id folder : _grown) _grown_mark[_nodes[folder].more] = false;
    return std::exchange(_grown, {});
}

void ContentsTree::_number_rows(const Folder& folder) {
    for (std::size_t row = 0; row < folder.shown.size(); ++row)
        _nodes[folder.shown[row]].row = static_cast<std::uint32_t>(row);
}

// Works only while `shown` is the first part of `all`, that is, without filter or sort: the count
// shown so far is where the new children begin.
std::size_t ContentsTree::show_new_children(Id folder_id) {
    Folder& folder = _folders[_nodes[folder_id].more];
    const std::size_t before = folder.shown.size();
    // A new folder's own children come into view with it.
    std::vector<Id> coming(folder.all.begin() + static_cast<std::ptrdiff_t>(before),
                           folder.all.end());
    folder.shown.insert(folder.shown.end(), coming.begin(), coming.end());
    _number_rows(folder);
    while (!coming.empty()) {
        const Id id = coming.back();
        coming.pop_back();
        if (!is_folder(id)) continue;
        Folder& inner = _folders[_nodes[id].more];
        // A folder that just came into view has shown nothing yet, so its whole list is taken.
        // These rows are left out of the returned count, which is for `folder` alone.
        inner.shown = inner.all;
        _number_rows(inner);
        coming.insert(coming.end(), inner.all.begin(), inner.all.end());
    }
    return folder.shown.size() - before;
}

bool ContentsTree::_matches(Id id, const QString& filter) const {
    const std::string_view name = name_of(id);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .contains(filter, Qt::CaseInsensitive);
}

std::vector<ContentsTree::Id> ContentsTree::outermost_matches(const QString& filter) const {
    std::vector<Id> matches;
    std::vector<bool> below_match(_nodes.size(), false);
    // Rising ids settle a parent before its children. With the filter "doc", "docs/doc1.txt" adds
    // only "docs", while "a/doc.txt" adds the file and not "a".
    for (Id id = 1; id < _nodes.size(); ++id) {
        below_match[id] = below_match[_nodes[id].parent];
        if (!below_match[id] && _matches(id, filter)) {
            below_match[id] = true;
            matches.push_back(id);
        }
    }
    return matches;
}

std::vector<bool> ContentsTree::_kept(const QString& filter) const {
    if (filter.isEmpty()) return std::vector<bool>(_nodes.size(), true);
    // Parents come before their children: one pass down marks what matches
    // or lies below a matching folder, one pass up keeps the folders above.
    std::vector<bool> below_match(_nodes.size(), false);
    for (Id id = 1; id < _nodes.size(); ++id)
        below_match[id] = below_match[_nodes[id].parent] || _matches(id, filter);
    // Going down through the ids, a child marks its parent before the parent's turn comes, so one
    // pass carries the mark to the root: a match on "docs/notes.txt" keeps "docs" too.
    std::vector<bool> kept = below_match;
    for (Id id = static_cast<Id>(_nodes.size()) - 1; id > ROOT; --id)
        if (kept[id]) kept[_nodes[id].parent] = true;
    return kept;
}

void ContentsTree::_sort(std::vector<Id>& children, SortKey key, bool descending) const {
    // refresh() fills the list in archive order, so there is nothing to sort; folders are not
    // moved to the front here.
    if (key == SortKey::archive_order) {
        if (descending) std::reverse(children.begin(), children.end());
        return;
    }
    // Unknown sizes become -1 and so rank below an empty file; a missing time is INT64_MIN
    // already.
    const auto value = [&](const Node& node) -> std::int64_t {
        switch (key) {
            case SortKey::size:
                return node.size == UNKNOWN ? -1 : static_cast<std::int64_t>(node.size);
            case SortKey::packed:
                return node.packed == UNKNOWN ? -1 : static_cast<std::int64_t>(node.packed);
            case SortKey::modified:
                return node.modified;
            default:
                return 0;
        }
    };
    std::stable_sort(children.begin(), children.end(), [&](Id a, Id b) {
        const Node& x = _nodes[a];
        const Node& y = _nodes[b];
        if (x.folder != y.folder) return x.folder;  // folders first, either way
        int order = 0;
        if (key != SortKey::name) {
            const std::int64_t vx = value(x);
            const std::int64_t vy = value(y);
            order = vx < vy ? -1 : vx > vy ? 1 : 0;
        }
        if (order == 0) order = natural_compare(name_of(a), name_of(b));
        // Both directions compare strictly, so equal members answer false either way, as the sort
        // requires, and keep the archive's order.
        return descending ? order > 0 : order < 0;
    });
}

void ContentsTree::refresh(const QString& filter, SortKey key, bool descending) {
    const std::vector<bool> kept = _kept(filter);
    for (Folder& folder : _folders) {
        folder.shown.clear();
        for (const Id id : folder.all)
            if (kept[id]) folder.shown.push_back(id);
    }
    for (Folder& folder : _folders) {
        _sort(folder.shown, key, descending);
        _number_rows(folder);
    }
}

}  // namespace ok
