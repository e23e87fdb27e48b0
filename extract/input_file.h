#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace ok {

// An archive opened for binary reading, closed on every way out.
class InputFile {
public:
    // Throws ExtractionError with the platform's text when the file cannot be opened.
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads up to `size` bytes; fewer only at the end of the file.
    // Throws ExtractionError when the platform reports a read error.
    std::size_t read_some(void* buffer, std::size_t size);

    // True when all `size` bytes were there.
    bool read_exact(void* buffer, std::size_t size) { return read_some(buffer, size) == size; }

private:
    std::FILE* _file = nullptr;
};

}  // namespace ok
