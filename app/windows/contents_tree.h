#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "readers/member_source.h"

namespace ok {

// What an archive holds, as a tree of folders, kept small enough for
// millions of members: a node is a few numbers and a name in a shared
// arena; only folders have lists of children. Folders an archive names
// only through its members' paths are made as they are needed. Each folder
// keeps its children twice: all of them, in the archive's order, and those
// shown, narrowed by the filter and sorted (refresh()).
class ContentsTree {
  public:
    using Id = std::uint32_t;
    static constexpr Id ROOT = 0;
    static constexpr std::uint32_t NONE = UINT32_MAX;
    static constexpr std::uint64_t UNKNOWN = UINT64_MAX;

    enum class SortKey { archive_order, name, size, packed, modified };

    // 48 bytes: a million members take 48 MB here, their names apart.
    // (The fields are in the order that leaves no gaps.)
    struct Node {
        std::uint64_t size = UNKNOWN;  // a folder: what is below it
        std::uint64_t packed = UNKNOWN;
        std::int64_t modified = INT64_MIN;
        std::uint32_t name_at = 0;  // in the arena: chunk << CHUNK_BITS | offset
        std::uint32_t name_size = 0;
        Id parent = ROOT;
        std::uint32_t row = 0;      // among its parent's shown children
        std::uint32_t more = NONE;  // a folder: its children's lists; a link: its target
        Member::Kind kind : 8 = Member::Kind::file;
        bool encrypted = false;
        bool listed = false;  // the archive names it (not only a folder on a path)
        bool folder = false;
    };

    ContentsTree();

    // Adds a member where its path puts it (member_path_steps).
    void add(const Member& member);

    const Node& node(Id id) const { return _nodes[id]; }
    bool is_folder(Id id) const { return _nodes[id].folder; }
    std::string_view name_of(Id id) const;
    const std::vector<Id>& shown_children(Id folder) const;
    const std::vector<Id>& all_children(Id folder) const;
    std::string link_target(Id id) const;
    // The node's path in the archive as a pick names it: "docs/a.txt".
    std::string path_of(Id id) const;

    std::size_t members() const { return _members; }
    std::uint64_t total_size() const {
        return _nodes[ROOT].size == UNKNOWN ? 0 : _nodes[ROOT].size;
    }

    // Shows the children of every folder narrowed to names containing
    // `filter` (any case; a folder stays when something below it matches,
    // everything below a matching folder stays) and sorted by `key` (folders
    // first), then renumbers rows.
    void refresh(const QString& filter, SortKey key, bool descending);
    // The members whose own name holds `filter` (any case) and that lie below
    // no other such folder: what the filter shows, less the folders shown
    // only for what they hold.
    std::vector<Id> outermost_matches(const QString& filter) const;
    // Shows, after what is shown of `folder`, the children added since
    // (archive order, no filter); returns how many.
    std::size_t show_new_children(Id folder);
    // The folders that got children since the last call, oldest first.
    std::vector<Id> take_grown_folders();

  private:
    static constexpr unsigned CHUNK_BITS = 20;  // 1 MiB chunks, up to 4096 of them
    struct Folder {
        std::vector<Id> all;
        std::vector<Id> shown;
    };

    Id _child_folder(Id parent, std::string_view name);
    Id _new_node(Id parent, std::string_view name, bool folder);
    std::uint32_t _keep(std::string_view text);
    std::vector<bool> _kept(const QString& filter) const;
    bool _matches(Id id, const QString& filter) const;
    void _sort(std::vector<Id>& children, SortKey key, bool descending) const;
    void _number_rows(const Folder& folder);

    // (A deque grows without moving what it holds: no moment with two copies.)
    std::deque<Node> _nodes;
    std::vector<Folder> _folders;
    std::vector<std::string> _link_targets;
    std::unordered_map<std::string, Id> _folder_ids;  // parent id bytes + name → folder
    std::vector<std::unique_ptr<char[]>> _arena;
    std::size_t _arena_size = 0;
    std::size_t _arena_used = 0;
    std::vector<Id> _grown;
    std::vector<bool> _grown_mark;  // by folder index
    std::size_t _members = 0;
};

}  // namespace ok
