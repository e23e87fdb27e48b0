// ZIP: our own central directory reader first. Plain archives (nearly all)
// take our fast path; the rest go to libarchive, with the names as we
// decode them and the directory where we found it.

#include <algorithm>
#include <memory>

#include "libarchive/libarchive_extraction.h"
#include "random_access_file.h"
#include "readers.h"
#include "zip/plain_zip_reader.h"
#include "zip/zip_directory.h"

namespace ok::detail {
namespace {

constexpr std::size_t READING_BLOCK = 64 * 1024;

// The directory's names in the order libarchive gives the members: by
// where their data stands.
std::vector<LibarchiveSource::KnownName> names_in_libarchive_order(const ZipDirectory& directory) {
    std::vector<const ZipMember*> members;
    for (const ZipMember& member : directory.members) members.push_back(&member);
    std::stable_sort(members.begin(), members.end(), [](const ZipMember* a, const ZipMember* b) {
        return a->local_header_offset < b->local_header_offset;
    });
    std::vector<LibarchiveSource::KnownName> names;
    for (const ZipMember* member : members) {
        const std::string& raw = member->raw_name.empty() ? member->name : member->raw_name;
        names.push_back({raw, member->name, member->size, member->crc32, member->symlink});
    }
    return names;
}

}  // namespace

void _extract_zip(const ArchiveInput& input, const std::string& dest, const ProgressCallback& progress) {
    const auto file = std::make_shared<RandomAccessFile>(input.parts);
    const std::vector<std::uint64_t> disk_starts = input.info_zip_split ? file->part_starts() : std::vector<std::uint64_t>{};
    const std::optional<ZipDirectory> directory = read_zip_directory(*file, disk_starts);
    if (directory && directory->read_from_the_start) {
        LibarchiveSource source(file, ArchiveFormat::zip_streamed, READING_BLOCK);
        extract_members(source, dest, file->size(), progress, input.stop, input.zone_mark);
        return;
    }
    if (directory && directory->plain()) {
        extract_plain_zip(*file, *directory, dest, progress, input.stop, input.zone_mark);
        return;
    }
    // libarchive finds members through the directory's offsets, which in a
    // split archive count from each part: there it reads the local headers
    // one after the other instead.
    const ArchiveFormat format = input.info_zip_split ? ArchiveFormat::zip_streamed : ArchiveFormat::zip;
    LibarchiveSource source(file, format, READING_BLOCK, directory ? directory->size_mend : std::nullopt);
    if (directory) source.use_names(names_in_libarchive_order(*directory));
    extract_members(source, dest, file->size(), progress, input.stop, input.zone_mark);
}

}  // namespace ok::detail
