/*
 * Finds every volume of a RAR set from the path of any one of them. The given name is parsed into
 * a naming pattern, the pattern spells the name for each index from 0, and the disk is probed
 * until a name has no file. The headers then settle what names cannot: whether the file is a
 * volume at all, and whether another should follow the last one found.
 */
#include "readers/rar/rar_volumes.h"

#include <optional>
#include <string>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/words.h"
#include "formats/part_names.h"
#include "readers/rar/rar_headers.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

// A set's naming: "stem.partNN.rar" (new), or "stem.rar", "stem.r00", … (old).
struct VolumeNaming {
    std::optional<NewRarVolumeName> new_style;
    std::string stem;          // old style: the name less its suffix
    bool upper_case = false;   // old style: ".R00", …
    std::string first_suffix;  // old style: ".rar" as the first volume's name spells it
};

std::optional<VolumeNaming> naming_of(const std::string& name) {
    VolumeNaming naming;
    // Tried first, since "a.part2.rar" also ends in ".rar" and would pass below as an old-style
    // first volume with the stem "a.part2".
    if ((naming.new_style = new_rar_volume_name(name))) return naming;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    const std::string suffix = name.substr(dot);
    // The size test guards the indexing; OR with 0x20 folds ASCII case, so ".RAR" matches too.
    const bool first = suffix.size() == 4 && (suffix[1] | 0x20) == 'r' &&
                       (suffix[2] | 0x20) == 'a' && (suffix[3] | 0x20) == 'r';
    if (!first && !is_old_rar_volume_suffix(suffix)) return std::nullopt;
    naming.stem = name.substr(0, dot);
    naming.upper_case = suffix[1] >= 'A' && suffix[1] <= 'Z';
    naming.first_suffix = first ? suffix : old_rar_volume_suffix(0, naming.upper_case);
    return naming;
}

// The name of volume `index` (0 for the first) of the set.
std::string volume_name(const VolumeNaming& naming, std::size_t index) {
    // Indexes count from 0 but new-style parts from 1, so index 0 is part 1.
    if (naming.new_style) return new_rar_volume_name(*naming.new_style, index + 1);
    return naming.stem +
           (index == 0 ? naming.first_suffix : old_rar_volume_suffix(index, naming.upper_case));
}

bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::vector<fs::path> rar_volume_set(const fs::path& any_volume) {
    const std::optional<VolumeNaming> naming = naming_of(utf8_from_path(any_volume.filename()));
    const std::optional<RarVolumeHeaders> own =
        read_rar_volume_headers(any_volume, RarHeaderWalk::main_only);
    // The suffix proves nothing, as a lone "a.rar" has it too: without the header's word, an
    // unrelated "a.r00" beside it would be taken in.
    if (!naming || !own || !own->volume) return {any_volume};

    const fs::path folder = any_volume.parent_path();
    const auto path_of = [&](std::size_t index) {
        return folder / path_from_utf8(volume_name(*naming, index));
    };
    const auto missing = [&](std::size_t index) {
        return ExtractionError(fill_in(OK_WORDS("Extraction",
                                                "The archive is split into volumes, "
                                                "and its volume %1 is missing."),
                                       shown_name(utf8_from_path(path_of(index).filename()))));
    };
    // The new naming is numbered without end; the old one ends at ".z00".
    const std::size_t most = naming->new_style ? 100000 : MOST_OLD_RAR_VOLUMES;
    std::vector<fs::path> volumes;
    // Stops at the first gap: with parts 1, 2 and 4 present, two are kept, and part 2's headers
    // lead to part 3 being named below.
    for (std::size_t index = 0; index < most && is_file(path_of(index)); ++index)
        volumes.push_back(path_of(index));
    if (volumes.empty()) throw missing(0);
    const std::optional<RarVolumeHeaders> last = read_rar_volume_headers(volumes.back());
    if (last && last->more_follow) throw missing(volumes.size());
    return volumes;
}

}  // namespace ok
