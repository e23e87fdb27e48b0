// ZIP, 7z and RAR, read in-process through libarchive (ZIP mostly through
// our own fast path) and written through our own member writer.

#include "destination_folder.h"
#include "libarchive_source.h"
#include "member_writer.h"
#include "plain_zip_reader.h"
#include "readers.h"
#include "utf8_path.h"

namespace ok::detail {
namespace {

// ZIP and RAR: list, create the destination, then one progress call per
// member before it is written.
void extract_member_by_member(const std::string& src, const std::string& dest,
                              const ProgressCallback& progress, ArchiveFormat format) {
    const std::filesystem::path archive = path_from_utf8(src);
    const std::uint64_t total = count_members(archive, format);
    DestinationFolder destination(path_from_utf8(dest));
    {
        LibarchiveSource source(archive, format);
        MemberWriter writer(destination);
        Member member;
        for (std::uint64_t i = 0; source.next(member); ++i) {
            if (progress) progress(i, total, member.name);
            writer.write(source, member);
        }
        writer.finish();
    }
    if (progress) progress(total, total, "Complete");
}

}  // namespace

void _extract_zip(const std::string& src, const std::string& dest, const ProgressCallback& progress) {
    // Plain archives (nearly all) take the fast path; the rest libarchive reads.
    if (extract_plain_zip(src, dest, progress)) return;
    extract_member_by_member(src, dest, progress, ArchiveFormat::zip);
}

void _extract_rar(const std::string& src, const std::string& dest, const ProgressCallback& progress) {
    // libarchive decodes RAR itself: there is no outside tool to locate.
    extract_member_by_member(src, dest, progress, ArchiveFormat::rar);
}

// 7z reports one phase for the whole archive: "Opening …", then "Complete".
void _extract_7z(const std::string& src, const std::string& dest, const ProgressCallback& progress) {
    const std::filesystem::path archive = path_from_utf8(src);
    const std::uint64_t total = count_members(archive, ArchiveFormat::seven_zip);
    if (progress) progress(0, total, "Opening …");
    {
        LibarchiveSource source(archive, ArchiveFormat::seven_zip);
        DestinationFolder destination(path_from_utf8(dest));
        MemberWriter writer(destination);
        Member member;
        while (source.next(member)) writer.write(source, member);
        writer.finish();
    }
    if (progress) progress(total, total, "Complete");
}

}  // namespace ok::detail
