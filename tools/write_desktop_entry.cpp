// write_desktop_entry TEMPLATE OUTPUT: the launcher's desktop entry with
// "@MIME_TYPES@" replaced by every type of the format table, so that the
// launcher offers the program for exactly the formats it reads, and each
// of its texts followed by its translations ("Comment[de]=…"), so that the
// launcher speaks the desktop's language.

#include <QString>
#include <fstream>
#include <iterator>
#include <string>

#include "formats/formats.h"
#include "translations.h"

namespace {

// The template's texts, as they stand in it.
constexpr const char* TRANSLATED[][2] = {
    {"GenericName", QT_TRANSLATE_NOOP("DesktopEntry", "Archive Extractor")},
    {"Comment", QT_TRANSLATE_NOOP("DesktopEntry", "Extract ZIP, 7z, RAR, tar and other archives")},
};

}  // namespace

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
    const ok::Translations translations(QStringList{"en"});
    for (const auto& [key, english] : TRANSLATED) {
        const std::string line = std::string(key) + "=" + english + "\n";
        const std::size_t found = text.find(line);
        if (found == std::string::npos) return 1;
        std::string lines;
        for (const auto& [language, translated] :
             translations.in_every_language("DesktopEntry", english))
            lines += std::string(key) + "[" + language + "]=" + translated + "\n";
        text.insert(found + line.size(), lines);
    }
    std::ofstream(argv[2], std::ios::binary) << text;
    return 0;
}
