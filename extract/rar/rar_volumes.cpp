/*
 * Finds all volumes of a split RAR set from the path of any one of them. naming_of takes the file
 * name apart into a VolumeNaming, and volume_name builds from that the name of any volume by its
 * index. rar_volume_set goes through those names from index 0 until one is not on disk, then uses
 * the last volume's headers to tell a complete set from one with a gap.
 */
#include "rar/rar_volumes.h"

#include <cctype>
#include <optional>
#include <string>

#include "extraction_error.h"
#include "rar/rar_headers.h"
#include "utf8_path.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

// Only `text` is folded, so `lower` must already be in lower case. The cast matters because
// tolower is undefined for negative char values, which UTF-8 bytes can be.
bool equals_folded(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
    return true;
}

// ".r00" to ".z99", any case: a later volume of a set named the old way.
bool is_old_style_volume_extension(std::string_view extension) {
    return extension.size() == 4 && extension[0] == '.' && (extension[1] | 0x20) >= 'r' &&
           (extension[1] | 0x20) <= 'z' && extension[2] >= '0' && extension[2] <= '9' && extension[3] >= '0' &&
           extension[3] <= '9';
}

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A set's naming: "stem.partNN.rar" (new) or "stem.rar", "stem.r00", … (old).
struct VolumeNaming {
    std::string stem;       // up to the dot before "part" or the extension
    bool new_style = false;
    std::size_t digits = 0;     // width of the part number (new style)
    std::string part_word;      // "part" as the name spells it
    std::string rar_extension;  // ".rar" as the name spells it
};

// For "film.part03.rar" the last dot is at 11 and the one before "part" at 4, which gives the stem
// "film" and 11 - 4 - 5 = 2 digits. A name with nothing before its only dot has no stem and is
// refused.
std::optional<VolumeNaming> naming_of(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    const std::string extension = name.substr(dot);
    VolumeNaming naming;
    if (equals_folded(extension, ".rar")) {
        naming.rar_extension = extension;
        const std::string before = name.substr(0, dot);
        const std::size_t part = before.rfind('.');
        if (part != std::string::npos && before.size() > part + 5 &&
            equals_folded(std::string_view(before).substr(part + 1, 4), "part") &&
            all_digits(std::string_view(before).substr(part + 5))) {
            naming.new_style = true;
            naming.stem = before.substr(0, part);
            naming.part_word = before.substr(part + 1, 4);
            naming.digits = before.size() - part - 5;
        } else {
            naming.stem = before;
        }
        return naming;
    }
    if (is_old_style_volume_extension(extension)) {
        naming.stem = name.substr(0, dot);
        // The name of a later volume does not show how ".rar" is spelled, so the case of its
        // letter decides: "film.R05" leads to "film.RAR".
        naming.rar_extension = std::isupper(static_cast<unsigned char>(extension[1])) ? ".RAR" : ".rar";
        return naming;
    }
    return std::nullopt;
}

// The name of volume `index` (0 for the first) of the set.
std::string volume_name(const VolumeNaming& naming, std::size_t index) {
    if (naming.new_style) {
        std::string number = std::to_string(index + 1);
        // Pads to the width seen in the given name and never cuts: with two digits, index 2 gives
        // "03" and index 99 gives "100".
        if (number.size() < naming.digits) number.insert(0, naming.digits - number.size(), '0');
        return naming.stem + "." + naming.part_word + number + naming.rar_extension;
    }
    if (index == 0) return naming.stem + naming.rar_extension;
    // .r00 … .r99, then .s00 … and so on.
    const std::size_t later = index - 1;
    const bool upper = naming.rar_extension == ".RAR";
    std::string extension = ".";
    // Each letter covers a hundred volumes: index 138 is later volume 137, so 137 / 100 moves one
    // letter on from r, and the name ends in ".s37".
    extension += static_cast<char>((upper ? 'R' : 'r') + static_cast<char>(later / 100));
    extension += static_cast<char>('0' + later / 10 % 10);
    extension += static_cast<char>('0' + later % 10);
    return naming.stem + extension;
}

bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::vector<fs::path> rar_volume_set(const fs::path& any_volume) {
    const std::optional<VolumeNaming> naming = naming_of(utf8_from_path(any_volume.filename()));
    const std::optional<RarVolumeHeaders> own = read_rar_volume_headers(any_volume);
    // The file stands alone unless both its name and its headers show a volume, so a single
    // archive that merely has a name like "film.part1.rar" is not searched for others.
    if (!naming || !own || !own->volume) return {any_volume};

    const fs::path folder = any_volume.parent_path();
    const auto path_of = [&](std::size_t index) { return folder / path_from_utf8(volume_name(*naming, index)); };
    const auto missing = [&](std::size_t index) {
        return ExtractionError("The archive is split into volumes, and its volume '" +
                               utf8_from_path(path_of(index).filename()) + "' is missing.");
    };
    std::vector<fs::path> volumes;
    // 2,600 volumes is the most the old naming can name.
    for (std::size_t index = 0; index < 2600 && is_file(path_of(index)); ++index) volumes.push_back(path_of(index));
    if (volumes.empty()) throw missing(0);
    const std::optional<RarVolumeHeaders> last = read_rar_volume_headers(volumes.back());
    // With parts 1, 2 and 4 on disk the list ends at part 2, whose headers say more follow; its
    // size, 2, is then the index of the missing part 3.
    if (last && last->more_follow) throw missing(volumes.size());
    return volumes;
}

}  // namespace ok
