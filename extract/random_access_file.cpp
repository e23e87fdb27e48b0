/*
 * Opens a file for reading and serves exact byte ranges from it, through pread or, on Windows,
 * ReadFile with an explicit offset. The size is taken once, at opening, and read_at checks each
 * range against it before reading. No read relies on a current file position or changes the
 * object.
 */
#include "random_access_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "extraction_error.h"
#include "utf8_path.h"

namespace ok {

RandomAccessFile::RandomAccessFile(const std::filesystem::path& path) {
#ifdef _WIN32
    _descriptor = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
#else
    _descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    if (_descriptor < 0) {
        throw ExtractionError("Cannot open the archive '" + utf8_from_path(path) +
                              "': " + std::generic_category().message(errno));
    }
    std::error_code error;
    _size = std::filesystem::file_size(path, error);
}

RandomAccessFile::~RandomAccessFile() {
#ifdef _WIN32
    _close(_descriptor);
#else
    ::close(_descriptor);
#endif
}

bool RandomAccessFile::read_at(std::uint64_t offset, void* buffer, std::size_t size) const {
    // Written as a subtraction because offset + size could wrap around. In a file of 100 bytes, 20
    // bytes at offset 90 fail, as 20 > 100 - 90.
    if (offset > _size || size > _size - offset) return false;
    char* into = static_cast<char*>(buffer);
    while (size > 0) {
#ifdef _WIN32
        HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_descriptor));
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(offset);
        where.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD got = 0;
        const DWORD want = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        if (!ReadFile(handle, into, want, &got, &where)) throw ExtractionError("Cannot read the archive.");
#else
        const ssize_t got = ::pread(_descriptor, into, size, static_cast<off_t>(offset));
        if (got < 0) {
            // A signal came before any byte was read; nothing has advanced, so the same request is
            // repeated.
            if (errno == EINTR) continue;
            throw ExtractionError("Cannot read the archive: " + std::generic_category().message(errno));
        }
#endif
        if (got == 0) return false;
        // A call may return fewer bytes than asked for, so the next one goes on where it stopped.
        into += got;
        offset += static_cast<std::uint64_t>(got);
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace ok
