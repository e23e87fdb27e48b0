#pragma once

#include <filesystem>
#include <memory>

#include "input/random_access_file.h"

namespace ok {

// The cabinet at `path` as libarchive's reader is to be given it, or nullptr
// when the file itself will do (a cabinet alone whose names are ASCII or
// marked UTF-8, or no cabinet at all, for libarchive to word).
//
// A cabinet of a set, whose folders run on from one cabinet into the next
// (which that reader cannot follow), is presented with the whole set it
// belongs to, found by the names the cabinets give each other beside it, as
// one cabinet: its files once each, a block cut at a cabinet's end joined
// again. Names stored in a legacy code page are presented as UTF-8, read in
// the page the archive's names are judged together to be in (libarchive
// would read them in the system's page on Windows). The data is read from
// the cabinets in place. Throws ExtractionError when a cabinet of the set is
// missing or the set does not hold together.
std::shared_ptr<const RandomAccessFile> cabinet_for_libarchive(const std::filesystem::path& path);

}  // namespace ok
