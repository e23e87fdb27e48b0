// RAR, any version: read through UnRAR's library, in-process (there is no
// outside tool to locate). Any volume of a set stands for the whole set. A
// RAR split in plain pieces (name.rar.001), which the library cannot open,
// goes through libarchive's RAR readers.

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "common/utf8_validation.h"
#include "input/random_access_file.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/rar/rar_headers.h"
#include "readers/rar/rar_volumes.h"
#include "readers/rar/unrar_source.h"
#include "readers/source_registry.h"

namespace ok {
namespace {

// The names of the file headers of every volume, read from the headers
// alone, before the one pass over the data.
std::unordered_set<std::string> stored_names(const std::vector<std::filesystem::path>& volumes) {
    std::unordered_set<std::string> names;
    for (const std::filesystem::path& volume : volumes)
        if (const std::optional<RarVolumeHeaders> headers = read_rar_volume_headers(volume))
            names.insert(headers->names.begin(), headers->names.end());
    return names;
}

// An older version of a file that RAR keeps beside the file itself, which
// RAR's own extractor leaves out too: "name;N" where "name" is stored (RAR5
// stores the number apart and libarchive adds it to the name; RAR4 stores
// it in the name).
bool older_version(const std::string& name, const std::unordered_set<std::string>& stored) {
    const std::size_t mark = name.rfind(';');
    if (mark == std::string::npos || mark + 1 == name.size()) return false;
    const bool number = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark) + 1,
                                    name.end(), [](char c) { return c >= '0' && c <= '9'; });
    return number && stored.contains(name.substr(0, mark));
}

// A RAR reader, older versions of files left out.
class RarSource final : public MemberSource {
  public:
    RarSource(const std::vector<std::filesystem::path>& volumes,
              std::unordered_set<std::string> stored, std::unique_ptr<MemberSource> inner)
        : _volumes(volumes), _stored(std::move(stored)), _inner(std::move(inner)) {
        for (const std::string& name : _stored)
            if (const std::size_t nul = name.find('\0'); nul != std::string::npos)
                _cut_at_nul.emplace(name.substr(0, nul), name);
    }

    bool next(Member& member) override {
        while (_inner->next(member)) {
            if (older_version(member.name, _stored)) continue;
            // A stored name that holds a NUL reaches us cut short there: the
            // whole name goes on, which the path gate refuses.
            if (const auto whole = _cut_at_nul.find(member.name);
                whole != _cut_at_nul.end() && !_stored.contains(member.name))
                member.name = whole->second;
            return true;
        }
        return false;
    }
    bool read(Piece& piece) override { return _inner->read(piece); }
    std::uint64_t copy_directly(const DirectCopy& copy, std::uint64_t size) override {
        return _inner->copy_directly(copy, size);
    }
    ReadProgress progress() const override { return _inner->progress(); }
    bool decrypts() const override { return _inner->decrypts(); }
    bool retry_member() override { return _inner->retry_member(); }
    bool goes_on_after_failure() const override { return _inner->goes_on_after_failure(); }
    bool decodes_on_the_calling_thread() const override {
        return _inner->decodes_on_the_calling_thread();
    }
    std::vector<std::filesystem::path> files() const override { return _volumes; }

  private:
    std::vector<std::filesystem::path> _volumes;
    std::unordered_set<std::string> _stored;
    std::unordered_map<std::string, std::string> _cut_at_nul;  // the name as cut → as stored
    std::unique_ptr<MemberSource> _inner;
};

std::unique_ptr<MemberSource> open_rar(const ArchiveInput& input, Reading reading) {
    if (input.parts.size() > 1) {
        // One RAR file in plain pieces.
        LibarchiveSource::Opening opening;
        opening.formats = "rar rar5";
        return std::make_unique<RarSource>(
            input.parts, std::unordered_set<std::string>{},
            std::make_unique<LibarchiveSource>(std::make_shared<RandomAccessFile>(input.parts),
                                               opening));
    }
    // The volumes are found by name: a missing one is named before anything.
    const std::vector<std::filesystem::path> volumes = rar_volume_set(input.path);
    UnrarOpening opening;
    opening.volumes = volumes;
    opening.archive = input.path;
    opening.passwords = input.passwords;
    opening.stop = input.stop;
    opening.data = reading != Reading::names;
    opening.hand_over = reading == Reading::data;
    std::unordered_set<std::string> stored = stored_names(volumes);
    for (const std::string& name : stored)
        if (!is_valid_utf8(name)) opening.legacy_names.push_back(name);
    // (the set's order is no order: the judgment must not depend on it)
    std::sort(opening.legacy_names.begin(), opening.legacy_names.end());
    return std::make_unique<RarSource>(volumes, std::move(stored), open_unrar(opening));
}

const SourceRegistration RAR{"rar", &open_rar};

}  // namespace
}  // namespace ok
