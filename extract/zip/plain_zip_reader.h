#pragma once

#include <optional>

#include "zone_mark.h"

#include <stop_token>
#include <string>

#include "archive_handler.h"

namespace ok {

class RandomAccessFile;
struct ZipDirectory;

// The fast path for ordinary ZIP archives, those whose directory says they
// are plain (nothing encrypted; stored, deflated or Deflate64 members, links):
// libdeflate on a second core ahead of the writer, ISA-L or zlib streaming
// the largest members. Behaves as the general reader does: progress before
// each member, "Complete" at the end, ExtractionError naming the member;
// asked to stop, ExtractionStopped (see ExtractionOptions::stop). Every
// file written gets `zone_mark` (see DestinationFolder).
void extract_plain_zip(const RandomAccessFile& file, const ZipDirectory& directory, const std::string& dest,
                       const ProgressCallback& progress, const std::stop_token& stop = {},
                       const std::optional<ZoneMark>& zone_mark = std::nullopt);

}  // namespace ok
