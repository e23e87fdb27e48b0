// RAR4 and RAR5, decoded by libarchive in-process: there is no outside tool
// to locate. Any volume of a set stands for the whole set.

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "libarchive/libarchive_extraction.h"
#include "random_access_file.h"
#include "rar/rar_headers.h"
#include "rar/rar_volumes.h"
#include "readers.h"

namespace ok::detail {
namespace {

constexpr std::size_t READING_BLOCK = 64 * 1024;

// The names of the file headers of every volume, read from the headers
// alone, before the one pass over the data.
std::unordered_set<std::string> stored_names(const std::vector<std::filesystem::path>& volumes) {
    std::unordered_set<std::string> names;
    for (const std::filesystem::path& volume : volumes)
        if (const std::optional<RarVolumeHeaders> headers = read_rar_volume_headers(volume))
            names.insert(headers->names.begin(), headers->names.end());
    return names;
}

// An older version of a file that RAR keeps beside the file itself, which
// RAR's own extractor leaves out too: "name;N" where "name" is stored (RAR5
// stores the number apart and libarchive adds it to the name; RAR4 stores
// it in the name).
bool older_version(const std::string& name, const std::unordered_set<std::string>& stored) {
    const std::size_t mark = name.rfind(';');
    if (mark == std::string::npos || mark + 1 == name.size()) return false;
    const bool number = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark) + 1, name.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    return number && stored.contains(name.substr(0, mark));
}

}  // namespace

void _extract_rar(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress) {
    // A set split in plain pieces (name.rar.001) is one RAR file; otherwise
    // the volumes are found by name.
    const std::vector<std::filesystem::path> volumes = input.parts.size() > 1 ? input.parts : rar_volume_set(input.path);
    const std::unordered_set<std::string> stored = stored_names(volumes);
    const auto file = std::make_shared<RandomAccessFile>(volumes);
    LibarchiveSource source(file, ArchiveFormat::rar, READING_BLOCK);
    extract_members(source, dest, file->size(), progress, input.stop, input.zone_mark,
                    [&](const Member& member) { return older_version(member.name, stored); });
}

}  // namespace ok::detail
