#pragma once

#include <cstdint>

namespace ok {

// Windows' times (a FILETIME; NTFS times in ZIP, RAR's): 100-nanosecond
// ticks since 1601-01-01 UTC.
constexpr std::int64_t SECONDS_FROM_1601_TO_1970 = 11644473600;
constexpr std::uint64_t TICKS_PER_SECOND = 10000000;

struct UnixTime {
    std::int64_t seconds = 0;  // since 1970-01-01 UTC
    std::uint32_t nanoseconds = 0;
};

constexpr UnixTime unix_time_of_ticks(std::uint64_t ticks) {
    return {static_cast<std::int64_t>(ticks / TICKS_PER_SECOND) - SECONDS_FROM_1601_TO_1970,
            static_cast<std::uint32_t>(ticks % TICKS_PER_SECOND) * 100};
}

}  // namespace ok
