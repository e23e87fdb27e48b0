#include "api/archive_handler.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "api/lone_folder_survey.h"
#include "common/utf8_path.h"
#include "common/words.h"
#include "formats/format_choice.h"
#include "formats/formats.h"
#include "formats/part_names.h"
#include "input/split_sets.h"
#include "loop/disk_sink.h"
#include "loop/list_sink.h"
#include "loop/picked_source.h"
#include "loop/test_sink.h"
#include "readers/source_registry.h"
#include "writing/file_calls.h"
#include "writing/path_gate.h"
#include "writing/zone_stream.h"

namespace ok {
namespace {

// Added to an archive's whole file name when its name less the extension
// cannot name a folder.
constexpr std::string_view FOLDER_SUFFIX = "_files";

std::string unsupported_message(const std::string& extension) {
    std::string supported;
    for (const std::string_view known : all_extensions())
        supported += (supported.empty() ? "" : "  ") + std::string(known);
    //: %1 is the file's extension; %2 lists every extension this program reads.
    return fill_in(OK_WORDS("Extraction", "Unsupported archive format: '%1'\nSupported: %2"),
                   extension, supported);
}

std::string file_name_of(const std::string& archive_path) {
    return utf8_from_path(path_from_utf8(archive_path).filename());
}

// The archive's web mark (the strictest of its parts' or volumes'), for
// every file it gives; Windows alone has them.
std::optional<ZoneMark> zone_mark_of(const std::vector<std::filesystem::path>& parts) {
    std::optional<ZoneMark> mark;
#ifdef _WIN32
    for (const std::filesystem::path& part : parts)
        if (const std::optional<ZoneMark> found = read_zone_mark(part))
            mark = mark ? stricter(*mark, *found) : *found;
#else
    (void)parts;
#endif
    return mark;
}

// The archive at `src` opened by the source its format names. Throws
// ExtractionError for a name of no known format.
std::unique_ptr<MemberSource> open_source(const std::string& src, Reading reading,
                                          const std::stop_token& stop, ArchiveInput& input,
                                          Passwords* passwords = nullptr,
                                          const MemberPick* pick = nullptr) {
    const std::string name = file_name_of(src);
    // What the file is decides, whatever its name (a part of a split set
    // aside, which its name places in its set).
    const std::optional<FormatMatch> named = format_of(name);
    const Content content =
        named && !named->part_suffix.empty() ? Content::unknown : content_of(path_from_utf8(src));
    const std::optional<ChosenFormat> chosen = choose_format(named, content);
    if (!chosen) throw ExtractionError(unsupported_message(archive_extension(src)));
    const FormatMatch* match = &chosen->match;
    input.path = path_from_utf8(src);
    input.extension = match->extension;
    input.part_suffix = std::string(match->part_suffix);
    input.stem = name.substr(0, name.size() - chosen->named_suffix);
    input.parts = plain_part_suffix(match->part_suffix).empty()
                      ? std::vector<std::filesystem::path>{input.path}
                      : plain_split_parts(input.path);
    input.stop = stop;
    input.passwords = passwords;
    input.pick = pick;
    const SourceOpener opener = source_named(match->format->source);
    if (opener == nullptr) {
        //: %1 is the name of a kind of archive ("7z archive").
        throw ExtractionError(fill_in(OK_WORDS("Extraction",
                                               "This build of the program reads no "
                                               "%1 (its reader is missing)."),
                                      translated("Formats", match->format->display_name)));
    }
    std::unique_ptr<MemberSource> source = opener(input, reading);
    if (pick != nullptr) return std::make_unique<PickedSource>(std::move(source), *pick);
    return source;
}

// Runs `work` on the archive at `src`. A set split in plain pieces that
// ends early lacks the part after the last one found: the failure names it.
template <typename Work>
void naming_a_missing_part(Work&& work) {
    ArchiveInput input;
    try {
        work(input);
    } catch (const ExtractionError& failure) {
        if (failure.kind() != ExtractionError::Kind::cut_short || input.parts.empty() ||
            plain_part_suffix(input.part_suffix).empty())
            throw;
        const std::string last = utf8_from_path(input.parts.back().filename());
        const std::string next = plain_part_name(last.substr(0, last.size() - 4),
                                                 static_cast<int>(input.parts.size()) + 1);
        throw ExtractionError(
            fill_in(OK_WORDS("Extraction", "The archive ends early: its part %1 is missing."),
                    shown_name(next)),
            ExtractionError::Kind::cut_short);
    }
}

}  // namespace

std::string archive_extension(const std::string& archive_path) {
    const std::string name = file_name_of(archive_path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return {};
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return extension;
}

void extract_archive(const std::string& src, const std::string& dest,
                     const ProgressCallback& progress, const ExtractionOptions& options) {
    // Extracted again into the folder it made: the same layout as the first time.
    std::optional<std::string> lifted;
    std::error_code unknown;
    if (options.no_doubled_folder && options.pick == nullptr &&
        std::filesystem::is_directory(path_from_utf8(dest), unknown))
        lifted = folder_to_lift(src, path_from_utf8(dest), options);
    naming_a_missing_part([&](ArchiveInput& input) {
        const std::unique_ptr<MemberSource> source =
            open_source(src, Reading::data, options.stop, input, options.passwords, options.pick);
        DiskSink::Options writing;
        writing.destination = long_path_form(path_from_utf8(dest));
        const std::vector<std::filesystem::path> files = source->files();
        writing.zone_mark = zone_mark_of(files.empty() ? input.parts : files);
        writing.no_doubled_folder = options.no_doubled_folder && options.pick == nullptr;
        writing.lifted_folder = lifted;
        writing.write_behind = source->decodes_on_the_calling_thread();
        writing.on_conflict = options.on_conflict;
        writing.ask = options.ask_conflict;
        DiskSink sink(std::move(writing));
        run_pass(*source, sink, progress, options.stop);
    });
}

void test_archive(const std::string& src, const ProgressCallback& progress,
                  const std::stop_token& stop, Passwords* passwords) {
    naming_a_missing_part([&](ArchiveInput& input) {
        const std::unique_ptr<MemberSource> source =
            open_source(src, Reading::check, stop, input, passwords);
        TestSink sink;
        try {
            run_pass(*source, sink, progress, stop);
        } catch (const ExtractionError& failure) {
            throw as_test_failure(failure);
        }
    });
}

void list_archive(const std::string& src, const std::function<void(const Member&)>& each,
                  const std::stop_token& stop, Passwords* passwords) {
    naming_a_missing_part([&](ArchiveInput& input) {
        const std::unique_ptr<MemberSource> source =
            open_source(src, Reading::names, stop, input, passwords);
        ListSink sink(each);
        run_pass(*source, sink, {}, stop);
    });
}

std::string guess_extract_dir(const std::string& archive_path, std::string_view mode) {
    const std::filesystem::path archive = path_from_utf8(archive_path);
    const std::filesystem::path parent = archive.parent_path();
    std::filesystem::path result;
    if (mode == MODE_HERE) {
        // A bare file name lives in the current folder.
        result = parent.empty() ? std::filesystem::path(".") : parent;
    } else {
        // Named after the archive less the extension it is known by
        // (backup.tar.gz and backup.tgz give backup, movie.7z.001 gives
        // movie), else less its last suffix.
        const std::string name = utf8_from_path(archive.filename());
        std::string stem;
        if (const std::optional<NewRarVolumeName> volume = new_rar_volume_name(name)) {
            stem = volume->stem;  // (set.part1.rar gives set, as the set is named)
        } else if (const std::optional<FormatMatch> match = format_of(name);
                   match && !match->extension.empty()) {
            stem =
                name.substr(0, name.size() - match->part_suffix.size() - match->extension.size());
        } else {
            const std::size_t dot = name.rfind('.');
            stem = (dot == std::string::npos || dot == 0) ? name : name.substr(0, dot);
        }
        // A stem the system cannot take as a folder's name ("..zip" would
        // give "..", the folder above): the whole file name and a suffix.
        if (!is_usable_file_name(stem)) stem = name + std::string(FOLDER_SUFFIX);
        result = parent / path_from_utf8(stem);
    }
    return utf8_from_path(result.make_preferred());
}

}  // namespace ok
