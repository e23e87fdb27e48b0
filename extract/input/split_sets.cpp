#include "input/split_sets.h"

#include <functional>
#include <string>
#include <system_error>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/words.h"
#include "formats/part_names.h"
#include "input/sibling_names.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

ExtractionError missing(const fs::path& part) {
    return ExtractionError(fill_in(OK_WORDS("Extraction",
                                            "The archive is split into parts, and "
                                            "its part %1 is missing."),
                                   shown_name(utf8_from_path(part.filename()))));
}

// `count` parts named by `name_of(1)` … after the last one found, the
// first missing one before it is named.
std::vector<fs::path> consecutive(const std::function<fs::path(int)>& name_of, int most) {
    int last = 0;
    for (int number = 1; number <= most; ++number)
        if (is_file(name_of(number))) last = number;
    std::vector<fs::path> parts;
    for (int number = 1; number <= last; ++number) {
        if (!is_file(name_of(number))) throw missing(name_of(number));
        parts.push_back(name_of(number));
    }
    return parts;
}

}  // namespace

std::vector<fs::path> plain_split_parts(const fs::path& part) {
    const std::string name = utf8_from_path(part.filename());
    const std::string base = name.substr(0, name.size() - 4);  // less ".001"
    const fs::path folder = part.parent_path();
    std::vector<fs::path> parts = consecutive(
        [&](int number) { return folder / path_from_utf8(plain_part_name(base, number)); },
        MOST_PLAIN_PARTS);
    if (parts.empty()) throw missing(folder / path_from_utf8(plain_part_name(base, 1)));
    return parts;
}

std::vector<fs::path> info_zip_split_parts(const fs::path& part) {
    const std::string name = utf8_from_path(part.filename());
    const std::string base = name.substr(0, name.size() - 4);  // less ".zip" or ".z01"
    const fs::path folder = part.parent_path();
    // The parts are found in any letter case (a set copied through a system
    // that folds case); missing ones are named in the case of the one given.
    const bool upper = name[name.size() - 3] == 'Z';
    const SiblingsByFoldedName siblings(folder, base);
    const auto name_of = [&](int number) {
        const std::string wanted = info_zip_part_name(base, number, upper);
        return folder / path_from_utf8(siblings.actual(wanted));
    };
    // The last part is the one given when that is it, whatever its case.
    const bool given_is_last =
        (name[name.size() - 2] | 0x20) == 'i' && (name[name.size() - 1] | 0x20) == 'p';
    const fs::path last =
        given_is_last ? part
                      : folder / path_from_utf8(siblings.actual(base + (upper ? ".ZIP" : ".zip")));
    std::vector<fs::path> parts = consecutive(name_of, MOST_INFO_ZIP_PARTS);
    if (parts.empty()) {
        if (given_is_last) return {part};
        throw missing(name_of(1));
    }
    if (!is_file(last)) throw missing(last);
    parts.push_back(last);
    return parts;
}

}  // namespace ok
