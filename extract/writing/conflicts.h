#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ok {

// What an extraction does with a member whose place is taken already.
enum class ConflictChoice {
    replace,    // the member takes the place (a file only once it is whole)
    skip,       // what stands there stays; the member is not written
    keep_both,  // the member lands beside it as "name (2).ext", the next free number
    stop,       // the extraction stops, as a stop does
};

// What an extraction does at every conflict: one choice for all, or ask.
enum class ConflictPolicy { ask, replace, skip, keep_both };

// What stands on disk where a member is to go.
struct Standing {
    enum class Kind { none, file, folder, link, other } kind = Kind::none;
    std::uint64_t size = 0;                // a file's
    std::optional<std::int64_t> modified;  // seconds since 1970, when the system tells
};

// A member whose place is taken, as the question shows it.
struct Conflict {
    std::string name;   // the member's, as the archive names it
    std::string place;  // where it would land, below the destination
    bool member_is_folder = false;
    std::optional<std::uint64_t> member_size;
    std::optional<std::int64_t> member_modified;
    Standing existing;
    // A file stands there that holds other bytes than the member (its size
    // is the member's, its data not).
    bool same_size_other_data = false;
    // Whether replace can be chosen: a folder in the way of a file is never
    // taken away, with all it holds.
    bool can_replace = true;
};

struct ConflictAnswer {
    ConflictChoice choice = ConflictChoice::skip;
    bool for_the_rest = false;  // the same at every later conflict of the archive
};

// Asked on the extraction's own threads; it waits for the user's answer.
using ConflictQuestion = std::function<ConflictAnswer(const Conflict&)>;

// The conflicts of one extraction: how each is decided, and where the
// members below a folder that was skipped or kept beside another land.
// Used by the writing alone (one thread).
class ConflictRules {
  public:
    ConflictRules(ConflictPolicy policy, ConflictQuestion question);

    // The choice for `conflict`: the one given for the rest, the policy's,
    // or the question's (skip when there is no one to ask). An answer of
    // replace where nothing can be replaced is asked again; the policy
    // replace there fails the member, as something in its way.
    ConflictChoice decide(const Conflict& conflict);

    // Where the member `name` lands: below a folder kept under another
    // name, there; nullopt below a folder skipped.
    std::optional<std::string> place_of(std::string_view name) const;
    // The member `name` lands at `place` instead (keep both), and for a
    // folder, everything below it too.
    void moved(std::string_view name, std::string place);
    // The folder `name` was skipped: nothing below it is written.
    void skipped_folder(std::string_view name);

  private:
    ConflictPolicy _policy;
    ConflictQuestion _question;
    std::optional<ConflictChoice> _for_the_rest;
    std::map<std::string, std::string, std::less<>> _moved;  // name (no trailing '/') → place
    std::set<std::string, std::less<>> _skipped;             // folders, no trailing '/'
};

// `place` ("docs/photo.jpg", "docs/") numbered: "docs/photo (2).jpg",
// "docs (2)/". A leading dot is no extension (".profile (2)").
std::string numbered_place(std::string_view place, int number);

}  // namespace ok
