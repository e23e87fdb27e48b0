/*
 * Asks about the path itself, not what it points to; a path that does not exist or cannot be read
 * counts as no link.
 */
#include "writing/link_status.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ok {

bool is_link(const std::filesystem::path& path) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    std::error_code ignored;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored));
#endif
}

}  // namespace ok
