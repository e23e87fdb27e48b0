// The formats libarchive reads whole for us, as data: each family a name
// the format table gives (formats/formats.h) and the libarchive readers it
// turns on.

#include <array>
#include <memory>
#include <utility>

#include "codecs/decoded_stream.h"
#include "input/random_access_file.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/libarchive/seven_zip_end.h"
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
};

constexpr std::array FAMILIES = {
    Family{"7z", "7zip", false, &check_seven_zip_end},
    Family{"archive", "tar gnutar cpio iso9660 cab lha xar"},
    Family{"compressed file", "raw", true},
};

template <std::size_t I>
std::unique_ptr<MemberSource> open_family(const ArchiveInput& input, Reading) {
    const Family& family = FAMILIES[I];
    LibarchiveSource::Opening opening;
    opening.formats = family.formats;
    opening.passwords = input.passwords;  // (7z's AES)
    opening.archive = input.path;
    if (family.one_compressed_file) {
        opening.must_be_compressed = true;
        opening.every_name = input.stem;
    }
    const auto file = std::make_shared<RandomAccessFile>(input.parts);
    if (family.check != nullptr) family.check(*file);
    // gzip, xz, Zstandard, LZMA and lzip are decoded by our own decoders
    // on a second core (faster than libarchive's, see decoded_stream.h);
    // libarchive reads what they give, and decodes every other
    // compression itself.
    if (std::unique_ptr<DecodedStream> stream =
            DecodedStream::open(file, input.stop, input.extension)) {
        opening.must_be_compressed = false;  // (it is)
        return std::make_unique<LibarchiveSource>(std::move(stream), opening);
    }
    return std::make_unique<LibarchiveSource>(file, opening);
}

template <std::size_t... I>
auto register_families(std::index_sequence<I...>) {
    return std::array{SourceRegistration{FAMILIES[I].name, &open_family<I>}...};
}

const auto REGISTRATIONS = register_families(std::make_index_sequence<FAMILIES.size()>{});

}  // namespace
}  // namespace ok
