#include "libarchive/member_writer.h"

#include "extraction_error.h"
#include "file_metadata.h"
#include "stop_check.h"

namespace fs = std::filesystem;

namespace ok {
namespace {

constexpr std::size_t COPY_CHUNK = 1 << 20;
// A file at least this large is written only when the disk has room for it.
constexpr std::uint64_t ROOM_CHECKED_FROM = 1 << 20;
constexpr int MOST_EMPTY_PIECES = 1000;

}  // namespace

MemberWriter::MemberWriter(DestinationFolder& destination, std::stop_token stop)
    : _destination(destination), _stop(std::move(stop)) {}

void MemberWriter::write(LibarchiveSource& source, const Member& member, const std::function<void()>& written_some) {
    switch (member.kind) {
        case Member::Kind::file:
            _write_file(source, member, written_some);
            break;
        case Member::Kind::folder:
            _behind.run([this, name = member.name, seconds = member.modified_seconds,
                          nanoseconds = member.modified_nanoseconds] {
                const fs::path folder = _destination.make_folder(name);
                if (seconds) _folder_times.remember(folder, *seconds, nanoseconds);
            });
            break;
        case Member::Kind::symlink:
            _behind.run([this, name = member.name, target = member.link_target] {
                _destination.make_symlink(name, target);
            });
            break;
        case Member::Kind::hardlink:
            if (member.size && *member.size > 0) {
                _write_shared_data(source, member, written_some);
                break;
            }
            _behind.run([this, name = member.name, target = member.link_target] {
                _destination.make_hardlink(name, target);
                _linked_to[target].push_back(name);
            });
            break;
        case Member::Kind::other:
            break;  // devices, FIFOs and sockets are not created
    }
}

void MemberWriter::_write_shared_data(LibarchiveSource& source, const Member& member,
                                      const std::function<void()>& written_some) {
    // A hard link that carries the data of the file it shares: cpio's newc
    // format stores a file of several names with its last name, the others
    // before it empty (and pax may do the same). The data is the shared
    // file's: it is written to the file linked to, as a file of its own,
    // and every name linked to it so far is linked again to what it now
    // holds. Nothing is ever written into a file through an existing link.
    _behind.run([this, name = member.name, target = member.link_target] { _destination.check_hardlink(name, target); });
    Member shared = member;
    shared.kind = Member::Kind::file;
    shared.name = member.link_target;
    _write_file(source, shared, written_some);
    _behind.run([this, name = member.name, target = member.link_target] {
        std::vector<std::string>& names = _linked_to[target];
        names.push_back(name);
        for (const std::string& linked : names) _destination.make_hardlink(linked, target);
    });
}

void MemberWriter::_fail_after_queued(std::function<void()> ending, std::exception_ptr failure) {
    _behind.run(std::move(ending));
    _behind.finish();
    std::rethrow_exception(failure);
}

void MemberWriter::_write_file(LibarchiveSource& source, const Member& member,
                               const std::function<void()>& written_some) {
    // A member that fails or stops is taken back: a new file removed, a
    // replacement dropped (the earlier file stays as it was).
    const auto take_back = [this] {
        if (_current) _current->discard();
        _current.reset();
    };
    if (member.encrypted) {
        _fail_after_queued([] {}, std::make_exception_ptr(ExtractionError(
                                      cannot_extract(member.name, "it is password-protected."))));
    }
    // An empty ZIP member has nothing to decode (and libarchive 3.7.4 fails
    // on an empty LZMA member, which Python's zipfile writes): its stored
    // checksum, which we read from the directory, must be that of no bytes.
    const bool empty = member.size && *member.size == 0 && member.crc32;
    if (empty && *member.crc32 != 0) {
        _fail_after_queued([] {}, std::make_exception_ptr(ExtractionError(cannot_extract(
                                      member.name, "the data is damaged (its checksum does not match)."))));
    }
    const bool sparse = member.stored_size.has_value();
    _behind.run([this, name = member.name, permissions = extracted_file_permissions(member.permissions),
                 size = member.size.value_or(0), stored = member.stored_size.value_or(member.size.value_or(0)),
                 sparse] {
        // A sparse file needs room for what it stores, where its file
        // system keeps holes; any file, room for all of it.
        if (!sparse && size >= ROOM_CHECKED_FROM) _destination.check_room(name, size);
        _current.emplace(_destination.create_file(name, permissions));
        if (sparse) {
            const std::uint64_t needed = _current->allow_holes() ? stored : size;
            if (needed >= ROOM_CHECKED_FROM) _destination.check_room(name, needed);
        }
    });
    // The member's pieces, gathered into blocks of up to COPY_CHUNK bytes
    // that follow one another; a hole starts a new block.
    std::vector<char> block;
    std::uint64_t block_offset = 0;
    const auto hand_over = [&] {
        if (block.empty()) return;
        const std::size_t bytes = block.size();
        _behind.run([this, offset = block_offset, data = std::move(block)] {
            _current->write_at(offset, data.data(), data.size());
        }, bytes);
        block = std::vector<char>();
    };
    std::uint64_t end = 0;  // where the data read so far ends in the member
    LibarchiveSource::Piece piece;
    try {
        int empty_pieces = 0;
        while (!empty && source.read_piece(piece, member)) {
            if (piece.size == 0) {
                // (A reader that gives nothing over and over would never end.)
                if (++empty_pieces > MOST_EMPTY_PIECES)
                    throw ExtractionError(cannot_extract(member.name, "the archive is damaged."));
                continue;
            }
            empty_pieces = 0;
            if (!block.empty() && (piece.offset != block_offset + block.size() || block.size() >= COPY_CHUNK))
                hand_over();
            if (block.empty()) block_offset = piece.offset;
            block.insert(block.end(), piece.data, piece.data + piece.size);
            end = std::max(end, piece.offset + piece.size);
            if (written_some) written_some();
            stop_if_asked(_stop);
        }
        hand_over();
    } catch (const ExtractionStopped&) {
        _fail_after_queued(take_back, std::current_exception());
    } catch (const ExtractionError&) {
        // (A stop reaches libarchive's readers as a failure to read.)
        if (_stop.stop_requested()) _fail_after_queued(take_back, std::make_exception_ptr(ExtractionStopped()));
        _fail_after_queued(take_back, std::current_exception());
    }
    // A sparse file that ends in a hole: the archive says where it ends.
    if (member.size && !empty && piece.offset == *member.size && end < *member.size) {
        _behind.run([this, size = *member.size] { _current->extend_to(size); });
        end = *member.size;
    }
    // libarchive may end a cut-short member quietly: the count tells.
    if (member.size && end < *member.size) {
        _fail_after_queued(take_back, std::make_exception_ptr(ExtractionError(cannot_extract(
                                          member.name, "the archive is cut short (" + std::to_string(end) + " of " +
                                                           std::to_string(*member.size) + " bytes are there)."))));
    }
    _behind.run([this, seconds = member.modified_seconds, nanoseconds = member.modified_nanoseconds] {
        if (seconds) _current->set_modified_time(*seconds, nanoseconds);
        _current->commit();
        _current.reset();
    });
}

void MemberWriter::finish() {
    _behind.finish();
    _folder_times.restore();
}

}  // namespace ok
