#include "input_file.h"

#include <cerrno>
#include <system_error>

#include "destination_folder.h"
#include "extraction_error.h"
#include "utf8_path.h"

namespace ok {

InputFile::InputFile(const std::filesystem::path& path) {
#ifdef _WIN32
    _file = _wfopen(path.c_str(), L"rb");
#else
    _file = std::fopen(path.c_str(), "rb");
#endif
    if (_file == nullptr) {
        throw ExtractionError("Cannot open the archive '" + utf8_from_path(path) +
                              "': " + std::generic_category().message(errno));
    }
}

InputFile::~InputFile() { std::fclose(_file); }

std::uint64_t InputFile::copy_directly(OutputFile& out, std::uint64_t size) {
#ifdef _WIN32
    (void)out;
    (void)size;
    return 0;
#else
    const off_t start = ftello(_file);
    if (start < 0) return 0;
    const std::uint64_t moved = out.copy_from(fileno(_file), static_cast<std::uint64_t>(start), size);
    // Our buffered view of the file is stale now: move past what was copied.
    if (fseeko(_file, start + static_cast<off_t>(moved), SEEK_SET) != 0)
        throw ExtractionError("Cannot read the archive: " + std::generic_category().message(errno));
    return moved;
#endif
}

std::size_t InputFile::read_some(void* buffer, std::size_t size) {
    const std::size_t got = std::fread(buffer, 1, size, _file);
    if (got < size && std::ferror(_file)) {
        throw ExtractionError("Cannot read the archive: " +
                              std::generic_category().message(errno));
    }
    return got;
}

}  // namespace ok
