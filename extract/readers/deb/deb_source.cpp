// A Debian package laid out as `dpkg-deb -R` lays it: the files of its
// data archive, and DEBIAN/ holding its control files. The package is an
// ar archive whose members are stored as they are: each inner tar is read
// where it lies in the file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codecs/decoded_stream.h"
#include "common/extraction_error.h"
#include "input/random_access_file.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/source_registry.h"

namespace ok {
namespace {

constexpr std::string_view AR_MAGIC = "!<arch>\n";
constexpr std::size_t AR_HEADER = 60;
constexpr std::string_view CONTROL_FOLDER = "DEBIAN/";

// One member of the package's ar archive: where its data lies.
struct Inner {
    std::string name;  // "control.tar.xz", "data.tar.zst", …
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

ExtractionError not_a_package() {
    return ExtractionError("The archive is not a Debian package, or it is damaged.");
}

// The control and data archives of the package, in that order.
std::vector<Inner> inner_archives(const RandomAccessFile& file) {
    char magic[8];
    if (!file.read_at(0, magic, sizeof magic) || std::string_view(magic, 8) != AR_MAGIC)
        throw not_a_package();
    std::optional<Inner> control;
    std::optional<Inner> data;
    for (std::uint64_t at = AR_MAGIC.size(); at + AR_HEADER <= file.size();) {
        char header[AR_HEADER];
        if (!file.read_at(at, header, sizeof header) || header[58] != '`' || header[59] != '\n')
            throw not_a_package();
        std::string name(header, 16);
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty() && name.back() == '/') name.pop_back();  // (GNU ar's end of a name)
        std::uint64_t size = 0;
        for (std::size_t i = 48; i < 58 && header[i] >= '0' && header[i] <= '9'; ++i)
            size = size * 10 + static_cast<std::uint64_t>(header[i] - '0');
        const std::uint64_t start = at + AR_HEADER;
        if (size > file.size() - start) throw not_a_package();
        if (name.starts_with("control.tar")) control = Inner{name, start, size};
        if (name.starts_with("data.tar")) data = Inner{name, start, size};
        at = start + size + (size % 2);  // (members start at even offsets)
    }
    if (!control || !data) throw not_a_package();
    return {*control, *data};
}

class DebSource final : public MemberSource {
  public:
    explicit DebSource(const ArchiveInput& input)
        : _input(input), _inners(inner_archives(RandomAccessFile(input.path))) {
        for (const Inner& inner : _inners) _total += inner.size;
        _open(0);
    }

    bool next(Member& member) override {
        for (;;) {
            if (_current->next(member)) {
                // Names as dpkg-deb -R lays them out and lists them: without
                // the tars' "./", the control files in DEBIAN/.
                const std::string name = _laid_out(member.name);
                if (name.empty()) continue;  // (the archive's own root)
                member.name = name;
                // (A hard link names the member it shares, as renamed.)
                if (member.kind == Member::Kind::hardlink)
                    member.link_target = _laid_out(member.link_target);
                return true;
            }
            _done += _inners[_index].size;
            if (_index + 1 >= _inners.size()) return false;
            _open(_index + 1);
        }
    }
    bool read(Piece& piece) override { return _current->read(piece); }
    ReadProgress progress() const override {
        const ReadProgress inner = _current->progress();
        return {std::min(_done + inner.done, _total), _total};
    }
    bool goes_on_after_failure() const override { return _current->goes_on_after_failure(); }
    bool decodes_on_the_calling_thread() const override {
        return _current->decodes_on_the_calling_thread();
    }

  private:
    // A name of the current inner archive as the package lays it out: ""
    // for the archive's own root.
    std::string _laid_out(std::string name) const {
        while (name.starts_with("./")) name.erase(0, 2);
        if (name.empty() || name == ".") return "";
        return _index == 0 ? std::string(CONTROL_FOLDER) + name : name;
    }

    void _open(std::size_t index) {
        // (The one before goes first: each reading holds the thread's
        // locale for its names, given back in the order it was taken.)
        _current.reset();
        _index = index;
        const Inner& inner = _inners[index];
        auto window = std::make_shared<RandomAccessFile>(
            std::vector<RandomAccessFile::Piece>{{_input.path, inner.offset, inner.size, {}}});
        LibarchiveSource::Opening opening;
        opening.formats = "tar gnutar";
        opening.archive = _input.path;
        // (gzip, xz and Zstandard by our own decoders, the rest by libarchive)
        const std::string extension = inner.name.substr(inner.name.find(".tar"));
        if (std::unique_ptr<DecodedStream> stream =
                DecodedStream::open(window, _input.stop, extension)) {
            _current = std::make_unique<LibarchiveSource>(std::move(stream), opening);
            return;
        }
        _current = std::make_unique<LibarchiveSource>(window, opening);
    }

    ArchiveInput _input;
    std::vector<Inner> _inners;
    std::size_t _index = 0;
    std::unique_ptr<LibarchiveSource> _current;
    std::uint64_t _done = 0;  // the inner archives' bytes read before the current one
    std::uint64_t _total = 0;
};

// (Each reading alike: listing decodes the inner archives too, as a tar's.)
std::unique_ptr<MemberSource> open_deb(const ArchiveInput& input, Reading) {
    return std::make_unique<DebSource>(input);
}

}  // namespace

const SourceRegistration DEB{"deb", &open_deb};

}  // namespace ok
