// RAR4 and RAR5, decoded by libarchive in-process: there is no outside tool
// to locate. Any volume of a set stands for the whole set.

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "input/random_access_file.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/rar/rar_headers.h"
#include "readers/rar/rar_volumes.h"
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

// libarchive's RAR readers, older versions of files left out.
class RarSource final : public MemberSource {
  public:
    explicit RarSource(const std::vector<std::filesystem::path>& volumes)
        : _stored(stored_names(volumes)),
          _inner(std::make_shared<RandomAccessFile>(volumes), opening()) {}

    bool next(Member& member) override {
        while (_inner.next(member))
            if (!older_version(member.name, _stored)) return true;
        return false;
    }
    bool read(Piece& piece) override { return _inner.read(piece); }
    ReadProgress progress() const override { return _inner.progress(); }

  private:
    static LibarchiveSource::Opening opening() {
        LibarchiveSource::Opening opening;
        opening.formats = "rar rar5";
        return opening;
    }

    std::unordered_set<std::string> _stored;
    LibarchiveSource _inner;
};

std::unique_ptr<MemberSource> open_rar(const ArchiveInput& input, Reading) {
    // A set split in plain pieces (name.rar.001) is one RAR file; otherwise
    // the volumes are found by name.
    return std::make_unique<RarSource>(input.parts.size() > 1 ? input.parts
                                                              : rar_volume_set(input.path));
}

const SourceRegistration RAR{"rar", &open_rar};

}  // namespace
}  // namespace ok
