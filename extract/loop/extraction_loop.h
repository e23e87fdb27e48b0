#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "loop/member_sink.h"
#include "readers/member_source.h"

namespace ok {

// progress(done, total, name): how far a pass over an archive is, done of
// total: members finished of all of them where the source knows them
// ahead, else bytes of the archive read of its size; name is the member
// in hand, or "Complete" at the end. Called on the thread of the pass.
using ProgressCallback =
    std::function<void(std::uint64_t done, std::uint64_t total, const std::string& name)>;

// The one pass over an archive: every member `source` gives goes to `sink`,
// with its data when the sink wants it. Checks for every reader alike: a
// file's data must reach the size the archive states, an encrypted member
// is refused, `stop` is heard between pieces of data. A failure is handed
// to the sink, which takes back the member in hand and throws; a stop
// throws ExtractionStopped. Ends with progress(total, total, "Complete").
void run_pass(MemberSource& source, MemberSink& sink, const ProgressCallback& progress = {},
              const std::stop_token& stop = {});

}  // namespace ok
