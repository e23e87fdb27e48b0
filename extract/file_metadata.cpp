/*
 * Carries an entry's stored time and permissions over to its extracted file; a time that cannot be
 * set is skipped silently.
 */
#include "file_metadata.h"

#include <chrono>

namespace ok {

void restore_modified_time(const std::filesystem::path& path, std::int64_t seconds, std::uint32_t nanoseconds) {
    const auto since_epoch = std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds);
    const auto when = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(since_epoch));
    std::error_code ignored;
    std::filesystem::last_write_time(
        path, std::chrono::time_point_cast<std::filesystem::file_time_type::duration>(when), ignored);
}

unsigned extracted_file_permissions(unsigned stored) {
    // 0 becomes 0666, 0444 becomes 0644, and 04755 loses its set-user-ID bit.
    const unsigned bits = stored & 0777u;
    return (bits == 0 ? 0666u : bits) | 0600u;
}

}  // namespace ok
