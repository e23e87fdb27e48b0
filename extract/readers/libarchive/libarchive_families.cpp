// The formats libarchive reads whole for us, as data: each family a name
// the format table gives (formats/formats.h) and the libarchive readers it
// turns on.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "codecs/decoded_stream.h"
#include "input/random_access_file.h"
#include "readers/cab/cabinet_set.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/libarchive/seven_zip_end.h"
#include "readers/libarchive/seven_zip_lanes.h"
#include "readers/source_registry.h"

namespace ok {
namespace {

struct Family {
    std::string_view name;
    std::string_view formats;
    // One compressed file: the file inside, named after the archive less
    // its suffix (notes.txt.gz holds notes.txt).
    bool one_compressed_file = false;
    // A look at the file before libarchive reads it, if any.
    void (*check)(const RandomAccessFile&) = nullptr;
    // What libarchive is to read in place of the file, if anything.
    std::shared_ptr<const RandomAccessFile> (*presented)(const std::filesystem::path&) = nullptr;
    // Files that stand alone are read several at once (see seven_zip_lanes.h).
    bool in_lanes = false;
    // What the family knows of its members better than libarchive, if anything.
    std::shared_ptr<const MemberAmendments> (*amendments)() = nullptr;
};

// The modification time a gzip header keeps (seconds since 1970, UTC), if
// it keeps one (0 says none).
std::optional<std::int64_t> gzip_time(const RandomAccessFile& file) {
    unsigned char header[8];
    if (!file.read_at(0, header, sizeof header) || header[0] != 0x1F || header[1] != 0x8B ||
        header[2] != 8)
        return std::nullopt;
    const std::uint32_t seconds = header[4] | (std::uint32_t{header[5]} << 8) |
                                  (std::uint32_t{header[6]} << 16) |
                                  (std::uint32_t{header[7]} << 24);
    if (seconds == 0) return std::nullopt;
    return std::int64_t{seconds};
}

// A compressed file holds one member, named after the file, its time the
// compressed header's where libarchive gives none.
class OneCompressedFile final : public MemberAmendments {
  public:
    OneCompressedFile(std::string name, std::optional<std::int64_t> time)
        : _name(std::move(name)), _time(time) {}

    Amended amend(const Seen&, Member& member) const override {
        member.name = _name;
        if (!member.modified_seconds) member.modified_seconds = _time;
        Amended amended;
        amended.named = true;
        return amended;
    }

  private:
    std::string _name;
    std::optional<std::int64_t> _time;
};

// An ar archive's indexes (the symbol table "/", the long names "//")
// are libarchive's members too, but no files of the archive's: passed over.
class ArIndexes final : public MemberAmendments {
  public:
    Amended amend(const Seen&, Member& member) const override {
        if (member.name == "/" || member.name == "//" || member.name == "/SYM64/")
            member.kind = Member::Kind::other;
        return {};
    }
};

std::shared_ptr<const MemberAmendments> ar_indexes() { return std::make_shared<ArIndexes>(); }

constexpr std::array FAMILIES = {
    Family{"7z", "7zip", false, &check_seven_zip_end, nullptr, true},
    Family{"archive", "tar gnutar cpio iso9660 lha xar"},
    Family{"ar", "ar", false, nullptr, nullptr, false, &ar_indexes},
    Family{"cabinet", "cab", false, nullptr, &cabinet_for_libarchive},
    Family{"compressed file", "raw", true},
};

template <std::size_t I>
std::unique_ptr<MemberSource> open_family(const ArchiveInput& input, Reading reading) {
    const Family& family = FAMILIES[I];
    LibarchiveSource::Opening opening;
    opening.formats = family.formats;
    opening.passwords = input.passwords;  // (7z's AES)
    opening.archive = input.path;
    std::shared_ptr<const RandomAccessFile> file =
        family.presented != nullptr ? family.presented(input.path) : nullptr;
    if (file == nullptr) file = std::make_shared<RandomAccessFile>(input.parts);
    const bool in_lanes = family.in_lanes && reading != Reading::names;
    if (family.one_compressed_file) {
        opening.must_be_compressed = true;
        opening.amendments = std::make_shared<OneCompressedFile>(input.stem, gzip_time(*file));
    }
    if (family.check != nullptr) family.check(*file);
    if (family.amendments != nullptr) opening.amendments = family.amendments();
    // gzip, xz, Zstandard, LZMA and lzip are decoded by our own decoders
    // on a second core (faster than libarchive's, see decoded_stream.h);
    // libarchive reads what they give, and decodes every other
    // compression itself.
    if (std::unique_ptr<DecodedStream> stream =
            DecodedStream::open(file, input.stop, input.extension)) {
        opening.must_be_compressed = false;  // (it is)
        if (!family.one_compressed_file) {
            // Its names, read ahead from this stream to be judged together;
            // the pass decodes from the start again, after it (not both at
            // once).
            opening.surveyed_legacy_names =
                LibarchiveSource::survey_legacy_names(std::move(stream), opening.formats);
            stream = DecodedStream::open(file, input.stop, input.extension);
        }
        if (stream) return std::make_unique<LibarchiveSource>(std::move(stream), opening);
    }
    auto source = std::make_unique<LibarchiveSource>(file, opening);
    if (!in_lanes) return source;
    LibarchiveSource::Opening again = opening;
    again.passwords = nullptr;  // (its files are not encrypted)
    return seven_zip_in_lanes(
        std::move(source),
        [file, again] { return std::make_unique<LibarchiveSource>(file, again); }, input.pick);
}

template <std::size_t... I>
auto register_families(std::index_sequence<I...>) {
    return std::array{SourceRegistration{FAMILIES[I].name, &open_family<I>}...};
}

const auto REGISTRATIONS = register_families(std::make_index_sequence<FAMILIES.size()>{});

}  // namespace
}  // namespace ok
