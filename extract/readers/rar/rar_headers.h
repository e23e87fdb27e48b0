#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ok {

// What the headers of one RAR file (RAR4 or RAR5) say about a set of volumes.
struct RarVolumeHeaders {
    bool volume = false;  // the file is one volume of a set
    bool more_follow =
        false;  // its end record, or a file split after it, says another volume follows
    std::vector<std::string> names;  // of its file headers, as stored (RAR4: the plain form)
};

// How far to walk: to the main header (whether the file is a volume, no
// names), or to the end.
enum class RarHeaderWalk { main_only, whole };

// Walks the block headers of a RAR file without reading its data; nullopt
// when it is not a RAR file or its headers are encrypted or damaged.
std::optional<RarVolumeHeaders> read_rar_volume_headers(const std::filesystem::path& path,
                                                        RarHeaderWalk walk = RarHeaderWalk::whole);

}  // namespace ok
