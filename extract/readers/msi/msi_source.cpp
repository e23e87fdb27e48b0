// A Windows Installer package (.msi): the files of its cabinets, under the
// folders and names they are installed as. The package's tables say which
// cabinet member is which file (by its key), which component holds it and
// which folder the component goes to; the cabinets lie in the package's
// compound file as streams, or beside it.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/words.h"
#include "formats/signatures.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/msi/compound_file.h"
#include "readers/msi/msi_tables.h"
#include "readers/shared/inner_archives.h"
#include "readers/source_registry.h"

namespace ok {
namespace {

// Deeper than any installation's folders: a longer chain of parents loops.
constexpr int MOST_FOLDER_DEPTH = 64;

ExtractionError not_a_package() {
    return ExtractionError(OK_WORDS(
        "Extraction", "The archive is not a Windows Installer package, or it is damaged."));
}

std::string text_of(const MsiTables::Row& row, std::string_view column) {
    const auto found = row.find(column);
    return found != row.end() && found->second.text ? *found->second.text : std::string();
}

// The folders Windows Installer knows by name, as a user reads them.
std::string_view known_folder(std::string_view key) {
    static const std::map<std::string_view, std::string_view> FOLDERS = {
        {"ProgramFilesFolder", "Program Files"},
        {"ProgramFiles64Folder", "Program Files"},
        {"CommonFilesFolder", "Program Files/Common Files"},
        {"CommonFiles64Folder", "Program Files/Common Files"},
        {"WindowsFolder", "Windows"},
        {"SystemFolder", "Windows/System32"},
        {"System64Folder", "Windows/System32"},
        {"FontsFolder", "Windows/Fonts"},
        {"TempFolder", "Temp"},
        {"AppDataFolder", "AppData/Roaming"},
        {"LocalAppDataFolder", "AppData/Local"},
        {"CommonAppDataFolder", "ProgramData"},
        {"PersonalFolder", "Documents"},
        {"DesktopFolder", "Desktop"},
        {"StartMenuFolder", "Start Menu"},
        {"ProgramMenuFolder", "Start Menu/Programs"},
        {"StartupFolder", "Start Menu/Programs/Startup"},
    };
    const auto found = FOLDERS.find(key);
    return found == FOLDERS.end() ? std::string_view() : found->second;
}

// Where each file of the package is installed, by its key: "folder/name".
std::map<std::string, std::string> install_places(const MsiTables& tables) {
    struct Folder {
        std::string parent;
        std::string name;  // "" for the same folder as the parent's
    };
    std::map<std::string, Folder> folders;
    for (const MsiTables::Row& row : tables.rows_of("Directory")) {
        // DefaultDir: "target:source", each "short|long"; "." is no folder of its own.
        std::string names = text_of(row, "DefaultDir");
        if (const std::size_t colon = names.find(':'); colon != std::string::npos)
            names.resize(colon);
        std::string name(long_name(names));
        if (name == ".") name.clear();
        const std::string key = text_of(row, "Directory");
        std::string parent = text_of(row, "Directory_Parent");
        if (parent == key) parent.clear();
        if (parent.empty()) name.clear();  // (the root: "SourceDir")
        folders[key] = {parent, name};
    }
    const auto path_of = [&](std::string key) {
        std::vector<std::string> steps;
        for (int depth = 0; !key.empty() && depth < MOST_FOLDER_DEPTH; ++depth) {
            const auto found = folders.find(key);
            if (found == folders.end()) break;
            const std::string_view known = known_folder(key);
            if (!known.empty()) {
                steps.emplace_back(known);
                break;
            }
            if (!found->second.name.empty()) steps.push_back(found->second.name);
            key = found->second.parent;
        }
        std::string path;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) path += *step + "/";
        return path;
    };
    std::map<std::string, std::string> component_folders;
    for (const MsiTables::Row& row : tables.rows_of("Component"))
        component_folders[text_of(row, "Component")] = path_of(text_of(row, "Directory_"));
    std::map<std::string, std::string> places;
    for (const MsiTables::Row& row : tables.rows_of("File")) {
        places[text_of(row, "File")] = component_folders[text_of(row, "Component_")] +
                                       std::string(long_name(text_of(row, "FileName")));
    }
    return places;
}

class MsiSource final : public MemberSource {
  public:
    explicit MsiSource(const ArchiveInput& input)
        : _input(input),
          _package(input.path),
          _reading(cabinets(), [this](std::size_t index) { return _opened(index); }) {}

    bool next(Member& member) override {
        std::size_t index = 0;
        if (!_reading.next(member, index)) return false;
        // (A member the tables know nothing of keeps its key.)
        if (const auto found = _places.find(member.name); found != _places.end())
            member.name = found->second;
        return true;
    }
    bool read(Piece& piece) override { return _reading.read(piece); }
    ReadProgress progress() const override { return _reading.progress(); }
    bool goes_on_after_failure() const override { return _reading.goes_on_after_failure(); }
    bool decodes_on_the_calling_thread() const override { return true; }
    std::vector<std::filesystem::path> files() const override { return _outside; }

  private:
    // Reads the package's tables: where each file goes, and its cabinets
    // (their sizes), in the order of the media that hold them.
    std::vector<std::uint64_t> cabinets() {
        if (_package.root_class() != INSTALLER_PACKAGE_CLASS) throw not_a_package();
        const MsiTables tables(_package);
        _places = install_places(tables);
        std::set<std::string> named;
        std::vector<std::uint64_t> sizes;
        for (const MsiTables::Row& row : tables.rows_of("Media")) {
            const std::string cabinet = text_of(row, "Cabinet");
            if (cabinet.empty() || !named.insert(cabinet).second) continue;
            _cabinets.push_back(_cabinet_file(cabinet));
            sizes.push_back(_cabinets.back()->size());
        }
        return sizes;
    }

    // "#name" is a stream of the package; any other name a file beside it.
    std::shared_ptr<const RandomAccessFile> _cabinet_file(const std::string& cabinet) {
        if (cabinet.starts_with("#")) {
            const std::u16string stored = MsiTables::stored_name(cabinet.substr(1), false);
            for (const CompoundFile::Stream& stream : _package.streams())
                if (stream.name == stored) return _package.file_of(stream);
            throw ExtractionError(fill_in(OK_WORDS("Extraction",
                                                   "The package's cabinet %1 is "
                                                   "missing from it: the package "
                                                   "is damaged."),
                                          shown_name(cabinet.substr(1))));
        }
        if (cabinet.find_first_of("/\\:") != std::string::npos) throw not_a_package();
        const std::filesystem::path beside = _input.path.parent_path() / path_from_utf8(cabinet);
        std::error_code error;
        if (!std::filesystem::is_regular_file(beside, error)) {
            throw ExtractionError(fill_in(OK_WORDS("Extraction",
                                                   "The package's files are in the "
                                                   "cabinet %1, which is not beside "
                                                   "it."),
                                          shown_name(cabinet)));
        }
        if (_outside.empty()) _outside.push_back(_input.path);
        _outside.push_back(beside);
        return std::make_shared<RandomAccessFile>(beside);
    }

    std::unique_ptr<MemberSource> _opened(std::size_t index) const {
        LibarchiveSource::Opening opening;
        opening.formats = "cab";
        opening.archive = _input.path;
        return std::make_unique<LibarchiveSource>(_cabinets[index], opening);
    }

    // (Declared in the order they are made: the reading last, from the tables.)
    ArchiveInput _input;
    CompoundFile _package;
    std::map<std::string, std::string> _places;
    std::vector<std::shared_ptr<const RandomAccessFile>> _cabinets;
    std::vector<std::filesystem::path> _outside;
    InnerArchives _reading;
};

std::unique_ptr<MemberSource> open_msi(const ArchiveInput& input, Reading) {
    return std::make_unique<MsiSource>(input);
}

}  // namespace

const SourceRegistration MSI{"msi", &open_msi};

}  // namespace ok
