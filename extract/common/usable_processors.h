#pragma once

#include <cstddef>

namespace ok {

// How many processors this process may run on at once: those its affinity
// allows, fewer where a control group's quota grants less time (a container,
// a CI runner), at least 1. std::thread::hardware_concurrency() counts the
// machine's, which a process held to two of them cannot use.
std::size_t usable_processors();

}  // namespace ok
