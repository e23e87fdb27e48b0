#include "zip/plain_zip_reader.h"

#include <libdeflate.h>

#include <string>
#include <vector>

#include "destination_folder.h"
#include "extraction_error.h"
#include "file_metadata.h"
#include "folder_times.h"
#include "zip/inflate_ahead.h"
#include "random_access_file.h"
#include "stop_check.h"
#include "utf8_path.h"
#include "zip/zip_directory.h"

namespace ok {
namespace {

[[noreturn]] void fail(const ZipMember& member, const std::string& why) {
    throw ExtractionError(cannot_extract(member.name, why));
}

// A member that came in pieces is checked once they are all in.
void check_streamed(const ZipMember& member, std::uint64_t written, std::uint32_t crc) {
    if (written != member.size) {
        fail(member, "its data ends before its stated size (" + std::to_string(written) + " of " +
                         std::to_string(member.size) + " bytes).");
    }
    if (crc != member.crc32) fail(member, "the data is damaged (its checksum does not match).");
}

// A link's target is its data, which is short (see MOST_LINK_TARGET).
std::string link_target(InflateAhead& ahead, const ZipMember& member) {
    std::string target;
    std::uint32_t crc = 0;
    for (;;) {
        const InflateAhead::Piece piece = ahead.take();
        if (!piece.failure.empty()) throw ExtractionError(piece.failure);
        target.append(piece.data.data(), piece.data.size());
        if (piece.whole) return target;
        crc = libdeflate_crc32(crc, piece.data.data(), piece.data.size());
        if (piece.last) break;
    }
    check_streamed(member, target.size(), crc);
    return target;
}

// Writes one member's pieces as they come. Whole members were checked by
// the inflating thread; pieces are checked here, size and CRC-32, and a
// member that fails is taken back, as with any reader.
void write_member(InflateAhead& ahead, const ZipMember& member, DestinationFolder& destination,
                  const std::stop_token& stop) {
    // A member found damaged before its first byte is never created.
    InflateAhead::Piece piece = ahead.take();
    if (!piece.failure.empty()) throw ExtractionError(piece.failure);
    OutputFile out = destination.create_file(member.name, extracted_file_permissions(member.permissions));
    std::uint32_t crc = 0;
    std::uint64_t written = 0;
    try {
        for (;;) {
            out.write(piece.data.data(), piece.data.size());
            if (piece.whole) break;
            crc = libdeflate_crc32(crc, piece.data.data(), piece.data.size());
            written += piece.data.size();
            if (piece.last) break;
            stop_if_asked(stop);
            piece = ahead.take();
            if (!piece.failure.empty()) throw ExtractionError(piece.failure);
        }
        if (!piece.whole) check_streamed(member, written, crc);
    } catch (...) {
        // Stopped or failed, the member is taken back: nothing cut short
        // is left looking complete.
        out.discard();
        throw;
    }
    out.set_modified_time(member.modified_seconds);
    out.commit();
}

}  // namespace

void extract_plain_zip(const RandomAccessFile& file, const ZipDirectory& directory, const std::string& dest,
                       const ProgressCallback& progress, const std::stop_token& stop,
                       const std::optional<ZoneMark>& zone_mark) {
    const std::vector<ZipMember>& members = directory.members;
    const std::uint64_t total = members.size();
    DestinationFolder destination(path_from_utf8(dest), zone_mark);
    FolderTimes folder_times;
    {
        InflateAhead ahead(file, members, stop);
        for (std::size_t i = 0; i < members.size(); ++i) {
            const ZipMember& member = members[i];
            stop_if_asked(stop);
            if (progress) progress(i, total, member.name);
            stop_if_asked(stop);  // (the progress call is where a stop is often asked for)
            if (member.folder) {
                const InflateAhead::Piece piece = ahead.take();
                if (!piece.failure.empty()) throw ExtractionError(piece.failure);
                folder_times.remember(destination.make_folder(member.name), member.modified_seconds);
                continue;
            }
            if (member.symlink) {
                // Judged by where it leads, as on every path (see DestinationFolder).
                destination.make_symlink(member.name, link_target(ahead, member));
                continue;
            }
            write_member(ahead, member, destination, stop);
        }
    }
    folder_times.restore();
    if (progress) progress(total, total, "Complete");
}

}  // namespace ok
