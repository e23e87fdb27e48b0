/*
 * Finds the files of a split archive on disk from the path of one part, and returns them in
 * reading order. Both public functions cut the four-character suffix off the name, build the
 * numbered names from the rest and have `consecutive` look for them in the same folder. A gap in
 * the numbers ends in an error naming the absent part.
 */
#include "split_sets.h"

#include <functional>
#include <string>
#include <system_error>

#include "extraction_error.h"
#include "utf8_path.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

// No set has more parts than these numbers can name.
constexpr int MOST_PLAIN_PARTS = 999;
constexpr int MOST_ZIP_PARTS = 99;

bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string numbered(int number, std::size_t width) {
    std::string text = std::to_string(number);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

ExtractionError missing(const fs::path& part) {
    return ExtractionError("The archive is split into parts, and its part " + shown_name(utf8_from_path(part.filename())) +
                           " is missing.");
}

// `count` parts named by `name_of(1)` … after the last one found, the
// first missing one before it is named.
std::vector<fs::path> consecutive(const std::function<fs::path(int)>& name_of, int most) {
    // The highest number is found first, so that a gap shows: with parts 1, 2 and 4 there, `last`
    // is 4 and part 3 is reported. Stopping at the first gap would pass off 1 and 2 as the whole
    // set.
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
    std::vector<fs::path> parts =
        consecutive([&](int number) { return folder / path_from_utf8(base + "." + numbered(number, 3)); }, MOST_PLAIN_PARTS);
    if (parts.empty()) throw missing(folder / path_from_utf8(base + ".001"));
    return parts;
}

std::vector<fs::path> info_zip_split_parts(const fs::path& part) {
    const std::string name = utf8_from_path(part.filename());
    const std::string base = name.substr(0, name.size() - 4);  // less ".zip" or ".z01"
    // The third character from the end is the z of both .zip and .z01; its case is used for the
    // names built here.
    const bool upper = name[name.size() - 3] == 'Z';
    const fs::path folder = part.parent_path();
    const auto name_of = [&](int number) {
        return folder / path_from_utf8(base + (upper ? ".Z" : ".z") + numbered(number, 2));
    };
    const fs::path last = folder / path_from_utf8(base + (upper ? ".ZIP" : ".zip"));
    std::vector<fs::path> parts = consecutive(name_of, MOST_ZIP_PARTS);
    if (parts.empty()) {
        // A .zip with no numbered part beside it is an archive in one file.
        if (is_file(last) && last == part) return {part};
        throw missing(name_of(1));
    }
    if (!is_file(last)) throw missing(last);
    parts.push_back(last);
    return parts;
}

}  // namespace ok
