/*
 * Tells an archive's format from its file name by searching the FORMATS table, and lists the
 * table's extensions and MIME types. The table keeps several words in one space-separated field,
 * which words_of() splits for format_of() and the listing functions. Results are views into the
 * table or into the caller's file name, so that name must outlive a match.
 */
#include "formats.h"

#include <algorithm>

namespace ok {
namespace {

// Folds ASCII letters alone, whatever the locale; other bytes must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ends_with_folded(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    const std::string_view end = name.substr(name.size() - suffix.size());
    return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) { return lower(a) == lower(b); });
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ".001", ".002", …: a piece of a set split in plain pieces.
std::string_view plain_part_suffix(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // The dot and three digits make four characters: "a.7z.001" gives ".001", while "a.01" and
    // "a.0001" give nothing.
    if (dot == std::string_view::npos || name.size() - dot != 4 || !all_digits(name.substr(dot + 1))) return {};
    return name.substr(dot);
}

// ".z01" … ".z99": an Info-ZIP part before the last one (".zip"); ".r00" …
// ".z99": an old-style RAR volume after the first. The two overlap on
// ".z01"-".z99": those are taken as ZIP parts, which is what they are
// unless a RAR set reaches beyond a thousand volumes.
bool letter_and_two_digits(std::string_view suffix, char first, char last) {
    // The size is tested first, so the indexing stays within the suffix. `first` and `last` must
    // be lower case, as the letter is folded before comparing.
    return suffix.size() == 4 && suffix[0] == '.' && lower(suffix[1]) >= first && lower(suffix[1]) <= last &&
           all_digits(suffix.substr(2));
}

const Format* format_reading(ReaderKind reader) {
    for (const Format& format : FORMATS)
        if (format.reader == reader) return &format;
    return nullptr;
}

}  // namespace

std::vector<std::string_view> words_of(std::string_view field) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < field.size();) {
        // min() turns "no more spaces" (npos) into the field's end. Spaces in a row make an empty
        // piece, which is dropped.
        const std::size_t end = std::min(field.find(' ', start), field.size());
        if (end > start) words.push_back(field.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::optional<FormatMatch> format_of(std::string_view file_name) {
    FormatMatch match;
    match.part_suffix = plain_part_suffix(file_name);
    // The piece number is cut off before matching, so "data.tar.gz.001" is looked up as
    // "data.tar.gz".
    const std::string_view name = file_name.substr(0, file_name.size() - match.part_suffix.size());
    for (const Format& format : FORMATS) {
        for (const std::string_view extension : words_of(format.extensions)) {
            // The whole name an extension: no archive of that format, a hidden file.
            if (name.size() <= extension.size() || !ends_with_folded(name, extension)) continue;
            // The longest extension wins, whatever the table's order: "a.tar.gz" matches ".tar.gz"
            // over ".gz". Between equally long ones the earlier row stays.
            if (extension.size() > match.extension.size()) {
                match.format = &format;
                match.extension = extension;
            }
        }
    }
    if (match.format != nullptr) return match;
    const std::size_t dot = file_name.rfind('.');
    // Only names that no row matched get here. A plain piece such as "data.001" ends without a
    // format, and so does a name that is nothing but a suffix, like ".r00", because its dot is at
    // 0.
    if (match.part_suffix.empty() && dot != std::string_view::npos && dot > 0) {
        const std::string_view suffix = file_name.substr(dot);
        // These matches have an empty extension and the whole suffix as the part: "a.r00" gives
        // the RAR row with ".r00".
        if (letter_and_two_digits(suffix, 'z', 'z')) return FormatMatch{format_reading(ReaderKind::zip), {}, suffix};
        if (letter_and_two_digits(suffix, 'r', 'y')) return FormatMatch{format_reading(ReaderKind::rar), {}, suffix};
    }
    return std::nullopt;
}

std::vector<std::string_view> all_extensions() {
    std::vector<std::string_view> extensions;
    for (const Format& format : FORMATS)
        for (const std::string_view extension : words_of(format.extensions)) extensions.push_back(extension);
    return extensions;
}

std::vector<std::string_view> last_suffixes() {
    std::vector<std::string_view> suffixes;
    for (const std::string_view extension : all_extensions()) {
        // ".tar.gz" shortens to ".gz", which is listed once however many rows end in it. Each
        // extension in the table needs a dot, or substr() would throw on npos.
        const std::string_view last = extension.substr(extension.rfind('.'));
        if (std::find(suffixes.begin(), suffixes.end(), last) == suffixes.end()) suffixes.push_back(last);
    }
    // No row's extension stands for a split set, so its first piece is added by hand; later pieces
    // are not listed.
    suffixes.push_back(".001");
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
