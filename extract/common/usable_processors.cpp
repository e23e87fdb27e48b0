/*
 * Works out how many processors this process may use, as the smaller of its affinity mask's count
 * and, on Linux, its cgroup's time quota. Each helper returns 0 for "not known" or "no limit",
 * which usable_processors() must sort out before taking the minimum.
 */
#include "common/usable_processors.h"

#include <algorithm>
#include <thread>

#ifdef _WIN32
#include <windows.h>

#include <bit>
#else
#include <sched.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace ok {
namespace {

#ifdef _WIN32

std::size_t allowed_by_affinity() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    // For a process spread over several processor groups Windows succeeds with a zero mask, so
    // that counts as not known.
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0 || process == 0)
        return 0;
    return static_cast<std::size_t>(std::popcount(static_cast<unsigned long long>(process)));
}

std::size_t allowed_by_quota() { return 0; }

#else

std::size_t allowed_by_affinity() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    return static_cast<std::size_t>(CPU_COUNT(&set));
}

// The processors' worth of time the tightest cgroup v2 quota on the way
// from this process's group to the root grants ("max" grants all); 0 for
// no quota.
std::size_t allowed_by_quota() {
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    std::string group;
    // The cgroup v2 line starts with "0::", so "0::/a/b" gives "/a/b"; without such a line no
    // quota is looked for.
    while (std::getline(groups, line))
        if (line.rfind("0::", 0) == 0) group = line.substr(3);
    if (group.empty()) return 0;
    std::size_t tightest = 0;
    for (;;) {
        std::ifstream limit("/sys/fs/cgroup" + group + "/cpu.max");
        std::string quota;
        double period = 0;
        if (limit >> quota >> period && quota != "max" && period > 0) {
            // Part of a processor counts as a whole one: 150000 over a period of 100000 is 1.5,
            // giving 2.
            const double processors = std::ceil(std::strtod(quota.c_str(), nullptr) / period);
            const auto granted = static_cast<std::size_t>(std::max(1.0, processors));
            tightest = tightest == 0 ? granted : std::min(tightest, granted);
        }
        // The root is read before the loop ends: "/a/b" goes to "/a", then to "/".
        if (group.empty() || group == "/") break;
        const std::size_t slash = group.rfind('/');
        group =
            slash == std::string::npos || slash == 0 ? std::string("/") : group.substr(0, slash);
    }
    return tightest;
}

#endif

}  // namespace

std::size_t usable_processors() {
    std::size_t count = allowed_by_affinity();
    if (count == 0) count = std::thread::hardware_concurrency();
    if (const std::size_t quota = allowed_by_quota(); quota != 0) count = std::min(count, quota);
    // hardware_concurrency() may return 0 when it cannot tell, so the result is held to at least
    // 1.
    return std::max<std::size_t>(count, 1);
}

}  // namespace ok
