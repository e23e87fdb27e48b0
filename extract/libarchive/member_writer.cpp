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
    const auto keep_what_it_got = [this] { _current.reset(); };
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
    _behind.run([this, name = member.name, permissions = extracted_file_permissions(member.permissions)] {
        _current.emplace(_destination.create_file(name, permissions));
    });
    if (_buffer.empty()) _buffer.resize(COPY_CHUNK);
    std::uint64_t written = 0;
    try {
        while (const std::size_t got = empty ? 0 : source.read(_buffer.data(), _buffer.size(), member)) {
            _behind.run([this, data = std::vector<char>(_buffer.data(), _buffer.data() + got)] {
                _current->write(data.data(), data.size());
            }, got);
            written += got;
            if (written_some) written_some();
            stop_if_asked(_stop);
        }
    } catch (const ExtractionStopped&) {
        _fail_after_queued([this] { _current->discard(); _current.reset(); }, std::current_exception());
    } catch (const ExtractionError&) {
        // (A stop reaches libarchive's readers as a failure to read.)
        if (_stop.stop_requested()) {
            _fail_after_queued([this] { _current->discard(); _current.reset(); },
                               std::make_exception_ptr(ExtractionStopped()));
        }
        _fail_after_queued(keep_what_it_got, std::current_exception());
    }
    // libarchive may end a cut-short member quietly: the count tells.
    if (member.size && written < *member.size) {
        _fail_after_queued(keep_what_it_got, std::make_exception_ptr(ExtractionError(cannot_extract(
                                                 member.name, "the archive is cut short (" + std::to_string(written) +
                                                                  " of " + std::to_string(*member.size) +
                                                                  " bytes are there)."))));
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
