#include "readers/zip/inflate_ahead.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "codecs/deflate64.h"
#include "codecs/piece_inflater.h"
#include "common/extraction_error.h"
#include "common/stoppable_wait.h"
#include "common/words.h"
#include "input/random_access_file.h"
#include "readers/zip/zip_encryption.h"

namespace ok {
namespace {

constexpr std::size_t READ_CHUNK = 1u << 20;
// Read with a whole member, beyond its data's size, for its local header.
constexpr std::uint64_t HEADER_ROOM = 1024;

[[noreturn]] void fail(const ZipMember& member, const std::string& why) {
    throw member_error(member.name, why);
}

std::unique_ptr<ZipDecryption> unlock(const ZipMember& member, const unsigned char* header,
                                      const std::vector<Secret>& passwords) {
    std::unique_ptr<ZipDecryption> decryption = open_zip_decryption(member, header, passwords);
    if (!decryption) throw InflateAhead::Locked();
    return decryption;
}

void check_authentic(const ZipMember& member, ZipDecryption& decryption,
                     const unsigned char* trailer) {
    if (!decryption.authentic(trailer))
        fail(member, OK_WORDS("Extraction",
                              "the data is damaged (its authentication code does not match)."));
}

// The traditional cipher's check passes one wrong password in 256: with
// it, a member's data fails as if damaged, and nobody can tell which.
template <typename Work>
auto telling_a_wrong_password(const ZipMember& member, Work&& work) {
    try {
        return work();
    } catch (const ExtractionError& failure) {
        if (member.cipher != ZipCipher::traditional ||
            failure.kind() == ExtractionError::Kind::cut_short)
            throw;
        throw member_error(member.name, wrong_password_or_damaged(),
                           ExtractionError::Kind::wrong_password);
    }
}

}  // namespace

// A member's packed data read in order from where it starts, decrypted when
// it is encrypted; the authentication code is checked as its last byte is
// read, before anything made of it is handed on. An encrypted member large
// enough to matter is read and decrypted on a thread of its own, a few
// chunks ahead: decryption costs about as much as inflating, and one large
// member would otherwise keep both on one core.
class InflateAhead::PackedReader {
  public:
    PackedReader(const RandomAccessFile& file, const ZipMember& member,
                 const std::vector<Secret>& passwords, std::stop_token stop)
        : _file(file), _member(member), _offset(zip_data_offset(file, member)) {
        const std::size_t header_size = zip_encryption_header_size(member);
        _left = member.compressed_size - header_size - zip_encryption_trailer_size(member);
        _untaken = _left;
        if (member.cipher == ZipCipher::none) return;
        unsigned char header[64];
        if (!_file.read_at(_offset, header, header_size))
            fail(member, OK_WORDS("Extraction", "the archive is cut short."));
        _decryption = unlock(member, header, passwords);
        _offset += header_size;
        if (_left > DECRYPT_AHEAD_FROM) {
            _ahead = std::make_unique<PipeThread<Chunk>>(
                PipeThread<Chunk>::Side::puts, DECRYPT_AHEAD_BUDGET,
                DECRYPT_AHEAD_BUDGET / READ_CHUNK, std::move(stop),
                [this](Pipe<Chunk>& pipe) { _decrypt_ahead(pipe); });
        }
    }

    // The next bytes, valid until the next call; empty at the end.
    std::span<const unsigned char> next() {
        if (_ahead) {
            std::optional<Chunk> chunk = _ahead->pipe().take();
            _chunk = chunk ? std::move(*chunk) : Chunk();
        } else {
            if (!_chunk.bytes) _chunk = Chunk::of(READ_CHUNK);
            _chunk.size = _read(_chunk.bytes.get(), READ_CHUNK);
        }
        _untaken -= _chunk.size;
        return {_chunk.bytes.get(), _chunk.size};
    }

    // Up to `size` of the next bytes; 0 at the end.
    std::size_t read(unsigned char* buffer, std::size_t size) {
        if (!_ahead) {
            const std::size_t now = _read(buffer, size);
            _untaken -= now;
            return now;
        }
        if (_used == _chunk.size) {
            next();
            _used = 0;
        }
        const std::size_t now = std::min(size, _chunk.size - _used);
        std::memcpy(buffer, _chunk.bytes.get() + _used, now);
        _used += now;
        return now;
    }

    bool at_end() const { return _untaken == 0; }

    // The rest of the data, which the decoder did not need, still passes
    // through the authentication code.
    void finish() {
        if (!_decryption || at_end()) return;
        while (!next().empty()) {
        }
    }

  private:
    // (Not a vector, which would clear every byte before it is read over.)
    struct Chunk {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t size = 0;
        static Chunk of(std::size_t room) {
            return {std::make_unique_for_overwrite<unsigned char[]>(room), 0};
        }
    };
    // Below this much, a thread costs more than it saves.
    static constexpr std::uint64_t DECRYPT_AHEAD_FROM = 2 * READ_CHUNK;
    static constexpr std::size_t DECRYPT_AHEAD_BUDGET = 4 * READ_CHUNK;

    std::size_t _read(unsigned char* buffer, std::size_t size) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(_left, size));
        if (want == 0) return 0;
        if (!_file.read_at(_offset, buffer, want))
            fail(_member, OK_WORDS("Extraction", "the archive is cut short."));
        _offset += want;
        _left -= want;
        if (_decryption) {
            _decryption->decrypt(buffer, want);
            if (_left == 0) _check_trailer();
        }
        return want;
    }

    void _decrypt_ahead(Pipe<Chunk>& pipe) {
        while (_left > 0) {
            Chunk chunk = Chunk::of(READ_CHUNK);
            chunk.size = _read(chunk.bytes.get(), READ_CHUNK);
            const std::size_t bytes = chunk.size;
            if (!pipe.put(std::move(chunk), bytes)) return;  // the reader has gone
        }
    }

    void _check_trailer() {
        const std::size_t size = zip_encryption_trailer_size(_member);
        unsigned char trailer[16] = {};
        if (size > 0 && !_file.read_at(_offset, trailer, size))
            fail(_member, OK_WORDS("Extraction", "the archive is cut short."));
        check_authentic(_member, *_decryption, trailer);
    }

    const RandomAccessFile& _file;
    const ZipMember& _member;
    std::uint64_t _offset;
    std::uint64_t _left = 0;     // not yet read from the file
    std::uint64_t _untaken = 0;  // not yet handed out
    std::unique_ptr<ZipDecryption> _decryption;
    Chunk _chunk;
    std::size_t _used = 0;  // of _chunk, by read()
    // Last, so that its thread ends first: it uses all of the above.
    std::unique_ptr<PipeThread<Chunk>> _ahead;
};

InflateAhead::InflateAhead(const RandomAccessFile& file, const ZipMembers& members,
                           std::stop_token stop, std::size_t first, std::vector<Secret> passwords,
                           FilesAhead* files_ahead)
    : _file(file),
      _members(members),
      _passwords(std::move(passwords)),
      _stop(stop),
      _files_ahead(files_ahead),
      _taking(first),
      _next_claim(first) {
    for (std::size_t i = 0; i < LANES; ++i) {
        _lanes[i] = std::make_unique<Lane>(Lane::Side::puts, BUDGET / LANES, MOST_PIECES / LANES,
                                           stop, [this, i](Pipe<Piece>& lane) { _run(lane, i); });
    }
}

// (Before the lanes go: one writing a member ahead hears it between pieces.)
InflateAhead::~InflateAhead() { _leaving = true; }

void InflateAhead::give_back(std::vector<char>&& data) { _spares.give(std::move(data)); }

InflateAhead::Piece InflateAhead::take() {
    const std::size_t taking = _taking.load();
    std::size_t lane = 0;
    {
        std::unique_lock<std::mutex> hold(_claims_lock);
        if (!wait_unless_stopped(_claimed, hold, _stop,
                                 [&] { return _next_claim > taking || _lanes_running == 0; }))
            throw ExtractionStopped();
        // (Lanes end before the last claim only after a failure, which the
        // lane holding the member before it throws.)
        if (_next_claim <= taking)
            throw ExtractionError(OK_WORDS("Extraction", "The archive is cut short."));
        lane = _lane_of.front();
    }
    std::optional<Piece> piece = _lanes[lane]->pipe().take();
    // (A lane ends early only after a failure, which take() throws.)
    if (!piece) throw ExtractionError(OK_WORDS("Extraction", "The archive is cut short."));
    if (piece->last) {
        const std::lock_guard<std::mutex> hold(_claims_lock);
        _lane_of.pop_front();
        _taking.store(taking + 1);
    }
    return std::move(*piece);
}

std::optional<std::size_t> InflateAhead::_claim(std::size_t lane_number) {
    std::size_t claimed = 0;
    {
        const std::lock_guard<std::mutex> hold(_claims_lock);
        if (_next_claim >= _members.size()) return std::nullopt;
        claimed = _next_claim++;
        _lane_of.push_back(static_cast<std::uint8_t>(lane_number));
    }
    _claimed.notify_all();
    return claimed;
}

void InflateAhead::_run(Pipe<Piece>& lane, std::size_t lane_number) {
    // However the lane ends, the writer waiting for a claim hears of it.
    struct Leaving {
        InflateAhead& ahead;
        ~Leaving() {
            {
                const std::lock_guard<std::mutex> hold(ahead._claims_lock);
                --ahead._lanes_running;
            }
            ahead._claimed.notify_all();
        }
    } leaving{*this};
    while (const std::optional<std::size_t> index = _claim(lane_number)) {
        const ZipMember& member = _members[*index];
        const bool going = telling_a_wrong_password(member, [&] {
            if (member.method == DEFLATE64 && !member.folder)
                return _inflate_deflate64(lane, member);
            if (member.size > WHOLE_LIMIT && !member.folder)
                return _inflate_in_pieces(lane, member, *index);
            Piece piece = _inflate_whole(member);
            const std::size_t bytes = piece.data.size();
            return lane.put(std::move(piece), bytes);
        });
        if (!going) return;  // the writer has gone
    }
}

InflateAhead::Piece InflateAhead::_inflate_whole(const ZipMember& member) {
    Piece piece;
    if (member.folder) return piece;
    // The local header and the data in one read: the header's name and
    // extra fields rarely pass HEADER_ROOM; when they do, the data is
    // read again from where it really starts.
    const std::uint64_t start = member.local_header_offset;
    if (start > _file.size() || member.compressed_size > _file.size() - start)
        fail(member, OK_WORDS("Extraction", "the archive is cut short."));
    const std::uint64_t room =
        std::min<std::uint64_t>(_file.size() - start - member.compressed_size, HEADER_ROOM);
    std::vector<char> read(static_cast<std::size_t>(room + member.compressed_size));
    const bool whole_read = _file.read_at(start, read.data(), read.size());
    const std::size_t header = zip_data_start(reinterpret_cast<const unsigned char*>(read.data()),
                                              whole_read ? read.size() : 0, member);
    char* packed = read.data() + header;
    if (header > room) {
        // Sizes come from the directory; the file must really hold the
        // bytes before any memory is given to them.
        if (header > _file.size() - start || member.compressed_size > _file.size() - start - header)
            fail(member, OK_WORDS("Extraction", "the archive is cut short."));
        read.assign(static_cast<std::size_t>(member.compressed_size), 0);
        if (!_file.read_at(start + header, read.data(), read.size()))
            fail(member, OK_WORDS("Extraction", "the archive is cut short."));
        packed = read.data();
    }
    std::size_t packed_size = static_cast<std::size_t>(member.compressed_size);
    if (member.cipher != ZipCipher::none) {
        auto* bytes = reinterpret_cast<unsigned char*>(packed);
        const std::size_t header_size = zip_encryption_header_size(member);
        packed_size -= header_size + zip_encryption_trailer_size(member);
        const std::unique_ptr<ZipDecryption> decryption = unlock(member, bytes, _passwords);
        decryption->decrypt(bytes + header_size, packed_size);
        check_authentic(member, *decryption, bytes + header_size + packed_size);
        packed += header_size;
    }
    if (member.method == 0) {
        piece.data = _spares.take(0);
        piece.data.assign(packed, packed + packed_size);
    } else {
        piece.data = _spares.take(static_cast<std::size_t>(member.size));
        if (!inflate_whole(reinterpret_cast<const unsigned char*>(packed), packed_size,
                           piece.data.data(), piece.data.size()))
            fail(member, OK_WORDS("Extraction", "the compressed data is damaged."));
    }
    if (!member.aes_without_crc &&
        libdeflate_crc32(0, piece.data.data(), piece.data.size()) != member.crc32)
        fail(member, damaged_data());
    return piece;
}

// Reads the member a chunk at a time and hands it on in pieces; the writer
// checks the total size and the CRC-32 as it writes. A large member before
// its turn goes into a file ahead until the turn comes.
bool InflateAhead::_inflate_in_pieces(Pipe<Piece>& lane, const ZipMember& member,
                                      std::size_t index) {
    std::unique_ptr<FileAhead> ahead;
    if (_files_ahead != nullptr && member.size >= WRITTEN_AHEAD_FROM && !member.symlink &&
        _taking.load() < index)
        ahead = _files_ahead->make(member.size, member.permissions);
    std::uint64_t ahead_size = 0;
    std::uint32_t ahead_crc = 0;
    // What went into the file is handed on as the first piece, and the
    // rest goes the usual way.
    const auto hand_ahead_on = [&](bool last) {
        Piece piece;
        piece.whole = false;
        piece.last = last;
        piece.ahead = std::move(ahead);
        piece.ahead_size = ahead_size;
        piece.ahead_crc = ahead_crc;
        return lane.put(std::move(piece), 0);
    };
    const auto give_piece = [&](std::vector<char>&& data, bool last) {
        if (ahead) {
            if (_taking.load() < index && ahead->write(data.data(), data.size())) {
                ahead_size += data.size();
                ahead_crc = libdeflate_crc32(ahead_crc, data.data(), data.size());
                _spares.give(std::move(data));
                if (last) return hand_ahead_on(true);
                return !_ending();  // (no pipe waits here to hear a stop)
            }
            if (ahead_size == 0) {
                ahead.reset();
            } else if (!hand_ahead_on(false)) {
                return false;
            }
        }
        Piece piece;
        piece.data = std::move(data);
        piece.whole = false;
        piece.last = last;
        const std::size_t bytes = piece.data.size();
        return lane.put(std::move(piece), bytes);
    };
    PackedReader reader(_file, member, _passwords, _stop);
    std::vector<char> out = _spares.take(PIECE);
    std::size_t filled = 0;
    std::uint64_t produced = 0;
    PieceInflater inflater;
    if (!inflater.ready()) fail(member, OK_WORDS("Extraction", "out of memory."));
    bool finished = false;
    while (!finished) {
        const std::span<const unsigned char> packed = reader.next();
        const std::size_t want = packed.size();
        if (member.method == 0) {
            out = _spares.take(0);
            out.assign(packed.begin(), packed.end());
            finished = reader.at_end();
            if (!give_piece(std::move(out), finished)) return false;
            continue;
        }
        inflater.give_input(packed.data(), want);
        bool output_full = false;  // more may be waiting inside the decoder
        do {
            const std::size_t input_before = inflater.input_left();
            std::size_t now = 0;
            const PieceInflater::Status status =
                inflater.inflate(out.data() + filled, out.size() - filled, now);
            output_full = filled + now == out.size();
            // (A decoder that neither reads nor writes would spin here forever.)
            const bool stuck = now == 0 && !output_full && inflater.input_left() > 0 &&
                               inflater.input_left() == input_before;
            if (status == PieceInflater::Status::damaged || stuck)
                fail(member, OK_WORDS("Extraction", "the compressed data is damaged."));
            filled += now;
            produced += now;
            if (produced > member.size)
                fail(member, OK_WORDS("Extraction", "it holds more data than its stated size."));
            finished = status == PieceInflater::Status::finished;
            if (finished) reader.finish();
            if (filled == out.size() || finished) {
                out.resize(filled);
                if (!give_piece(std::move(out), finished)) return false;
                out = _spares.take(PIECE);
                filled = 0;
            }
        } while (!finished && (inflater.input_left() > 0 || output_full));
        if (!finished && want == 0)
            throw member_error(member.name, ends_early(), ExtractionError::Kind::cut_short);
    }
    return true;
}

// Deflate64 members come in pieces from our own inflater, whatever their size.
bool InflateAhead::_inflate_deflate64(Pipe<Piece>& lane, const ZipMember& member) {
    PackedReader reader(_file, member, _passwords, _stop);
    std::uint64_t produced = 0;
    std::exception_ptr read_failure;
    bool writer_gone = false;
    std::vector<char> out;
    const auto hand_on = [&](bool last) {
        Piece piece;
        piece.data = std::move(out);
        piece.whole = false;
        piece.last = last;
        out = std::vector<char>();
        const std::size_t bytes = piece.data.size();
        return lane.put(std::move(piece), bytes);
    };
    const auto read = [&](unsigned char* buffer, std::size_t size) -> std::size_t {
        try {
            return reader.read(buffer, size);
        } catch (...) {
            read_failure = std::current_exception();
            return 0;
        }
    };
    const auto write = [&](const unsigned char* data, std::size_t size) {
        produced += size;
        if (produced > member.size) return false;
        for (std::size_t done = 0; done < size;) {
            const std::size_t take = std::min(size - done, PIECE - out.size());
            out.insert(out.end(), data + done, data + done + take);
            done += take;
            if (out.size() == PIECE && !hand_on(false)) {
                writer_gone = true;
                return false;
            }
        }
        return true;
    };
    if (inflate_deflate64(read, write)) {
        reader.finish();
        return hand_on(true);
    }
    if (writer_gone) return false;
    if (read_failure) std::rethrow_exception(read_failure);
    fail(member, produced > member.size
                     ? OK_WORDS("Extraction", "it holds more data than its stated size.")
                     : OK_WORDS("Extraction", "the compressed data is damaged."));
}

}  // namespace ok
