#pragma once

// The names of the files an archive split in parts is made of, in one
// place: the format table, the dispatch, the readers of split sets and RAR
// volumes, and the file managers' name patterns all read them here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ok {

// A set split in plain pieces, any format: "name.7z.001", "name.7z.002", …
inline constexpr int MOST_PLAIN_PARTS = 999;
// ".001" … ".999" when `file_name` ends with one; empty otherwise.
std::string_view plain_part_suffix(std::string_view file_name);
// `base` ("name.7z") and the piece's number: "name.7z.001".
std::string plain_part_name(std::string_view base, int number);

// A ZIP archive split by Info-ZIP: "name.z01" … "name.z99", then "name.zip".
inline constexpr int MOST_INFO_ZIP_PARTS = 99;
// ".z01" … ".z99", any letter case.
bool is_info_zip_part_suffix(std::string_view suffix);
// `base` ("name") and the part's number: "name.z01", or "name.Z01".
std::string info_zip_part_name(std::string_view base, int number, bool upper_case);

// RAR volumes named the old way: "name.rar", then "name.r00" … "name.r99",
// "name.s00" …, up to "name.z00" (".z01" on is Info-ZIP's).
inline constexpr std::size_t MOST_OLD_RAR_VOLUMES = 802;
// ".r00" … ".y99" and ".z00", any letter case: a volume after the first.
bool is_old_rar_volume_suffix(std::string_view suffix);
// The suffix of volume `index` (0: ".rar"; 1: ".r00"; …), in capitals or not.
std::string old_rar_volume_suffix(std::size_t index, bool upper_case);

// RAR volumes named the new way: "name.part1.rar", "name.part2.rar", …
struct NewRarVolumeName {
    std::string stem;           // "name"
    std::string part_word;      // "part", as the name spells it
    std::size_t digits = 0;     // the width of the number ("part01": 2)
    std::size_t number = 0;     // 1 for the first volume
    std::string rar_extension;  // ".rar", as the name spells it
};
std::optional<NewRarVolumeName> new_rar_volume_name(std::string_view file_name);
// The name of volume `number` (1 for the first) of the set `like` is one of.
std::string new_rar_volume_name(const NewRarVolumeName& like, std::size_t number);

// The first part of each kind of set, as file managers match names
// ("*.001", "*.z01", "*.Z01"); a set's other parts open it too.
std::vector<std::string> first_part_patterns();
// The last suffix of a first part, which Windows associates verbs with.
inline constexpr std::string_view FIRST_PLAIN_PART_SUFFIX = ".001";

}  // namespace ok
