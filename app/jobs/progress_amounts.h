#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <deque>

namespace ok {

// What a long extraction tells beside its bar: bytes done of the total,
// and from its first second on, the speed and the time left ("120 MiB of
// 1.5 GiB · 45 MiB/s · 31 s left"). The speed is that of the last few
// seconds, so a slow start or a pause does not weigh on it for ever.
class ProgressAmounts {
  public:
    using Clock = std::chrono::steady_clock;

    // The text for `done` of `total` bytes at `now`; "" when the total is
    // not known. Called in time order.
    QString text(std::uint64_t done, std::uint64_t total, Clock::time_point now);

  private:
    struct Sample {
        Clock::time_point at;
        std::uint64_t done;
    };
    std::deque<Sample> _samples;  // the last few seconds', oldest first
    Clock::time_point _start{};
    std::uint64_t _total = 0;
    bool _started = false;
};

// A duration left as a user reads it: "8 s", "2 min 5 s", "1 h 3 min".
QString time_left_text(std::chrono::seconds left);

}  // namespace ok
