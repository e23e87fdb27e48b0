#include "libarchive/libarchive_extraction.h"

#include <algorithm>

#include "destination_folder.h"
#include "extraction_error.h"
#include "libarchive/member_writer.h"
#include "stop_check.h"
#include "utf8_path.h"

namespace ok {

void extract_members(LibarchiveSource& source, const std::string& dest, std::uint64_t archive_size,
                     const ProgressCallback& progress, const std::stop_token& stop,
                     const std::optional<ZoneMark>& zone_mark, const std::function<bool(const Member&)>& skip) {
    try {
        // The first header is read before the destination is made: a file
        // that is not an archive of its kind leaves no folder behind.
        Member member;
        bool more = source.next(member);
        DestinationFolder destination(path_from_utf8(dest), zone_mark);
        MemberWriter writer(destination, stop);
        // (Some readers read ahead past the end: never more than all of it.)
        const auto report = [&](const std::string& name) {
            if (progress) progress(std::min(source.bytes_read(), archive_size), archive_size, name);
        };
        for (; more; more = source.next(member)) {
            stop_if_asked(stop);
            if (skip && skip(member)) continue;
            report(member.name);
            writer.write(source, member, [&] { report(member.name); });
        }
        writer.finish();
    } catch (const ExtractionError&) {
        // A stop reaches libarchive's readers as a failure to read.
        stop_if_asked(stop);
        throw;
    }
    if (progress) progress(archive_size, archive_size, "Complete");
}

}  // namespace ok
