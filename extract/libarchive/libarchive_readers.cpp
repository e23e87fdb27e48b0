// 7z, and the formats libarchive reads whole for us (tar, cpio, ISO 9660,
// CAB, LHA, XAR, and single compressed files), in-process, written through
// our own member writer.

#include <memory>

#include "libarchive/libarchive_extraction.h"
#include "random_access_file.h"
#include "readers.h"

namespace ok::detail {
namespace {

constexpr std::size_t READING_BLOCK = 64 * 1024;

// gzip, xz, Zstandard, LZMA and lzip are decoded by our own decoders on a second core
// (faster than libarchive's, see decoded_stream.h); libarchive reads what
// they give, and decodes every other compression itself.
std::unique_ptr<LibarchiveSource> open_source(const std::shared_ptr<const RandomAccessFile>& file, ArchiveFormat format,
                                              const ArchiveInput& input) {
    if (std::unique_ptr<DecodedStream> stream = DecodedStream::open(file, input.stop, input.extension))
        return std::make_unique<LibarchiveSource>(std::move(stream), format);
    return std::make_unique<LibarchiveSource>(file, format, READING_BLOCK);
}

void extract_whole(const ArchiveInput& input, ArchiveFormat format, const std::string& dest,
                   const ProgressCallback& progress) {
    const auto file = std::make_shared<RandomAccessFile>(input.parts);
    const std::unique_ptr<LibarchiveSource> source = open_source(file, format, input);
    extract_members(*source, dest, file->size(), progress, input.stop, input.zone_mark);
}

}  // namespace

void _extract_7z(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress) {
    extract_whole(input, ArchiveFormat::seven_zip, dest, progress);
}

void _extract_libarchive(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress) {
    extract_whole(input, ArchiveFormat::archive, dest, progress);
}

void _extract_compressed_file(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress) {
    // The one file inside is named after the archive less its suffix
    // (notes.txt.gz holds notes.txt).
    const auto file = std::make_shared<RandomAccessFile>(input.parts);
    const std::unique_ptr<LibarchiveSource> source = open_source(file, ArchiveFormat::compressed_file, input);
    source->name_every_member(input.stem);
    extract_members(*source, dest, file->size(), progress, input.stop, input.zone_mark);
}

}  // namespace ok::detail
