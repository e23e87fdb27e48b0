/*
 * Extracts an ordinary ZIP archive by walking its member list once, in order. InflateAhead is
 * given the same list and answers for each member by index: with its whole data, with a failure
 * text to throw, or with the word that it is streamed, in which case stream_member unpacks it
 * straight from the archive. Both read through one RandomAccessFile. Folders are made on the way,
 * but their times are set last.
 */
#include "plain_zip_reader.h"

#include <libdeflate.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "destination_folder.h"
#include "extraction_error.h"
#include "file_metadata.h"
#include "inflate_ahead.h"
#include "random_access_file.h"
#include "utf8_path.h"
#include "zip_directory.h"

namespace ok {
namespace {

constexpr std::size_t CHUNK = 256 << 10;

[[noreturn]] void fail(const ZipMember& member, const std::string& why) {
    throw ExtractionError("Cannot extract '" + member.name + "': " + why);
}

struct ZlibStream {
    z_stream stream{};
    ZlibStream() {
        // Negative window bits make zlib expect raw deflate data, as ZIP stores it, with no zlib
        // header or trailer.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw ExtractionError("Out of memory.");
    }
    ~ZlibStream() { inflateEnd(&stream); }
};

// Members too large to hold whole are inflated piece by piece as they are
// written; what was written before a failure stays, as with any reader.
void stream_member(const RandomAccessFile& file, const ZipMember& member, OutputFile& out) {
    std::uint64_t offset = zip_data_offset(file, member);
    std::uint64_t packed_left = member.compressed_size;
    std::vector<unsigned char> packed(CHUNK);
    std::vector<unsigned char> plain(CHUNK);
    std::uint32_t crc = 0;
    std::uint64_t written = 0;
    ZlibStream zlib;
    bool finished = false;
    while (!finished) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(packed_left, CHUNK));
        // Stored data has no end mark, so it is over when its packed bytes run out. Deflate data
        // is over at Z_STREAM_END, and goes on from here even with nothing left to read.
        if (want == 0 && member.method == 0) break;
        if (want > 0 && !file.read_at(offset, packed.data(), want)) fail(member, "the archive is cut short.");
        offset += want;
        packed_left -= want;
        if (member.method == 0) {
            out.write(packed.data(), want);
            crc = libdeflate_crc32(crc, packed.data(), want);
            written += want;
            continue;
        }
        zlib.stream.next_in = packed.data();
        zlib.stream.avail_in = static_cast<uInt>(want);
        do {
            zlib.stream.next_out = plain.data();
            zlib.stream.avail_out = static_cast<uInt>(plain.size());
            const int status = inflate(&zlib.stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && !(status == Z_BUF_ERROR && want == 0))
                fail(member, "the compressed data is damaged.");
            const std::size_t produced = plain.size() - zlib.stream.avail_out;
            out.write(plain.data(), produced);
            crc = libdeflate_crc32(crc, plain.data(), produced);
            written += produced;
            if (status == Z_STREAM_END) finished = true;
            // Checked after each piece, so a member that inflates to far more than it states is
            // stopped at most one CHUNK past that size.
            if (written > member.size) fail(member, "it holds more data than its stated size.");
        } while (!finished && zlib.stream.avail_out == 0);
        // Without this, a deflate stream that used up its packed bytes without reaching its end
        // mark would go round forever with no input.
        if (!finished && want == 0) fail(member, "the compressed data ends too early.");
    }
    if (written != member.size) {
        fail(member, "its data ends before its stated size (" + std::to_string(written) + " of " +
                         std::to_string(member.size) + " bytes).");
    }
    // The checksum is taken over the unpacked bytes, so it is known only once they have all been
    // written.
    if (crc != member.crc32) fail(member, "the data is damaged (its checksum does not match).");
}

}  // namespace

bool extract_plain_zip(const std::string& src, const std::string& dest, const ProgressCallback& progress) {
    RandomAccessFile file(path_from_utf8(src));
    const std::optional<std::vector<ZipMember>> members = read_plain_zip_directory(file);
    // Comes before the destination is set up and before the first progress call, so that a false
    // return leaves the caller free to start afresh.
    if (!members) return false;
    const std::uint64_t total = members->size();
    DestinationFolder destination(path_from_utf8(dest));
    // Making an entry in a folder changes the folder's modified time, so a time set at once would
    // be lost to the members written into it later.
    std::vector<std::pair<std::filesystem::path, std::int64_t>> folder_times;
    {
        InflateAhead ahead(file, *members);
        for (std::size_t i = 0; i < members->size(); ++i) {
            const ZipMember& member = (*members)[i];
            if (progress) progress(i, total, member.name);
            InflateAhead::Result result = ahead.take(i);
            if (!result.failure.empty()) throw ExtractionError(result.failure);
            if (member.folder) {
                folder_times.emplace_back(destination.make_folder(member.name), member.modified_seconds);
                continue;
            }
            OutputFile out = destination.create_file(member.name, extracted_file_permissions(member.permissions));
            if (result.streamed) {
                stream_member(file, member, out);
            } else {
                out.write(result.data.data(), result.data.size());
            }
            out.close();
            restore_modified_time(out.path(), member.modified_seconds);
        }
    }
    for (const auto& [folder, seconds] : folder_times) restore_modified_time(folder, seconds);
    if (progress) progress(total, total, "Complete");
    return true;
}

}  // namespace ok
