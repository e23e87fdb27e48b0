#include "libarchive/member_writer.h"

#include "extraction_error.h"
#include "file_metadata.h"
#include "stop_check.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

constexpr std::size_t COPY_CHUNK = 1 << 20;

}  // namespace

MemberWriter::MemberWriter(DestinationFolder& destination, std::stop_token stop)
    : _destination(destination), _stop(std::move(stop)) {}

void MemberWriter::write(LibarchiveSource& source, const Member& member, const std::function<void()>& written_some) {
    switch (member.kind) {
        case Member::Kind::file:
            _write_file(source, member, written_some);
            break;
        case Member::Kind::folder: {
            const fs::path folder = _destination.make_folder(member.name);
            if (member.modified_seconds)
                _folder_times.remember(folder, *member.modified_seconds, member.modified_nanoseconds);
            break;
        }
        case Member::Kind::symlink:
            _destination.make_symlink(member.name, member.link_target);
            break;
        case Member::Kind::hardlink:
            _destination.make_hardlink(member.name, member.link_target);
            break;
        case Member::Kind::other:
            break;  // devices, FIFOs and sockets are not created
    }
}

void MemberWriter::_write_file(LibarchiveSource& source, const Member& member,
                               const std::function<void()>& written_some) {
    if (member.encrypted)
        throw ExtractionError(cannot_extract(member.name, "it is password-protected."));
    OutputFile out = _destination.create_file(member.name, extracted_file_permissions(member.permissions));
    if (_buffer.empty()) _buffer.resize(COPY_CHUNK);
    std::uint64_t written = 0;
    // An empty ZIP member has nothing to decode (and libarchive 3.7.4 fails
    // on an empty LZMA member, which Python's zipfile writes): its stored
    // checksum, which we read from the directory, must be that of no bytes.
    const bool empty = member.size && *member.size == 0 && member.crc32;
    if (empty && *member.crc32 != 0)
        throw ExtractionError(cannot_extract(member.name, "the data is damaged (its checksum does not match)."));
    try {
        while (const std::size_t got = empty ? 0 : source.read(_buffer.data(), _buffer.size(), member)) {
            out.write(_buffer.data(), got);
            written += got;
            if (written_some) written_some();
            stop_if_asked(_stop);
        }
    } catch (const ExtractionStopped&) {
        out.discard();
        throw;
    } catch (const ExtractionError&) {
        // (A stop reaches libarchive's readers as a failure to read.)
        if (_stop.stop_requested()) {
            out.discard();
            throw ExtractionStopped();
        }
        throw;
    }
    // libarchive may end a cut-short member quietly: the count tells.
    if (member.size && written < *member.size) {
        out.close();
        throw ExtractionError(cannot_extract(member.name, "the archive is cut short (" + std::to_string(written) +
                                                              " of " + std::to_string(*member.size) +
                                                              " bytes are there)."));
    }
    if (member.modified_seconds) out.set_modified_time(*member.modified_seconds, member.modified_nanoseconds);
    out.commit();
}

void MemberWriter::finish() { _folder_times.restore(); }

}  // namespace ok
