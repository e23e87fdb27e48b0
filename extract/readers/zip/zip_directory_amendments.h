#pragma once

#include <memory>

#include "readers/libarchive/member_amendments.h"
#include "readers/zip/zip_directory.h"

namespace ok {

// What our reading of a ZIP's directory knows better than libarchive, for
// the ZIPs libarchive reads for us: names in their code page (and whole,
// past a NUL), the directory's times, its link flags, its checksums, and
// PKWARE's strong encryption, which no password here opens.
std::shared_ptr<const MemberAmendments> zip_directory_amendments(const ZipDirectory& directory);

}  // namespace ok
