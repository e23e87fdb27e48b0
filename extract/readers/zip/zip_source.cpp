// ZIP: our own central directory reader first. Plain archives (nearly all)
// take our fast path, the members inflated ahead on threads of their own;
// the rest go to libarchive, with the names as we decode them and the
// directory where we found it.

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "codecs/deflate64.h"
#include "codecs/piece_inflater.h"
#include "common/extraction_error.h"
#include "common/member_pick.h"
#include "common/passwords.h"
#include "common/utf8_path.h"
#include "common/words.h"
#include "formats/formats.h"
#include "formats/part_names.h"
#include "input/random_access_file.h"
#include "input/split_sets.h"
#include "readers/libarchive/libarchive_source.h"
#include "readers/source_registry.h"
#include "readers/zip/inflate_ahead.h"
#include "readers/zip/zip_directory.h"
#include "readers/zip/zip_directory_amendments.h"
#include "readers/zip/zip_encryption.h"

namespace ok {
namespace {

// The fast path: members as the directory lists them, their data from
// InflateAhead (when the pass wants data). Whole members come checked;
// members in pieces are checked here, size and CRC-32, when their last
// piece has been read. Encrypted members are decrypted with the passwords
// that worked so far; at one none of them fits, the user is asked, and the
// decoding starts again from there.
class PlainZipSource final : public MemberSource {
  public:
    PlainZipSource(std::shared_ptr<const RandomAccessFile> file, ZipDirectory directory,
                   Reading reading, const ArchiveInput& input)
        : _file(std::move(file)),
          _directory(std::move(directory)),
          _stop(input.stop),
          _passwords(input.passwords),
          _archive(input.path),
          _names_only(reading == Reading::names),
          _total(_directory.members.size()) {
        for (const ZipMember& zip : _directory.members) _data_total += zip.size;
    }

    void write_ahead_into(std::shared_ptr<FilesAhead> files) override {
        _files_ahead = std::move(files);
    }

    bool next(Member& member) override {
        // (Started here, once the sink has said where members may go ahead.)
        if (!_names_only && !_ahead && _next == 0 && _current == nullptr) _start_ahead(0);
        // The decoding ahead ended at a member that failed: it starts
        // again at the next one, each member standing alone.
        if (std::exchange(_restart_ahead, false)) {
            if (_next < _total) _start_ahead(_next);
        } else {
            _finish_current();
        }
        if (_current != nullptr) _data_done += _current->size;
        if (_next >= _total) return false;
        if (_names_only) {
            // Listed once: what the pass made of it is all it needs.
            _listed = std::move(_directory.members.front());
            _directory.members.pop_front();
            _current = &_listed;
            ++_next;
        } else {
            _current = &_directory.members[_next++];
        }
        _state = State{};
        const ZipMember& zip = *_current;
        member = Member{};
        member.kind = zip.folder    ? Member::Kind::folder
                      : zip.symlink ? Member::Kind::symlink
                                    : Member::Kind::file;
        member.name = zip.name;
        member.size = zip.size;
        member.packed_size = zip.compressed_size;
        member.permissions = zip.permissions;
        member.modified_seconds = zip.modified_seconds;
        member.modified_nanoseconds = zip.modified_nanoseconds;
        member.encrypted = zip.cipher != ZipCipher::none;
        // A link's target is its data (short: see MOST_LINK_TARGET), read
        // even by a pass that wants no data.
        if (zip.symlink && _ahead) {
            Piece piece;
            while (read(piece)) member.link_target.append(piece.data, piece.size);
        } else if (zip.symlink) {
            member.link_target = _read_link_target(zip);
        }
        return true;
    }

    bool read(Piece& piece) override {
        try {
            return _read(piece);
        } catch (const ExtractionError&) {
            _restart_ahead = _ahead.has_value();
            throw;
        }
    }

    bool goes_on_after_failure() const override { return true; }

    // (In the data's bytes, which the directory tells ahead.)
    ReadProgress progress() const override {
        return {std::min(_data_done + _state.written, _data_total), _data_total};
    }

    bool decodes_on_the_calling_thread() const override { return false; }
    std::vector<std::filesystem::path> files() const override { return _file->paths(); }

    bool decrypts() const override { return _passwords != nullptr; }

    bool retry_member() override {
        if (!_ahead || _current == nullptr || _current->cipher == ZipCipher::none) return false;
        // The password the member was decrypted with, which let it through
        // its check, is not tried again.
        const std::vector<unsigned char> header = _encryption_header();
        for (const Secret& password : _passwords->known()) {
            if (open_zip_decryption(*_current, header.data(),
                                    zip_password_forms(password, _directory))) {
                _passwords->failed(password);
                break;
            }
        }
        _ask_for_password(true);
        _state = State{};
        _restart_ahead = false;
        _start_ahead(_next - 1);
        return true;
    }

  private:
    bool _read(Piece& piece) {
        piece = Piece{};
        if (!_ahead || _current == nullptr || _state.ended) {
            piece.offset = _state.written;
            return false;
        }
        if (_state.last_taken) {
            _state.ended = true;
            piece.offset = _state.written;
            if (!_state.whole) {
                if (_state.written != _current->size)
                    throw cut_short(_current->name, _state.written, _current->size);
                if (_state.crc != _current->crc32 && !_current->aes_without_crc) {
                    if (_current->cipher == ZipCipher::traditional)
                        throw member_error(_current->name, wrong_password_or_damaged(),
                                           ExtractionError::Kind::wrong_password);
                    throw member_error(_current->name, damaged_data());
                }
            }
            return false;
        }
        _held = _take();
        _state.last_taken = _held.last;
        _state.whole = _held.whole;
        piece.offset = _state.written;
        if (_held.ahead) {
            // (Always the member's first piece.)
            _state.crc = _held.ahead_crc;
            piece.ahead = _held.ahead.get();
            piece.size = static_cast<std::size_t>(_held.ahead_size);
            _state.written += _held.ahead_size;
            return true;
        }
        if (!_held.whole)
            _state.crc = libdeflate_crc32(_state.crc, _held.data.data(), _held.data.size());
        piece.data = _held.data.data();
        piece.size = _held.data.size();
        piece.owned = &_held.data;
        _state.written += piece.size;
        return true;
    }

    struct State {
        bool last_taken = false;  // the member's last piece has been handed out
        bool ended = false;
        bool whole = true;
        std::uint32_t crc = 0;
        std::uint64_t written = 0;
    };

    std::string _read_link_target(const ZipMember& zip) const {
        const std::uint64_t start = zip_data_offset(*_file, zip);
        std::string packed(static_cast<std::size_t>(zip.compressed_size), '\0');
        if (!_file->read_at(start, packed.data(), packed.size()))
            throw member_error(zip.name, OK_WORDS("Extraction", "the archive is cut short."));
        if (zip.method == 0) return packed;
        std::string target(static_cast<std::size_t>(zip.size), '\0');
        bool inflated = false;
        if (zip.method == InflateAhead::DEFLATE64) {
            std::size_t taken = 0;
            std::string out;
            inflated = inflate_deflate64(
                [&](unsigned char* buffer, std::size_t size) {
                    const std::size_t now = std::min(size, packed.size() - taken);
                    std::memcpy(buffer, packed.data() + taken, now);
                    taken += now;
                    return now;
                },
                [&](const unsigned char* data, std::size_t size) {
                    out.append(reinterpret_cast<const char*>(data), size);
                    return out.size() <= target.size();
                });
            inflated = inflated && out.size() == target.size();
            target = out;
        } else {
            inflated = inflate_whole(reinterpret_cast<const unsigned char*>(packed.data()),
                                     packed.size(), target.data(), target.size());
        }
        if (!inflated)
            throw member_error(zip.name, OK_WORDS("Extraction", "the compressed data is damaged."));
        return target;
    }

    // What the current member has left in InflateAhead is taken, unread:
    // the pieces come in order.
    void _finish_current() {
        if (!_ahead || _current == nullptr) return;
        while (!_state.last_taken) {
            _held = _take();
            _state.last_taken = _held.last;
        }
    }

    // Decoding from member `first` on, with every form of every password
    // that worked so far.
    void _start_ahead(std::size_t first) {
        _ahead.reset();
        std::vector<Secret> forms;
        if (_passwords != nullptr)
            for (const Secret& password : _passwords->known())
                for (Secret& form : zip_password_forms(password, _directory))
                    forms.push_back(std::move(form));
        _ahead.emplace(*_file, _directory.members, _stop, first, std::move(forms),
                       _files_ahead.get());
    }

    // The next piece, in place of the one held, whose buffer goes back for
    // the pieces to come.
    InflateAhead::Piece _take() {
        _ahead->give_back(std::move(_held.data));
        for (;;) {
            try {
                return _ahead->take();
            } catch (const InflateAhead::Locked&) {
                _ask_for_password(false);
                _start_ahead(_next - 1);
            }
        }
    }

    std::vector<unsigned char> _encryption_header() const {
        std::vector<unsigned char> header(zip_encryption_header_size(*_current));
        if (!_file->read_at(zip_data_offset(*_file, *_current), header.data(), header.size()))
            throw member_error(_current->name, OK_WORDS("Extraction", "the archive is cut short."));
        return header;
    }

    // Asks until a password passes the current member's check; throws when
    // the user gives none.
    void _ask_for_password(bool wrong_before) {
        if (_passwords == nullptr) throw password_not_given();
        const std::vector<unsigned char> header = _encryption_header();
        PasswordRequest request{_archive, wrong_before, wrong_before};
        for (;;) {
            std::optional<Secret> given = _passwords->ask(request);
            if (!given) throw password_not_given();
            if (open_zip_decryption(*_current, header.data(),
                                    zip_password_forms(*given, _directory))) {
                _passwords->worked(*given);
                return;
            }
            request.wrong = true;
            request.maybe_damaged = false;
        }
    }

    std::shared_ptr<const RandomAccessFile> _file;
    ZipDirectory _directory;
    std::stop_token _stop;
    Passwords* _passwords;
    std::filesystem::path _archive;
    std::shared_ptr<FilesAhead> _files_ahead;  // (outlives the decoding ahead)
    std::optional<InflateAhead> _ahead;
    bool _names_only;
    std::size_t _total;  // members in the directory
    std::size_t _next = 0;
    std::uint64_t _data_total = 0;  // every member's size
    std::uint64_t _data_done = 0;   // the sizes of the members before the current one
    bool _restart_ahead = false;    // the decoding ahead ended at a member that failed
    ZipMember _listed;              // the member in hand, when listing
    const ZipMember* _current = nullptr;
    State _state;
    InflateAhead::Piece _held;
};

// The files a ZIP is read from: a set split in plain pieces, an Info-ZIP
// set (name.z01 … name.zip) found from any of its parts, or the file alone.
std::vector<std::filesystem::path> zip_parts(const ArchiveInput& input, bool& info_zip) {
    info_zip = false;
    if (input.parts.size() > 1 || !plain_part_suffix(input.part_suffix).empty()) return input.parts;
    // (A ZIP under another name, a self-extractor's or a package's, is no
    // Info-ZIP set: those are named .z01 … .zip.)
    const std::string name = utf8_from_path(input.path.filename());
    const std::optional<FormatMatch> named = format_of(name);
    if (!(named && named->extension == ".zip") && !is_info_zip_part_suffix(input.part_suffix))
        return {input.path};
    std::vector<std::filesystem::path> parts = info_zip_split_parts(input.path);
    info_zip = parts.size() > 1 || is_info_zip_part_suffix(input.part_suffix);
    return parts;
}

std::unique_ptr<MemberSource> open_zip(const ArchiveInput& input, Reading reading) {
    bool info_zip = false;
    const auto file = std::make_shared<RandomAccessFile>(zip_parts(input, info_zip));
    const std::vector<std::uint64_t> disk_starts =
        info_zip ? file->part_starts() : std::vector<std::uint64_t>{};
    std::optional<ZipDirectory> directory = read_zip_directory(*file, disk_starts);
    LibarchiveSource::Opening opening;
    opening.passwords = input.passwords;
    opening.archive = input.path;
    // libarchive finds members through the directory's offsets, which in a
    // split archive count from each part: there, and where the directory
    // found is not this archive's, it reads the local headers one after the
    // other instead.
    opening.formats =
        info_zip || (directory && directory->read_from_the_start) ? "zip_streamable" : "zip";
    if (directory && !directory->read_from_the_start) {
        if (input.pick != nullptr) {
            // Only the picked members are inflated ahead.
            std::erase_if(directory->members, [&](const ZipMember& member) {
                return !input.pick->covers(member.name);
            });
        }
        if (directory->plain())
            return std::make_unique<PlainZipSource>(file, std::move(*directory), reading, input);
        opening.patch = directory->size_mend;
        opening.amendments = zip_directory_amendments(*directory);
    }
    return std::make_unique<LibarchiveSource>(file, opening);
}

const SourceRegistration ZIP{"zip", &open_zip};

}  // namespace
}  // namespace ok
