#pragma once

#include <string>

#include "archive_handler.h"

namespace ok {

// The fast path for ordinary ZIP archives: our own central-directory reader,
// libdeflate on a second core ahead of the writer, zlib streaming for the
// largest members. Returns false having touched nothing (no folder, no
// progress call) when the archive is anything but plain (encrypted, ZIP64,
// other methods, links, a directory that does not add up); the caller then
// uses the general reader. Otherwise behaves as that reader does: progress
// before each member, "Complete" at the end, ExtractionError naming the member.
bool extract_plain_zip(const std::string& src, const std::string& dest, const ProgressCallback& progress);

}  // namespace ok
