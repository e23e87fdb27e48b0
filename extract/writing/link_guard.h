#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ok {

// A link's text as the file system reads it, in components: "/" separates
// ("\" too on Windows); "." and empty components fall away.
std::vector<std::string> link_text_components(const std::string& text);

// Judges symbolic links by where they lead on disk, not by their text: a
// chain of links that each look inside ("d/up" -> "..", then "escape" ->
// "d/up/..") can lead out together. A link's target is walked component by
// component from the link's folder, through every link that stands in the
// destination at that moment (ours or one that was there before); a ".."
// that would climb above the destination, an absolute link on the way, or a
// loop makes it lead outside.
//
// Making or removing a link changes where the links that pass through its
// place lead, so the guard remembers which places each link's walk went
// through and checks those links again when one of those places changes.
//
// The work is bounded: one call walks at most WORK_PER_CALL components in
// all (its own walk and the links it checks again), an extraction at most
// WORK_AT_FIRST and WORK_PER_LINK for each link made, so the time an
// archive of links that pass through one another can take grows with its
// size only (a component walked costs about 0.2 µs, and a look at the file
// system the first time). A walk cut short by a bound counts as leading
// outside, so a bound never lets a link through unchecked.
class LinkGuard {
  public:
    static constexpr std::uint64_t WORK_PER_CALL = 1'000'000;
    static constexpr std::uint64_t WORK_AT_FIRST = 5'000'000;
    static constexpr std::uint64_t WORK_PER_LINK = 64;

    explicit LinkGuard(std::filesystem::path root);

    // Why a link in the folder `folder` (accepted components, relative to the
    // destination) with the target `target` (accepted components, ".." kept)
    // would lead outside now; empty when it stays inside.
    std::string check(const std::vector<std::string>& folder,
                      const std::vector<std::string>& target);

    // Remembers the link just made at `place` (its components) with its
    // target, and checks it again, now that it stands, together with the
    // links whose way passes through `place`. Returns why the new link must
    // go (it loops, or another link now leads outside through it); empty
    // when all stay inside. The caller then removes it and calls forget().
    std::string made(const std::vector<std::string>& place, const std::vector<std::string>& target);

    // The link at `place` is gone (replaced by a file or a folder). Links
    // whose way passed through it are checked again; each one that now leads
    // outside is removed, and their names are returned.
    std::vector<std::string> removed(const std::vector<std::string>& place);

    // Forgets the link just made at `place` after it was taken away again.
    void forget(const std::vector<std::string>& place);

  private:
    struct Link {
        std::vector<std::string> place;
        std::vector<std::string> target;
        std::string key;                   // the place as one text
        std::vector<std::string> touched;  // the places its last walk went through, each once
        bool present = true;
    };
    struct Walk {
        std::string refusal;               // empty when the target stays inside
        std::vector<std::string> touched;  // every place the walk looked at
    };

    Walk _walk(std::span<const std::string> folder, const std::vector<std::string>& target);
    // Whether the place `key` is a link, and its text when it is: looked at
    // once, then remembered until the guard hears that a link was made or
    // taken away there (every link the extraction makes or removes is).
    bool _link_text_at(const std::string& key, std::string& text);
    bool _look_at(const std::string& key, std::string& text) const;
    // Walks the link again and files it under the places it now passes
    // through (and no longer under those it left): why it leads outside, or "".
    std::string _rewalk(std::size_t link);
    // The links whose way passes through `key`, checked again: those that
    // now lead outside, with why.
    std::vector<std::pair<std::size_t, std::string>> _recheck(const std::string& key);
    void _unindex(std::size_t link);
    void _start_call() { _call_work = 0; }

    std::filesystem::path _root;
    std::vector<Link> _links;
    std::unordered_map<std::string, std::unordered_set<std::size_t>>
        _passing_through;                                               // place -> links
    std::unordered_map<std::string, std::size_t> _link_at;              // place -> link
    std::unordered_map<std::string, std::optional<std::string>> _seen;  // place -> its link's text
    static constexpr std::size_t MOST_PLACES_SEEN = 1 << 20;
    std::uint64_t _call_work = 0;  // components walked in this call
    std::uint64_t _work = 0;       // components walked in all
    std::uint64_t _work_allowed = WORK_AT_FIRST;
};

}  // namespace ok
