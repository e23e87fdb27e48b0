/*
 * Assembles an archive in memory as one growing byte string: the constructor writes the magic and
 * the count, and chained calls append behind it.
 */
#pragma once

#include <cstdint>
#include <string>

namespace ok::testing {

// Builds SZIP bytes by hand, lies included: the count and the sizes are
// written as given, whatever follows them.
class SzipBuilder {
  public:
    explicit SzipBuilder(std::uint32_t announced_count) {
        _bytes = "SZIP";
        u32(announced_count);
    }
    SzipBuilder& entry(const std::string& name, const std::string& data) {
        return entry_with_size(name, data.size(), data);
    }
    // Only the data's size can be made to lie; the name's length is taken from the name.
    SzipBuilder& entry_with_size(const std::string& name, std::uint64_t claimed_size,
                                 const std::string& data) {
        u32(static_cast<std::uint32_t>(name.size()));
        _bytes += name;
        u64(claimed_size);
        _bytes += data;
        return *this;
    }
    SzipBuilder& raw(const std::string& bytes) {
        _bytes += bytes;
        return *this;
    }
    SzipBuilder& u32(std::uint32_t value) { return little_endian(value, 4); }
    SzipBuilder& u64(std::uint64_t value) { return little_endian(value, 8); }
    // A reference into the builder, so copy it if the builder is a temporary.
    const std::string& bytes() const { return _bytes; }

  private:
    SzipBuilder& little_endian(std::uint64_t value, int width) {
        // Lowest byte first, whatever the host's order: 400 in 4 bytes gives 90 01 00 00.
        for (int i = 0; i < width; ++i) _bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        return *this;
    }
    std::string _bytes;
};

}  // namespace ok::testing
