// write_desktop_entry TEMPLATE OUTPUT: the launcher's desktop entry with
// "@MIME_TYPES@" replaced by every type of the format table, so that the
// launcher offers the program for exactly the formats it reads.

#include <fstream>
#include <iterator>
#include <string>

#include "formats/formats.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string types;
    for (const std::string_view type : ok::all_mime_types()) types += std::string(type) + ";";
    const std::string mark = "@MIME_TYPES@";
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return 1;
    text.replace(at, mark.size(), types);
    std::ofstream(argv[2], std::ios::binary) << text;
    return 0;
}
