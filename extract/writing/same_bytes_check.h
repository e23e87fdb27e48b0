#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace ok {

class OutputFile;

// Compares a member's data, as it comes, with the file that stands in its
// place and has its size: a file that already holds exactly the member's
// bytes is no conflict. Nothing is written while the bytes agree; once
// they differ, what agreed so far can be copied from the file into the
// member's own.
class SameBytesCheck {
  public:
    // False when the file cannot be read (it then counts as different).
    bool open(const std::filesystem::path& file);
    // Whether `size` bytes at `offset` of the member are the file's, in
    // order from its start (data out of order counts as different).
    bool matches(std::uint64_t offset, const char* data, std::size_t size);
    // How many bytes from the start agreed.
    std::uint64_t agreed() const { return _agreed; }
    // Writes the bytes that agreed into `into`, read again from the file.
    void copy_agreed_into(OutputFile& into);
    // Lets go of the file (Windows replaces no file held open).
    void close() { _file.close(); }

  private:
    std::ifstream _file;
    std::uint64_t _agreed = 0;
};

}  // namespace ok
