#include "member_writer.h"

#include <chrono>

#include "extraction_error.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

constexpr std::size_t COPY_CHUNK = 1 << 20;

// Best effort, as every extractor does it: a file system that keeps no
// times is no reason to fail.
void restore_time(const fs::path& path, const Member& member) {
    if (!member.modified_seconds) return;
    const auto since_epoch = std::chrono::seconds(*member.modified_seconds) +
                             std::chrono::nanoseconds(member.modified_nanoseconds);
    const auto when = std::chrono::file_clock::from_sys(
        std::chrono::sys_time<std::chrono::nanoseconds>(since_epoch));
    std::error_code ignored;
    fs::last_write_time(path, std::chrono::time_point_cast<fs::file_time_type::duration>(when), ignored);
}

// The stored rwx bits, but always readable and writable by the user who
// extracted it (a read-only file could not be replaced by the next run).
unsigned file_permissions(const Member& member) {
    const unsigned stored = member.permissions & 0777u;
    return (stored == 0 ? 0666u : stored) | 0600u;
}

}  // namespace

MemberWriter::MemberWriter(DestinationFolder& destination) : _destination(destination) {}

void MemberWriter::write(LibarchiveSource& source, const Member& member) {
    switch (member.kind) {
        case Member::Kind::file:
            _write_file(source, member);
            break;
        case Member::Kind::folder:
            _folder_times.push_back({_destination.make_folder(member.name), member});
            break;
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

void MemberWriter::_write_file(LibarchiveSource& source, const Member& member) {
    if (member.encrypted)
        throw ExtractionError("Cannot extract '" + member.name + "': it is password-protected.");
    OutputFile out = _destination.create_file(member.name, file_permissions(member));
    if (_buffer.empty()) _buffer.resize(COPY_CHUNK);
    std::uint64_t written = 0;
    while (const std::size_t got = source.read(_buffer.data(), _buffer.size(), member)) {
        out.write(_buffer.data(), got);
        written += got;
    }
    out.close();
    // libarchive may end a cut-short member quietly: the count tells.
    if (member.size && written < *member.size) {
        throw ExtractionError("Cannot extract '" + member.name + "': the archive is cut short (" +
                              std::to_string(written) + " of " + std::to_string(*member.size) +
                              " bytes are there).");
    }
    restore_time(out.path(), member);
}

void MemberWriter::finish() {
    // Deepest first is not needed: a folder's time changes only when its
    // own entries change, and all of them are written by now.
    for (const FolderTime& entry : _folder_times) restore_time(entry.folder, entry.time);
    _folder_times.clear();
}

}  // namespace ok
