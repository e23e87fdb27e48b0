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
#include "common/words.h"
#include "input/random_access_file.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/shared/inner_archives.h"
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
    return ExtractionError(
        OK_WORDS("Extraction", "The archive is not a Debian package, or it is damaged."));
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
        : _input(input),
          _inners(inner_archives(RandomAccessFile(input.path))),
          _reading(sizes_of(_inners), [this](std::size_t index) { return _opened(index); }) {}

    bool next(Member& member) override {
        std::size_t index = 0;
        while (_reading.next(member, index)) {
            // Names as dpkg-deb -R lays them out and lists them: without
            // the tars' "./", the control files in DEBIAN/.
            const std::string name = laid_out(member.name, index);
            if (name.empty()) continue;  // (the archive's own root)
            member.name = name;
            // (A hard link names the member it shares, as renamed.)
            if (member.kind == Member::Kind::hardlink)
                member.link_target = laid_out(member.link_target, index);
            return true;
        }
        return false;
    }
    bool read(Piece& piece) override { return _reading.read(piece); }
    ReadProgress progress() const override { return _reading.progress(); }
    bool goes_on_after_failure() const override { return _reading.goes_on_after_failure(); }
    bool decodes_on_the_calling_thread() const override {
        return _reading.decodes_on_the_calling_thread();
    }

  private:
    static std::vector<std::uint64_t> sizes_of(const std::vector<Inner>& inners) {
        std::vector<std::uint64_t> sizes;
        for (const Inner& inner : inners) sizes.push_back(inner.size);
        return sizes;
    }

    // A name of inner archive `index` as the package lays it out: "" for
    // the archive's own root.
    static std::string laid_out(std::string name, std::size_t index) {
        while (name.starts_with("./")) name.erase(0, 2);
        if (name.empty() || name == ".") return "";
        return index == 0 ? std::string(CONTROL_FOLDER) + name : name;
    }

    std::unique_ptr<MemberSource> _opened(std::size_t index) const {
        const Inner& inner = _inners[index];
        auto window = std::make_shared<RandomAccessFile>(
            std::vector<RandomAccessFile::Piece>{{_input.path, inner.offset, inner.size, {}}});
        LibarchiveSource::Opening opening;
        opening.formats = "tar gnutar";
        opening.archive = _input.path;
        // (gzip, xz and Zstandard by our own decoders, the rest by libarchive)
        const std::string extension = inner.name.substr(inner.name.find(".tar"));
        if (std::unique_ptr<DecodedStream> stream =
                DecodedStream::open(window, _input.stop, extension))
            return std::make_unique<LibarchiveSource>(std::move(stream), opening);
        return std::make_unique<LibarchiveSource>(window, opening);
    }

    ArchiveInput _input;
    std::vector<Inner> _inners;
    InnerArchives _reading;
};

// (Each reading alike: listing decodes the inner archives too, as a tar's.)
std::unique_ptr<MemberSource> open_deb(const ArchiveInput& input, Reading) {
    return std::make_unique<DebSource>(input);
}

}  // namespace

const SourceRegistration DEB{"deb", &open_deb};

}  // namespace ok
