#include "formats/format_choice.h"

#include <string>

namespace ok {
namespace {

// The table's row holding `extension`, as a match of it.
std::optional<FormatMatch> row_for(std::string_view extension) {
    for (const Format& format : FORMATS)
        for (const std::string_view known : words_of(format.extensions))
            if (known == extension) return FormatMatch{&format, known, {}};
    return std::nullopt;
}

// Whether the row is a tar in a compressed stream (".tar.gz .tgz", …).
bool is_compressed_tar(const Format& format) {
    return format.source == "archive" && format.extensions.starts_with(".tar.");
}

// The compressed stream a row's format is (".gz" for both ".tar.gz" and ".gz").
std::string_view compressor_of(const Format& format) {
    const std::string_view first = words_of(format.extensions).front();
    return first.substr(first.rfind('.'));
}

}  // namespace

std::optional<ChosenFormat> choose_format(const std::optional<FormatMatch>& named,
                                          Content content) {
    const std::size_t named_suffix =
        named ? named->extension.size() + named->part_suffix.size() : 0;
    if (content == Content::unknown || (named && !named->part_suffix.empty())) {
        if (!named) return std::nullopt;
        return ChosenFormat{*named, named_suffix};
    }
    const std::string_view extension = extension_of(content);
    std::optional<FormatMatch> by_content;
    if (is_compressed_stream(content)) {
        const bool tar_named = named && is_compressed_tar(*named->format);
        const bool file_named = named && named->format->source == "compressed file";
        if ((tar_named || file_named) && compressor_of(*named->format) == extension)
            return ChosenFormat{*named, named_suffix};
        by_content = row_for(tar_named ? ".tar" + std::string(extension) : std::string(extension));
    } else {
        by_content = row_for(extension);
        // (The same reader: a ZIP under a package's name, a cpio named .tar.)
        if (named && by_content && named->format->source == by_content->format->source)
            return ChosenFormat{*named, named_suffix};
    }
    if (!by_content)
        return named ? std::optional<ChosenFormat>({*named, named_suffix}) : std::nullopt;
    return ChosenFormat{*by_content, named_suffix};
}

}  // namespace ok
