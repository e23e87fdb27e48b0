/*
 * Presents one or more files, or pieces of files and of memory, as a single run of bytes that can
 * be read at any offset. The constructors fill _parts in order, each part starting where the
 * previous one ended, and _size is the running total. Reads go through read_at, which splits a
 * request at part borders and hands each share to _read_part. After construction nothing here
 * changes the object until it is destroyed, and reads carry their own offsets, so they share no
 * position.
 */
#include "input/random_access_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/words.h"

namespace ok {

RandomAccessFile::RandomAccessFile(const std::filesystem::path& path) { _open(path); }

RandomAccessFile::RandomAccessFile(const std::vector<std::filesystem::path>& parts) {
    try {
        for (const std::filesystem::path& part : parts) _open(part);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the descriptors
        // opened so far are closed here.
        _close_all();
        throw;
    }
}

RandomAccessFile::RandomAccessFile(const std::vector<Piece>& pieces) {
    try {
        for (const Piece& piece : pieces) {
            Part part;
            part.path = piece.path;
            // Taken before _size grows, so the parts lie end to end: pieces of 100 and 50 bytes
            // start at 0 and 100, and _size ends at 150.
            part.start = _size;
            part.from = piece.from;
            if (piece.path.empty()) {
                part.bytes = piece.bytes;
                part.size = piece.bytes.size();
            } else {
                // Several pieces may come from one file; they then share a descriptor and differ
                // only in `from` and `size`.
                part.descriptor = _descriptor_of(piece.path);
                part.size = piece.size;
            }
            _size += part.size;
            _parts.push_back(std::move(part));
        }
    } catch (...) {
        _close_all();
        throw;
    }
}

void RandomAccessFile::_open(const std::filesystem::path& path) {
    Part part;
    part.path = path;
    part.descriptor = _descriptor_of(path);
    std::error_code error;
    part.start = _size;
    part.size = std::filesystem::file_size(path, error);
    if (error) part.size = 0;
    _size += part.size;
    _parts.push_back(part);
}

int RandomAccessFile::_descriptor_of(const std::filesystem::path& path) {
    for (const Part& part : _parts)
        if (part.descriptor >= 0 && part.path == path) return part.descriptor;
#ifdef _WIN32
    // Binary mode keeps Windows from translating line ends.
    const int descriptor = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
#else
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    if (descriptor < 0) {
        const std::string why = errno == EACCES || errno == EPERM
                                    ? OK_WORDS("Extraction", "you are not allowed to read it.")
                                : errno == ENOENT
                                    ? OK_WORDS("Extraction", "it is not there.")
                                    : OK_WORDS("Extraction", "the system refused to open it.");
        throw ExtractionError(fill_in(OK_WORDS("Extraction", "Cannot open the archive %1: %2"),
                                      shown_name(utf8_from_path(path.filename())), why));
    }
    _descriptors.push_back(descriptor);
    return descriptor;
}

RandomAccessFile::~RandomAccessFile() { _close_all(); }

// Goes by _descriptors, not _parts: parts of the same file hold the same number, which must be
// closed once only.
void RandomAccessFile::_close_all() {
    for (const int descriptor : _descriptors) {
#ifdef _WIN32
        _close(descriptor);
#else
        ::close(descriptor);
#endif
    }
    _descriptors.clear();
    _parts.clear();
}

std::vector<std::filesystem::path> RandomAccessFile::paths() const {
    std::vector<std::filesystem::path> paths;
    for (const Part& part : _parts)
        if (!part.path.empty() && std::find(paths.begin(), paths.end(), part.path) == paths.end())
            paths.push_back(part.path);
    return paths;
}

std::vector<std::uint64_t> RandomAccessFile::part_starts() const {
    std::vector<std::uint64_t> starts;
    for (const Part& part : _parts) starts.push_back(part.start);
    return starts;
}

bool RandomAccessFile::read_at(std::uint64_t offset, void* buffer, std::size_t size) const {
    // Written as a subtraction because offset + size could wrap round; the first test keeps _size
    // - offset from doing so.
    if (offset > _size || size > _size - offset) return false;
    char* into = static_cast<char*>(buffer);
    for (const Part& part : _parts) {
        if (size == 0) break;
        // Passes over parts that end at or before the offset, empty ones included. Parts are in
        // ascending order, so the first one kept contains the offset and the subtraction below
        // cannot go negative. With parts of 100 and 50 bytes, 20 bytes at 90 become 10 at 90 in
        // the first, then 10 at 0 in the second.
        if (offset >= part.start + part.size) continue;
        const std::uint64_t within = offset - part.start;
        const std::size_t here =
            static_cast<std::size_t>(std::min<std::uint64_t>(size, part.size - within));
        if (!_read_part(part, within, into, here)) return false;
        into += here;
        offset += here;
        size -= here;
    }
    return size == 0;
}

std::size_t RandomAccessFile::read_some_at(std::uint64_t offset, void* buffer,
                                           std::size_t size) const {
    if (offset >= _size) return 0;
    const std::size_t here =
        static_cast<std::size_t>(std::min<std::uint64_t>(size, _size - offset));
    // The request was already cut to fit _size, so a false here means a file holds fewer bytes
    // than were counted for it.
    if (!read_at(offset, buffer, here))
        throw ExtractionError(
            OK_WORDS("Extraction", "Cannot read the archive: it changed while it was read."));
    return here;
}

RandomAccessFile::Span RandomAccessFile::span_at(std::uint64_t offset) const {
    for (const Part& part : _parts)
        if (offset >= part.start && offset < part.start + part.size && part.descriptor >= 0)
            return {part.descriptor, part.from + offset - part.start,
                    part.start + part.size - offset};
    // Also reached for an offset inside a part held in memory, which has no descriptor; a `size`
    // of 0 therefore does not by itself mean the end.
    return {};
}

bool RandomAccessFile::_read_part(const Part& part, std::uint64_t offset, char* into,
                                  std::size_t size) const {
    if (part.descriptor < 0) {
        std::copy_n(part.bytes.data() + offset, size, into);
        return true;
    }
    // From an offset within the part to one within its file: a piece taken from 1000 on has its
    // byte 20 at 1020.
    offset += part.from;
    while (size > 0) {
#ifdef _WIN32
        HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(part.descriptor));
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(offset);
        where.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD got = 0;
        // ReadFile counts in 32 bits, so a larger request is capped at 1 GiB a turn and the loop
        // fetches the rest.
        const DWORD want = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        if (!ReadFile(handle, into, want, &got, &where))
            throw ExtractionError(OK_WORDS("Extraction", "Cannot read the archive."));
#else
        const ssize_t got = ::pread(part.descriptor, into, size, static_cast<off_t>(offset));
        if (got < 0) {
            // A signal arrived before anything was read; the same read is simply tried again.
            if (errno == EINTR) continue;
            throw ExtractionError(
                errno == EIO
                    ? OK_WORDS("Extraction", "Cannot read the archive: the disk reported a fault.")
                    : OK_WORDS("Extraction", "Cannot read the archive."));
        }
#endif
        if (got == 0) return false;
        into += got;
        offset += static_cast<std::uint64_t>(got);
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace ok
