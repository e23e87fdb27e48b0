/*
 * Reads file names against the FORMATS table and flattens its blank-separated fields into lists.
 * format_of first sets a plain part number aside, then looks for the longest extension the rest
 * ends with, and only when none fits tries the part names of split ZIP and RAR sets. The
 * extensions and MIME types handed out are views into the table's constant text, so they stay
 * valid for the whole run.
 */
#include "formats/formats.h"

#include <algorithm>

#include "formats/part_names.h"

namespace ok {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ends_with_folded(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    const std::string_view end = name.substr(name.size() - suffix.size());
    return std::equal(end.begin(), end.end(), suffix.begin(),
                      [](char a, char b) { return lower(a) == lower(b); });
}

// Compares exactly, so `extension` must be lower case with its dot; nullptr when no row lists it.
const Format* format_named_by(std::string_view extension) {
    for (const Format& format : FORMATS)
        for (const std::string_view known : words_of(format.extensions))
            if (known == extension) return &format;
    return nullptr;
}

}  // namespace

std::vector<std::string_view> words_of(std::string_view field) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < field.size();) {
        // The last word has no blank after it, so find gives npos and min turns that into the
        // field's end. For ".7z .cb7" the words end at 3 and 8, and start then becomes 9, which
        // ends the loop.
        const std::size_t end = std::min(field.find(' ', start), field.size());
        // Blanks in a row, or at either end, give no empty word.
        if (end > start) words.push_back(field.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::optional<FormatMatch> format_of(std::string_view file_name) {
    FormatMatch match;
    match.part_suffix = plain_part_suffix(file_name);
    const std::string_view name = file_name.substr(0, file_name.size() - match.part_suffix.size());
    for (const Format& format : FORMATS) {
        for (const std::string_view extension : words_of(format.extensions)) {
            // The whole name an extension: no archive of that format, a hidden file.
            if (name.size() <= extension.size() || !ends_with_folded(name, extension)) continue;
            // "a.tar.gz" ends with both ".gz" and ".tar.gz"; the longer one wins wherever its row
            // stands. On equal lengths the earlier row stays.
            if (extension.size() > match.extension.size()) {
                match.format = &format;
                match.extension = extension;
            }
        }
    }
    if (match.format != nullptr) return match;
    // A part after the first of a set named after its format's own ways:
    // ".z01" and on, Info-ZIP's; ".r00" and on, RAR's.
    const std::size_t dot = file_name.rfind('.');
    // A name such as "name.001" stops here with no match, since its number tells nothing of the
    // format. The dot must not come first, so ".z01" alone is no part either.
    if (match.part_suffix.empty() && dot != std::string_view::npos && dot > 0) {
        const std::string_view suffix = file_name.substr(dot);
        if (is_info_zip_part_suffix(suffix))
            return FormatMatch{format_named_by(".zip"), {}, suffix};
        if (is_old_rar_volume_suffix(suffix))
            return FormatMatch{format_named_by(".rar"), {}, suffix};
    }
    return std::nullopt;
}

std::vector<std::string_view> all_extensions() {
    std::vector<std::string_view> extensions;
    for (const Format& format : FORMATS)
        for (const std::string_view extension : words_of(format.extensions))
            extensions.push_back(extension);
    return extensions;
}

std::vector<std::string_view> last_suffixes() {
    std::vector<std::string_view> suffixes;
    for (const std::string_view extension : all_extensions()) {
        // Relies on every extension in the table having a dot: without one, rfind gives npos and
        // substr throws.
        const std::string_view last = extension.substr(extension.rfind('.'));
        if (std::find(suffixes.begin(), suffixes.end(), last) == suffixes.end())
            suffixes.push_back(last);
    }
    suffixes.push_back(FIRST_PLAIN_PART_SUFFIX);
    return suffixes;
}

std::vector<std::string_view> all_mime_types() {
    std::vector<std::string_view> types;
    for (const Format& format : FORMATS)
        for (const std::string_view type : words_of(format.mime_types))
            if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    return types;
}

}  // namespace ok
