#include "loop/picked_source.h"

#include "common/extraction_error.h"
#include "common/words.h"

namespace ok {

bool PickedSource::next(Member& member) {
    while (_inner->next(member)) {
        if (!_pick.covers(member.name)) continue;
        _matched = true;
        member.name = _pick.landing_name(member.name);
        // A hard link names the member it shares, which lands renamed too
        // (the contents window picks a picked link's target with it).
        if (member.kind == Member::Kind::hardlink && _pick.covers(member.link_target))
            member.link_target = _pick.landing_name(member.link_target);
        return true;
    }
    if (!_matched)
        throw ExtractionError(
            OK_WORDS("Extraction",
                     "Nothing was extracted: no member of the archive matches what was picked."));
    return false;
}

}  // namespace ok
