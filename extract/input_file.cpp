/*
 * Reads a list of files as one forward stream. _current names the part in use and only ever moves
 * on; read_some crosses from part to part, while copy_directly stays within the current one, so a
 * caller follows it with read_some for the rest.
 */
#include "input_file.h"

#include <cerrno>
#include <system_error>

#include "destination_folder.h"
#include "extraction_error.h"
#include "utf8_path.h"

namespace ok {

InputFile::InputFile(const std::vector<std::filesystem::path>& parts) : _read_ahead(READ_AHEAD) {
    for (const std::filesystem::path& path : parts) {
#ifdef _WIN32
        std::FILE* file = _wfopen(path.c_str(), L"rb");
#else
        std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
        if (file == nullptr) {
            // Saved first, since the fclose calls below may change errno.
            const int reason = errno;
            for (std::FILE* opened : _parts) std::fclose(opened);
            throw ExtractionError("Cannot open the archive '" + utf8_from_path(path) +
                                  "': " + std::generic_category().message(reason));
        }
        std::setvbuf(file, _read_ahead.data(), _IOFBF, _read_ahead.size());
        _parts.push_back(file);
    }
}

InputFile::~InputFile() {
    // The streams still use _read_ahead as their buffer; it outlives this loop because members are
    // destroyed after the destructor's body.
    for (std::FILE* file : _parts) std::fclose(file);
}

std::uint64_t InputFile::copy_directly(OutputFile& out, std::uint64_t size) {
#ifdef _WIN32
    (void)out;
    (void)size;
    return 0;
#else
    if (_current >= _parts.size()) return 0;
    std::FILE* file = _parts[_current];
    // ftello gives the position the caller has reached, not the descriptor's own, which is further
    // on by whatever is buffered.
    const off_t start = ftello(file);
    if (start < 0) return 0;
    // Within the part being read; read_some takes the rest.
    const std::uint64_t moved = out.copy_from(fileno(file), static_cast<std::uint64_t>(start), size);
    // Our buffered view of the file is stale now: move past what was copied.
    if (fseeko(file, start + static_cast<off_t>(moved), SEEK_SET) != 0)
        throw ExtractionError("Cannot read the archive: " + std::generic_category().message(errno));
    return moved;
#endif
}

std::size_t InputFile::read_some(void* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size && _current < _parts.size()) {
        std::FILE* file = _parts[_current];
        got += std::fread(static_cast<char*>(buffer) + got, 1, size - got, file);
        // A short fread is either an error or the part's end. With 4 bytes left and 10 wanted, the
        // next turn asks the next part for 6.
        if (got < size) {
            if (std::ferror(file))
                throw ExtractionError("Cannot read the archive: " + std::generic_category().message(errno));
            ++_current;  // this part is at its end
        }
    }
    return got;
}

}  // namespace ok
