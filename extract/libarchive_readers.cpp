// ZIP, 7z and RAR, read in-process through libarchive (ZIP mostly through
// our own fast path) and written through our own member writer.

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_set>

#include "destination_folder.h"
#include "libarchive_source.h"
#include "member_writer.h"
#include "plain_zip_reader.h"
#include "random_access_file.h"
#include "rar_volumes.h"
#include "readers.h"
#include "utf8_path.h"
#include "zip_directory.h"

namespace ok::detail {
namespace {

// Opens the archive anew, reading `block_size` bytes at a time: listing ZIP
// members seeks from header to header and reads one block at each, so a
// small block keeps the pass over 20,000 members at a few ms.
using OpenSource = std::function<std::unique_ptr<LibarchiveSource>(std::size_t block_size)>;
constexpr std::size_t LISTING_BLOCK = 4 * 1024;
constexpr std::size_t READING_BLOCK = 64 * 1024;

OpenSource volumes_of(std::vector<std::filesystem::path> volumes, ArchiveFormat format) {
    return [volumes = std::move(volumes), format](std::size_t block_size) {
        return std::make_unique<LibarchiveSource>(volumes, format, block_size);
    };
}

// The members a reader passes over: older versions of a file that RAR keeps
// as "name;N" beside "name" itself, which RAR's own extractor leaves out too.
std::unordered_set<std::size_t> older_versions(const std::vector<std::string>& names) {
    const std::unordered_set<std::string> all(names.begin(), names.end());
    std::unordered_set<std::size_t> skipped;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::size_t mark = name.rfind(';');
        if (mark == std::string::npos || mark + 1 == name.size()) continue;
        const bool number = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark) + 1, name.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (number && all.contains(name.substr(0, mark))) skipped.insert(i);
    }
    return skipped;
}

// ZIP and RAR: list, create the destination, then one progress call per
// member before it is written.
void extract_member_by_member(const OpenSource& open, const std::string& dest, const ProgressCallback& progress,
                              ArchiveFormat format, std::vector<LibarchiveSource::KnownName> known_names = {}) {
    const std::vector<std::string> names = list_members(*open(LISTING_BLOCK));
    const std::unordered_set<std::size_t> skipped =
        format == ArchiveFormat::rar ? older_versions(names) : std::unordered_set<std::size_t>{};
    const std::uint64_t total = names.size() - skipped.size();
    DestinationFolder destination(path_from_utf8(dest));
    {
        const std::unique_ptr<LibarchiveSource> source = open(READING_BLOCK);
        // A list that does not even count the members as libarchive does is out of step.
        if (known_names.size() == names.size()) source->use_names(std::move(known_names));
        MemberWriter writer(destination);
        Member member;
        for (std::uint64_t index = 0, done = 0; source->next(member); ++index) {
            if (skipped.contains(index)) continue;
            if (progress) progress(done++, total, member.name);
            writer.write(*source, member);
        }
        writer.finish();
    }
    if (progress) progress(total, total, "Complete");
}

// The directory's names in the order libarchive gives the members: by
// where their data stands, one per place.
std::vector<LibarchiveSource::KnownName> names_in_libarchive_order(const ZipDirectory& directory) {
    std::vector<const ZipMember*> members;
    for (const ZipMember& member : directory.members) members.push_back(&member);
    std::stable_sort(members.begin(), members.end(), [](const ZipMember* a, const ZipMember* b) {
        return a->local_header_offset < b->local_header_offset;
    });
    std::vector<LibarchiveSource::KnownName> names;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0 && members[i]->local_header_offset == members[i - 1]->local_header_offset) continue;
        const std::string& raw = members[i]->raw_name.empty() ? members[i]->name : members[i]->raw_name;
        names.push_back({raw, members[i]->name, members[i]->size, members[i]->crc32});
    }
    return names;
}

}  // namespace

void _extract_zip(const std::string& src, const std::string& dest, const ProgressCallback& progress) {
    const std::filesystem::path archive = path_from_utf8(src);
    std::optional<ZipDirectory> directory;
    {
        const RandomAccessFile file(archive);
        directory = read_zip_directory(file);
        // Plain archives (nearly all) take the fast path.
        if (directory && directory->plain()) {
            extract_plain_zip(file, *directory, dest, progress);
            return;
        }
    }
    // libarchive reads the rest, with the names as we decode them, and the
    // directory where we found it.
    if (!directory) {
        extract_member_by_member(volumes_of({archive}, ArchiveFormat::zip), dest, progress, ArchiveFormat::zip);
        return;
    }
    OpenSource open = volumes_of({archive}, ArchiveFormat::zip);
    if (directory->size_mend) {
        open = [archive, mend = *directory->size_mend](std::size_t block_size) {
            return std::make_unique<LibarchiveSource>(archive, mend, ArchiveFormat::zip, block_size);
        };
    }
    extract_member_by_member(open, dest, progress, ArchiveFormat::zip, names_in_libarchive_order(*directory));
}

void _extract_rar(const std::string& src, const std::string& dest, const ProgressCallback& progress) {
    // libarchive decodes RAR itself: there is no outside tool to locate.
    // Any volume of a set stands for the whole set.
    extract_member_by_member(volumes_of(rar_volume_set(path_from_utf8(src)), ArchiveFormat::rar), dest, progress,
                             ArchiveFormat::rar);
}

// 7z reports one phase for the whole archive: "Opening …", then "Complete".
void _extract_7z(const std::string& src, const std::string& dest, const ProgressCallback& progress) {
    const OpenSource open = volumes_of({path_from_utf8(src)}, ArchiveFormat::seven_zip);
    const std::uint64_t total = count_members(*open(LISTING_BLOCK));
    if (progress) progress(0, total, "Opening …");
    {
        const std::unique_ptr<LibarchiveSource> opened = open(READING_BLOCK);
        LibarchiveSource& source = *opened;
        DestinationFolder destination(path_from_utf8(dest));
        MemberWriter writer(destination);
        Member member;
        while (source.next(member)) writer.write(source, member);
        writer.finish();
    }
    if (progress) progress(total, total, "Complete");
}

}  // namespace ok::detail
