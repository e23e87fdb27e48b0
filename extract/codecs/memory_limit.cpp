/*
 * Works out how much memory a decoder may use and words the refusal when data needs more. The
 * limit is read afresh on each call from the system's figures, unless a ScopedDecoderMemoryLimit
 * has put its own number into the shared atomic.
 */
#include "codecs/memory_limit.h"

#include <algorithm>
#include <atomic>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "common/extraction_error.h"
#include "common/words.h"

namespace ok {
namespace {

constexpr std::uint64_t MOST = 4ull << 30;

std::atomic<std::uint64_t> stand_in{0};  // 0: the machine's own

std::uint64_t physical_memory() {
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    // 0 means unknown, and decoder_memory_limit then leaves this bound out.
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    return pages > 0 && page_size > 0
               ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(page_size)
               : 0;
#endif
}

std::uint64_t address_space() {
#ifndef _WIN32
    struct rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return limit.rlim_cur;
#endif
    return UINT64_MAX;
}

}  // namespace

std::uint64_t decoder_memory_limit() {
    if (const std::uint64_t bytes = stand_in.load()) return bytes;
    std::uint64_t limit = MOST;
    // The smallest bound wins: 6 GiB of memory gives 3 GiB, 16 GiB gives the 4 GiB cap, and a 2
    // GiB address space brings either down to 1 GiB.
    if (const std::uint64_t physical = physical_memory()) limit = std::min(limit, physical / 2);
    return std::min(limit, address_space() / 2);
}

std::string needs_too_much_memory(std::uint64_t needed, std::uint64_t limit) {
    //: %1 and %2 are sizes.
    return fill_in(OK_WORDS("Extraction",
                            "The archive needs %1 of memory to be decompressed, "
                            "more than the %2 this computer allows for it."),
                   shown_size(needed), shown_size(limit));
}

// The earlier value is kept, so nested limits restore properly when they end in reverse order.
ScopedDecoderMemoryLimit::ScopedDecoderMemoryLimit(std::uint64_t bytes)
    : _previous(stand_in.exchange(bytes)) {}

ScopedDecoderMemoryLimit::~ScopedDecoderMemoryLimit() { stand_in.store(_previous); }

}  // namespace ok
