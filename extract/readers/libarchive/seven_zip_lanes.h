#pragma once

#include <functional>
#include <memory>

#include "common/member_pick.h"
#include "readers/libarchive/libarchive_source.h"

namespace ok {

// A 7z whose files each stand alone (each compressed on its own, as
// "7z -ms=off" and many tools write them), read by several libarchive
// handles at once, each on a thread of its own taking every n-th member,
// so that as many files decode at once as there are cores and memory for;
// the members come out in stored order. `first` has read the archive's
// header; `open_another` opens it once more (on the thread that will read
// through it). Members `pick` does not cover are not decoded. Returns
// `first` itself where one handle is all the machine has room for, or the
// archive is not such a 7z.
std::unique_ptr<MemberSource> seven_zip_in_lanes(
    std::unique_ptr<LibarchiveSource> first,
    std::function<std::unique_ptr<LibarchiveSource>()> open_another, const MemberPick* pick);

}  // namespace ok
