#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace ok {

// Waits on `changed` until `ready()` holds (true) or a stop is requested
// (false), as std::condition_variable_any's wait with a stop token does, but
// without its stop callback: MinGW's libstdc++ 12 can lose the wake-up that
// ends such a callback's removal (its atomic waits have no futex under
// them), which left a thread waiting for ever with the lock held. A stop is
// seen within `looks` instead, and so is a `ready()` no one woke the
// waiter for.
inline constexpr std::chrono::milliseconds STOP_SEEN_WITHIN{20};

template <typename Ready>
bool wait_unless_stopped(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                         const std::stop_token& stop, Ready ready,
                         std::chrono::milliseconds looks = STOP_SEEN_WITHIN) {
    while (!ready()) {
        if (stop.stop_requested()) return false;
        changed.wait_for(lock, looks);
    }
    return true;
}

}  // namespace ok
