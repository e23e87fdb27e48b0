/*
 * Recognises and builds the file names of split archives: plain numbered pieces, Info-ZIP parts,
 * and RAR volumes in the old and new naming. Recognisers look at the end of the name and ignore
 * ASCII letter case where letters count; builders pad numbers with zeros to a least width. A
 * new-style RAR name is taken apart with its spelling kept, so that the names built from it match
 * its siblings where letter case matters.
 */
#include "formats/part_names.h"

#include <algorithm>

namespace ok {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only `text` is folded, so `lower_case` must already be in lower case.
bool equals_folded(std::string_view text, std::string_view lower_case) {
    return text.size() == lower_case.size() &&
           std::equal(text.begin(), text.end(), lower_case.begin(),
                      [](char a, char b) { return lower(a) == b; });
}

// `width` is a minimum: 7 in width 3 gives "007", while 1000 stays "1000".
std::string numbered(std::size_t number, std::size_t width) {
    std::string text = std::to_string(number);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

// ".x00" … ".x99" for a letter x between `first` and `last`.
bool letter_and_two_digits(std::string_view suffix, char first, char last) {
    // The length is tested first, which keeps the indexing and the substr within the text.
    return suffix.size() == 4 && suffix[0] == '.' && lower(suffix[1]) >= first &&
           lower(suffix[1]) <= last && all_digits(suffix.substr(2));
}

}  // namespace

std::string_view plain_part_suffix(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    // The dot and three digits make four characters: in "name.7z.001" the dot is at 7 of 11.
    if (dot == std::string_view::npos || file_name.size() - dot != 4 ||
        !all_digits(file_name.substr(dot + 1)))
        return {};
    return file_name.substr(dot);
}

std::string plain_part_name(std::string_view base, int number) {
    return std::string(base) + "." + numbered(static_cast<std::size_t>(number), 3);
}

bool is_info_zip_part_suffix(std::string_view suffix) {
    // ".z00" is left out because it continues the old RAR series after ".y99".
    return letter_and_two_digits(suffix, 'z', 'z') && suffix.substr(2) != "00";
}

std::string info_zip_part_name(std::string_view base, int number, bool upper_case) {
    return std::string(base) + (upper_case ? ".Z" : ".z") +
           numbered(static_cast<std::size_t>(number), 2);
}

bool is_old_rar_volume_suffix(std::string_view suffix) {
    return letter_and_two_digits(suffix, 'r', 'y') || equals_folded(suffix, ".z00");
}

std::string old_rar_volume_suffix(std::size_t index, bool upper_case) {
    if (index == 0) return upper_case ? ".RAR" : ".rar";
    // Volume 0 has no number, so the count starts at volume 1. Index 101 gives later = 100, hence
    // the letter after 'r' and "00": ".s00". The index must stay below MOST_OLD_RAR_VOLUMES, as
    // 801 already gives ".z00".
    const std::size_t later = index - 1;
    std::string suffix = ".";
    suffix += static_cast<char>((upper_case ? 'R' : 'r') + static_cast<char>(later / 100));
    return suffix + numbered(later % 100, 2);
}

std::optional<NewRarVolumeName> new_rar_volume_name(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos || !equals_folded(file_name.substr(dot), ".rar"))
        return std::nullopt;
    const std::string_view before = file_name.substr(0, dot);
    const std::size_t part = before.rfind('.');
    // The digits start at part + 5, after the dot and the four letters. At least one is needed,
    // and at most nine are taken so that stoul cannot overflow even a 32-bit unsigned long.
    if (part == std::string_view::npos || before.size() <= part + 5 ||
        before.size() > part + 5 + 9 || !equals_folded(before.substr(part + 1, 4), "part") ||
        !all_digits(before.substr(part + 5)))
        return std::nullopt;
    NewRarVolumeName name;
    name.stem = before.substr(0, part);
    name.part_word = before.substr(part + 1, 4);
    // For "name.part01.rar", `before` has 11 characters and its dot is at 4, so the width is 2 and
    // the number 1.
    name.digits = before.size() - part - 5;
    name.number = std::stoul(std::string(before.substr(part + 5)));
    name.rar_extension = file_name.substr(dot);
    return name;
}

std::string new_rar_volume_name(const NewRarVolumeName& like, std::size_t number) {
    // With a width of 1, volume 10 follows 9 as "part10"; with 2, volume 2 is "part02".
    return like.stem + "." + like.part_word + numbered(number, like.digits) + like.rar_extension;
}

std::vector<std::string> first_part_patterns() {
    return {"*" + plain_part_name("", 1), "*" + info_zip_part_name("", 1, false),
            "*" + info_zip_part_name("", 1, true)};
}

}  // namespace ok
