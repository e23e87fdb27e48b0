#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "input/random_access_file.h"

namespace ok {

// A compound file (the storage of a Windows Installer package, and of old
// Office documents): a file system of streams in sectors, chained by its
// allocation table. Only what lies in its root storage is read, which is
// where an installer package keeps everything.
class CompoundFile {
  public:
    struct Stream {
        std::u16string name;  // as stored, in UTF-16
        std::uint64_t size = 0;
        std::uint32_t start = 0;  // its first sector (or mini sector)
    };

    // Reads the header, the allocation tables and the root storage's
    // listing. Throws ExtractionError when the file is not a compound
    // file, or its tables do not hold together.
    explicit CompoundFile(const std::filesystem::path& path);

    // The root storage's class id, 16 bytes as stored.
    const std::string& root_class() const { return _root_class; }
    const std::vector<Stream>& streams() const { return _streams; }

    // The stream's bytes, read whole; throws ExtractionError past `most`
    // bytes or when its chain is broken.
    std::string bytes_of(const Stream& stream, std::uint64_t most) const;
    // The stream as a file of its own, its sectors read where they lie.
    std::shared_ptr<const RandomAccessFile> file_of(const Stream& stream) const;

  private:
    // The sectors of the chain starting at `start` in `table`, `count` of them.
    std::vector<std::uint32_t> _chain(const std::vector<std::uint32_t>& table, std::uint32_t start,
                                      std::uint64_t count) const;
    std::uint64_t _sector_at(std::uint32_t sector) const;
    std::string _read_chain(const std::vector<std::uint32_t>& sectors) const;

    std::filesystem::path _path;
    std::shared_ptr<RandomAccessFile> _file;
    unsigned _sector_shift = 9;
    std::uint64_t _sectors_in_file = 0;
    std::vector<std::uint32_t> _fat;
    std::vector<std::uint32_t> _mini_fat;
    std::string _mini_stream;  // the root's stream, holding the small streams
    std::uint32_t _mini_cutoff = 4096;
    std::string _root_class;
    std::vector<Stream> _streams;
};

}  // namespace ok
