#include "api/memory_reuse.h"

#include <cstdlib>  // (which tells whether the C library is glibc)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ok {

void keep_freed_memory_for_reuse() {
#if defined(__GLIBC__)
    // Blocks below MAP_FROM come from the heap, not a mapping of their
    // own; the heap gives memory back once KEEP_AT_MOST lies unused at its
    // end. (Our peak in use is some tens of MiB, so little is kept.)
    constexpr int MAP_FROM = 32 << 20;
    constexpr int KEEP_AT_MOST = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, MAP_FROM);
    mallopt(M_TRIM_THRESHOLD, KEEP_AT_MOST);
#endif
    // (Windows' heap keeps freed blocks for reuse itself.)
}

}  // namespace ok
