#include "writing/destination_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include "common/extraction_error.h"
#include "common/system_words.h"
#include "common/utf8_path.h"
#include "common/words.h"
#include "writing/file_calls.h"
#include "writing/file_metadata.h"
#include "writing/path_gate.h"
#include "writing/zone_stream.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

// What could not be made for an entry.
enum class Creating { file, folder, folder_for, link };

[[noreturn]] void fail_creating(Creating what, std::string_view name, const std::string& why) {
    //: %1 is the member's name in quotes, %2 why (a sentence of the disk's).
    const char* pattern = OK_MARKED("Disk", "Cannot create the file %1: %2");
    if (what == Creating::folder) pattern = OK_MARKED("Disk", "Cannot create the folder %1: %2");
    if (what == Creating::folder_for)
        pattern = OK_MARKED("Disk", "Cannot create the folder for %1: %2");
    if (what == Creating::link) pattern = OK_MARKED("Disk", "Cannot create the link %1: %2");
    throw ExtractionError(fill_in(translated("Disk", pattern), shown_name(name), why));
}
// Whether `name` is longer than a disk's names may be: a part past 255
// characters (UTF-16 units on Windows, bytes elsewhere), or on Windows a
// whole name past its 32,767-unit paths. The system's own error for it
// varies ("no such file", "invalid argument" on Windows); the reason does not.
bool too_long_for_disk(std::string_view name) {
    constexpr std::size_t MOST_IN_A_PART = 255;
    std::size_t part = 0;
    std::size_t whole = 0;
    for (const char c : name) {
        if (c == '/' || c == '\\') {
            part = 0;
            ++whole;
            continue;
        }
        const std::size_t units = name_units_of(static_cast<unsigned char>(c));
        part += units;
        whole += units;
        if (part > MOST_IN_A_PART) return true;
    }
    return whole > most_path_units();
}

// `text` followed by one step of a name the gate accepted, in the system's
// own text: a path made once from the whole costs one split into parts,
// where joining paths step by step splits it again at every step.
void append_step(fs::path::string_type& text, const std::string& component) {
    if (!text.empty() && text.back() != '/' && text.back() != fs::path::preferred_separator)
        text += fs::path::preferred_separator;
    text += native_from_utf8(component);
}

// `start` followed by the steps of a name the gate accepted.
fs::path joined(const fs::path& start, const std::vector<std::string>& components) {
    fs::path::string_type text = start.native();
    for (const std::string& component : components) append_step(text, component);
    return fs::path(std::move(text));
}

// The system's words for a failure to create `name`, or ours when the
// name is simply too long.
std::string creating_words(std::string_view name, const std::error_code& error) {
    const std::error_condition meaning = error.default_error_condition();
    const bool about_the_name = meaning == std::errc::no_such_file_or_directory ||
                                meaning == std::errc::invalid_argument ||
                                meaning == std::errc::filename_too_long;
    if (about_the_name && too_long_for_disk(name)) return system_words(ENAMETOOLONG);
    return system_words(error);
}

[[noreturn]] void fail_creating(Creating what, std::string_view name, int error_number) {
    fail_creating(what, name,
                  creating_words(name, std::error_code(error_number, std::generic_category())));
}
[[noreturn]] void fail_creating(Creating what, std::string_view name,
                                const std::error_code& error) {
    fail_creating(what, name, creating_words(name, error));
}

// "./" and the like: the folder the archive was made from, which bsdtar
// stores first. Extracted, it is the destination itself.
bool names_the_folder_itself(std::string_view name) {
    if (name.empty()) return false;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= name.size(); ++at) {
        if (at < name.size() && name[at] != '/' && name[at] != '\\') continue;
        const std::string_view component = name.substr(start, at - start);
        if (!component.empty() && component != ".") return false;
        start = at + 1;
    }
    return true;
}

// The first `count` components as one relative name.
std::string key_of_components(const std::vector<std::string>& components, std::size_t count) {
    std::string key;
    for (std::size_t i = 0; i < count; ++i) key += (i > 0 ? "/" : "") + components[i];
    return key;
}

// The archive's web mark onto a file it gave (Windows alone has them).
void carry_zone_mark(const fs::path& file, const ZoneMark* mark) {
#ifdef _WIN32
    if (mark != nullptr) write_zone_mark(file, *mark);
#else
    (void)file;
    (void)mark;
#endif
}

}  // namespace

ExtractionError writing_failure(std::string_view name, int error_number) {
    bool disk = error_number == ENOSPC || error_number == EROFS;
#ifdef EDQUOT
    disk = disk || error_number == EDQUOT;
#endif
    return ExtractionError(
        fill_in(OK_WORDS("Disk", "Cannot write %1: %2"), shown_name(name),
                system_words(error_number)),
        disk ? ExtractionError::Kind::disk_refuses : ExtractionError::Kind::other);
}

OutputFile::OutputFile(int descriptor, fs::path path, std::string display_name,
                       const ZoneMark* zone_mark)
    : _descriptor(descriptor),
      _path(std::move(path)),
      _display_name(std::move(display_name)),
      _zone_mark(zone_mark) {
    // Marked before its first byte: a member cut short stays marked too.
    carry_zone_mark(_path, _zone_mark);
}

OutputFile::OutputFile(Replacement replacement, fs::path path, std::string display_name,
                       const ZoneMark* zone_mark)
    : _descriptor(replacement.descriptor),
      _path(std::move(path)),
      _replacing(true),
      _temporary(std::move(replacement.named)),
      _display_name(std::move(display_name)),
      _zone_mark(zone_mark) {}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)),
      _position(other._position),
      _end(other._end),
      _path(std::move(other._path)),
      _replacing(std::exchange(other._replacing, false)),
      _temporary(std::exchange(other._temporary, fs::path())),
      _display_name(std::move(other._display_name)),
      _zone_mark(other._zone_mark) {}

OutputFile::~OutputFile() {
    // An unnamed replacement vanishes as it is closed; a named one is removed.
    if (_descriptor >= 0) close_file(_descriptor);
    if (_replacing && !_temporary.empty()) {
        std::error_code ignored;
        fs::remove(_temporary, ignored);
    }
}

void OutputFile::write(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const long long written = write_some(_descriptor, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw writing_failure(_display_name, errno);
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
        _position += static_cast<std::uint64_t>(written);
    }
    _end = std::max(_end, _position);
}

void OutputFile::write_at(std::uint64_t offset, const void* data, std::size_t size) {
    if (offset != _position) {
        if (!seek_to(_descriptor, offset))
            throw ExtractionError(fill_in(OK_WORDS("Disk", "Cannot write %1: %2"),
                                          shown_name(_display_name), system_words(EFBIG)));
        _position = offset;
    }
    write(data, size);
}

bool OutputFile::allow_holes() { return ok::allow_holes(_descriptor); }

void OutputFile::extend_to(std::uint64_t size) {
    if (size <= _end) return;
    if (!set_file_size(_descriptor, size)) throw writing_failure(_display_name, errno);
    _end = size;
}

std::uint64_t OutputFile::copy_from(int source, std::uint64_t offset, std::uint64_t size) {
    const std::uint64_t copied = copy_range(source, offset, _descriptor, size);
    _position += copied;
    _end = std::max(_end, _position);
    return copied;
}

void OutputFile::close() {
    if (_replacing && _temporary.empty()) return;  // kept open until commit() names it
    const int descriptor = std::exchange(_descriptor, -1);
    if (descriptor >= 0 && close_file(descriptor) != 0) throw writing_failure(_display_name, errno);
}

void OutputFile::set_modified_time(std::int64_t seconds, std::uint32_t nanoseconds) {
    restore_modified_time(_descriptor, seconds, nanoseconds);
}

void OutputFile::discard() noexcept {
    const int descriptor = std::exchange(_descriptor, -1);
    if (descriptor >= 0) close_file(descriptor);
    std::error_code ignored;
    if (_replacing) {
        if (!_temporary.empty()) fs::remove(_temporary, ignored);
        _temporary.clear();
        _replacing = false;
    } else if (!_path.empty()) {
        fs::remove(_path, ignored);
    }
    _path.clear();
}

void OutputFile::commit() {
    close();
    if (!_replacing) return;
    // Replaces the earlier file (or a link standing there) as one step.
    Replacement replacement{std::exchange(_descriptor, -1), std::exchange(_temporary, fs::path())};
    const int reason = put_in_place(replacement, _path);
    _temporary = replacement.named;  // still there when it could not be put in place
    if (reason != 0) {
        // A folder of that name stays; the reason is the same as for a new file.
        std::error_code error;
        const bool folder = fs::is_directory(fs::symlink_status(_path, error));
        throw ExtractionError(
            fill_in(OK_WORDS("Disk", "Cannot create the file %1: %2"), shown_name(_display_name),
                    folder ? system_words(EISDIR)
                           : system_words(std::error_code(reason, std::system_category()))));
    }
    _replacing = false;
    // Marked in its place: a stream need not follow a rename everywhere
    // (Wine keeps one as a file beside its file).
    carry_zone_mark(_path, _zone_mark);
}

DestinationFolder::DestinationFolder(fs::path root, std::optional<ZoneMark> zone_mark)
    : _root(long_path_form(root)), _zone_mark(std::move(zone_mark)) {
    std::error_code error;
    if (fs::is_directory(_root, error)) _sweep_once(_root);
    // The missing ones, outermost first.
    for (fs::path missing = _root;
         !missing.empty() && !fs::exists(missing, error) && missing != missing.parent_path();
         missing = missing.parent_path())
        _made_folders.insert(_made_folders.begin(), missing);
    fs::create_directories(_root, error);
    if (error) {
        //: %1 is the folder's path, %2 why (a sentence of the disk's).
        throw ExtractionError(
            fill_in(OK_WORDS("Disk", "Cannot create the destination folder '%1': %2"),
                    utf8_from_path(shown_path_form(_root)), system_words(error)));
    }
}

void DestinationFolder::_make_parents(const std::vector<std::string>& components,
                                      std::string_view name) {
    fs::path::string_type folder_text = _root.native();
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        append_step(folder_text, components[i]);
        if (_verified_folders.contains(folder_text)) continue;
        const fs::path folder(folder_text);
        if (is_link(folder)) {
            throw refused_entry(name,
                                fill_in(OK_WORDS("Paths", "the folder %1 on its way is a link"),
                                        shown_name(components[i])));
        }
        std::error_code error;
        const fs::file_status status = fs::status(folder, error);
        if (!fs::exists(status)) {
            fs::create_directory(folder, error);
            if (error) fail_creating(Creating::folder_for, name, error);
            _made_folders.push_back(folder);
        } else if (!fs::is_directory(status)) {
            fail_creating(Creating::folder_for, name, ENOTDIR);
        } else {
            _sweep_once(folder);
        }
        _verified_folders.insert(folder.native());
    }
}

fs::path DestinationFolder::_prepare(std::string_view name, std::vector<std::string>* components) {
    GateVerdict verdict = check_entry_name(name, NATIVE_PATH_RULES);
    if (!verdict.accepted()) throw refused_entry(name, verdict.refusal);
    _make_parents(verdict.components, name);
    fs::path place = joined(_root, verdict.components);
    if (components != nullptr) *components = std::move(verdict.components);
    return place;
}

void DestinationFolder::_remove_link(const fs::path& place,
                                     const std::vector<std::string>& components,
                                     std::string_view name) {
    std::error_code error;
    if (!fs::remove(place, error) && error) fail_creating(Creating::link, name, error);
    const std::vector<std::string> broken = _links.removed(components);
    if (!broken.empty()) {
        throw refused_entry(name,
                            fill_in(OK_WORDS("Paths",
                                             "the link %1 would then lead outside the destination "
                                             "folder, so it was removed"),
                                    shown_name(broken.front())));
    }
}

void DestinationFolder::_clear_place(const fs::path& place,
                                     const std::vector<std::string>& components,
                                     std::string_view name) {
    if (is_link(place)) {
        _remove_link(place, components, name);
        return;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(place, error);
    if (!fs::exists(status)) return;
    if (fs::is_directory(status)) fail_creating(Creating::link, name, EISDIR);
    if (!fs::remove(place, error) && error) fail_creating(Creating::link, name, error);
}

OutputFile DestinationFolder::create_file(std::string_view name, unsigned permissions) {
    std::vector<std::string> components;
    const fs::path target = _prepare(name, &components);
    // (A system that opens through a link, even to make a new file: it goes first.)
    if (new_files_open_through_links() && is_link(target)) _remove_link(target, components, name);
    int descriptor = open_new_file(target, permissions);
    if (descriptor < 0 && errno == EEXIST && is_link(target)) {
        // A link in the file's place goes first: links that led through it
        // must be judged again.
        _remove_link(target, components, name);
        descriptor = open_new_file(target, permissions);
    }
    const ZoneMark* zone_mark = _zone_mark ? &*_zone_mark : nullptr;
    if (descriptor >= 0) return OutputFile(descriptor, target, std::string(name), zone_mark);
    if (errno != EEXIST) fail_creating(Creating::file, name, errno);
    // Something is there already: it is replaced once the new file is whole
    // (a folder cannot be, which commit() reports).
    Replacement replacement = open_replacement(target, permissions);
    if (replacement.descriptor < 0) fail_creating(Creating::file, name, errno);
    return OutputFile(std::move(replacement), target, std::string(name), zone_mark);
}

std::optional<OutputFile> DestinationFolder::create_new_file(std::string_view name,
                                                             unsigned permissions) {
    const fs::path target = _prepare(name);
    if (new_files_open_through_links() && is_link(target)) return std::nullopt;
    const int descriptor = open_new_file(target, permissions);
    if (descriptor < 0 && errno == EEXIST) return std::nullopt;
    if (descriptor < 0) fail_creating(Creating::file, name, errno);
    return OutputFile(descriptor, target, std::string(name), _zone_mark ? &*_zone_mark : nullptr);
}

std::optional<OutputFile> DestinationFolder::name_file_ahead(std::string_view name, FileAhead& file,
                                                             std::uint64_t size) {
    const fs::path target = _prepare(name);
    if (new_files_open_through_links() && is_link(target)) return std::nullopt;
    // (A link in the place is something there: naming never follows one.)
    if (name_unnamed_file(file.descriptor(), target) != 0) return std::nullopt;
    OutputFile output(file.release(), target, std::string(name),
                      _zone_mark ? &*_zone_mark : nullptr);
    output._position = size;
    output._end = size;
    return output;
}

Standing DestinationFolder::standing(std::string_view name) {
    Standing found;
    if (names_the_folder_itself(name)) {
        found.kind = Standing::Kind::folder;
        return found;
    }
    const fs::path place = _prepare(name);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(place, error);
    if (error || !fs::exists(status)) return found;
    if (fs::is_symlink(status) || is_link(place)) {
        found.kind = Standing::Kind::link;
    } else if (fs::is_directory(status)) {
        found.kind = Standing::Kind::folder;
    } else if (fs::is_regular_file(status)) {
        found.kind = Standing::Kind::file;
        found.size = fs::file_size(place, error);
    } else {
        found.kind = Standing::Kind::other;
    }
    const fs::file_time_type time = fs::last_write_time(place, error);
    if (!error) {
        found.modified = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::file_clock::to_sys(time).time_since_epoch())
                             .count();
    }
    return found;
}

std::optional<fs::path> DestinationFolder::found_path_of(std::string_view name) const {
    const GateVerdict verdict = check_entry_name(name, NATIVE_PATH_RULES);
    if (!verdict.accepted()) return std::nullopt;
    fs::path place = joined(_root, verdict.components);
    return place;
}

void DestinationFolder::remove_in_the_way(std::string_view name) {
    std::vector<std::string> components;
    const fs::path place = _prepare(name, &components);
    _clear_place(place, components, name);
}

std::string DestinationFolder::free_place(std::string_view name) {
    for (int number = 2;; ++number) {
        std::string place = numbered_place(name, number);
        if (standing(place).kind == Standing::Kind::none) return place;
    }
}

void DestinationFolder::check_room(std::string_view name, std::uint64_t bytes) const {
    const std::optional<std::uint64_t> room = free_space(_root);
    if (!room) return;
    const std::uint64_t free = *room;
    if (bytes > free) {
        //: %1 is the member's name in quotes, %2 the size it needs, %3 the size free.
        const Plural text = OK_PLURAL("Disk",
                                      "There is not enough free space to extract %1: it needs "
                                      "%2, and %3 are free.",
                                      "There is not enough free space to extract %1: it needs "
                                      "%2, and %3 is free.");
        throw ExtractionError(
            fill_in(counted(text, free), shown_name(name), shown_size(bytes), shown_size(free)));
    }
}

void DestinationFolder::_sweep_once(const fs::path& folder) {
    if (_swept_folders.insert(folder.native()).second) remove_leftover_replacements(folder);
}

fs::path DestinationFolder::make_folder(std::string_view name) {
    if (names_the_folder_itself(name)) return _root;
    std::vector<std::string> components;
    const fs::path folder = _prepare(name, &components);
    std::error_code error;
    if (is_link(folder)) {
        // A link where a folder goes would carry later members elsewhere.
        _remove_link(folder, components, name);
    } else if (fs::is_directory(fs::status(folder, error))) {
        _verified_folders.insert(folder.native());
        return folder;
    }
    if (fs::create_directory(folder, error)) _made_folders.push_back(folder);
    if (error) fail_creating(Creating::folder, name, error);
    _verified_folders.insert(folder.native());
    return folder;
}

void DestinationFolder::remove_empty_made_folders() noexcept {
    // Innermost first; a folder that holds anything stays (removing a
    // folder that is not empty fails), and so does one a link took the
    // place of.
    for (auto folder = _made_folders.rbegin(); folder != _made_folders.rend(); ++folder) {
        std::error_code ignored;
        if (!is_link(*folder)) fs::remove(*folder, ignored);
    }
    _made_folders.clear();
}

bool DestinationFolder::holds_link(std::string_view name, std::string_view target) {
    std::vector<std::string> components;
    const fs::path place = _prepare(name, &components);
    const GateVerdict verdict = check_link_target(components, target, NATIVE_PATH_RULES);
    if (!verdict.accepted()) return false;
    const fs::path link_text = joined({}, verdict.components);
    std::error_code error;
    if (is_link(place)) return fs::read_symlink(place, error) == link_text && !error;
    if (system_makes_links() || !fs::is_regular_file(place, error)) return false;
    // (the small file that stands for a link where none can be made)
    const std::string text = utf8_from_path(link_text);
    std::ifstream holder(place, std::ios::binary);
    std::string held(text.size() + 1, '\0');
    holder.read(held.data(), static_cast<std::streamsize>(held.size()));
    return holder.gcount() == static_cast<std::streamsize>(text.size()) &&
           held.compare(0, text.size(), text) == 0;
}

fs::path DestinationFolder::make_symlink(std::string_view name, std::string_view target) {
    std::vector<std::string> components;
    const fs::path place = _prepare(name, &components);
    const GateVerdict verdict = check_link_target(components, target, NATIVE_PATH_RULES);
    if (!verdict.accepted()) throw refused_entry(name, verdict.refusal);
    // Written as checked: both separators read as separators, "." dropped.
    const fs::path link_text = joined({}, verdict.components);
    if (!system_makes_links()) {
        // Windows lets only privileged users make symbolic links. As other
        // extractors there do, the link becomes a small file holding its
        // target, so the extraction goes on and nothing the archive holds is
        // lost.
        OutputFile holder = create_file(name);
        const std::string text = utf8_from_path(link_text);
        holder.write(text.data(), text.size());
        holder.commit();
        return place;
    }
    const auto refuse = [&](const std::string& why) {
        return refused_entry(name, links_to(target, why));
    };
    const std::vector<std::string> folder(components.begin(), components.end() - 1);
    if (const std::string why = _links.check(folder, verdict.components); !why.empty())
        throw refuse(why);
    _clear_place(place, components, name);
    std::error_code error;
    fs::create_symlink(link_text, place, error);
    if (error) fail_creating(Creating::link, name, error);
    if (const std::string why = _links.made(components, verdict.components); !why.empty()) {
        fs::remove(place, error);
        _links.forget(components);
        throw refuse(why);
    }
    return place;
}

fs::path DestinationFolder::_linkable_file(std::string_view name, std::string_view target_name) {
    const GateVerdict target_verdict = check_entry_name(target_name, NATIVE_PATH_RULES);
    if (!target_verdict.accepted()) {
        throw refused_entry(name, links_to(target_name, target_verdict.refusal));
    }
    // Only a plain file reached through folders: a link anywhere on the way
    // could lead out.
    fs::path existing = _root;
    std::error_code error;
    for (std::size_t i = 0; i < target_verdict.components.size(); ++i) {
        existing /= path_from_utf8(target_verdict.components[i]);
        if (is_link(existing)) {
            throw refused_entry(
                name, fill_in(OK_WORDS("Paths", "it links to %1, which leads through the link %2"),
                              shown_name(target_name),
                              shown_name(key_of_components(target_verdict.components, i + 1))));
        }
    }
    if (!fs::is_regular_file(fs::symlink_status(existing, error))) {
        throw member_error(
            name,
            fill_in(OK_WORDS("Paths", "the file it links to, %1, was not extracted before it."),
                    shown_name(target_name)));
    }
    return existing;
}

void DestinationFolder::check_hardlink(std::string_view name, std::string_view target_name) {
    _linkable_file(name, target_name);
}

fs::path DestinationFolder::make_hardlink(std::string_view name, std::string_view target_name) {
    const fs::path existing = _linkable_file(name, target_name);
    std::vector<std::string> components;
    const fs::path place = _prepare(name, &components);
    std::error_code error;
    if (fs::equivalent(existing, place, error)) return place;
    _clear_place(place, components, name);
    fs::create_hard_link(existing, place, error);
    if (error) fail_creating(Creating::link, name, error);
    carry_zone_mark(place, _zone_mark ? &*_zone_mark : nullptr);
    return place;
}

}  // namespace ok
