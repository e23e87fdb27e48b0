#pragma once

#include <cstdint>
#include <string>

namespace ok {

// Bytes to read in place of an archive file's own at `offset` (a mend one
// reader finds for another: the file itself is never changed).
struct BytePatch {
    std::uint64_t offset = 0;
    std::string bytes;
};

}  // namespace ok
