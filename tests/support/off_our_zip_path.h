#pragma once

#include <string>

namespace ok::testing {

// Sets the "patched data" flag (bit 5) in every central header: our own ZIP
// path declines such archives, libarchive ignores the flag. So the same
// members can be read through libarchive's ZIP reader.
inline std::string off_our_zip_path(std::string zip) {
    const std::string central("PK\x01\x02", 4);
    for (std::size_t at = zip.find(central); at != std::string::npos;
         at = zip.find(central, at + 4))
        zip[at + 8] = static_cast<char>(zip[at + 8] | 0x20);
    return zip;
}

}  // namespace ok::testing
