#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace ok {

// Runs a reader's file system work on a thread of its own, in the order it
// was handed over, so that decoding (one core) and writing (the other)
// overlap. The first step that fails ends the work: the steps after it are
// dropped, and its failure is thrown back to the reader, at its next
// hand-over or at finish(). What is queued stays within BUDGET bytes.
class WriteBehind {
public:
    static constexpr std::size_t BUDGET = 16u << 20;
    static constexpr std::size_t MOST_STEPS = 4096;

    WriteBehind();
    // Runs what is still queued (what was read before a failure is written,
    // as it would have been without this thread), then ends the thread.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Queues `step`, which holds `bytes` of data, waiting while the budget
    // is spent. Throws the failure of an earlier step.
    void run(std::function<void()> step, std::size_t bytes = 0);

    // Waits until every step queued has run; throws the first failure.
    void finish();

private:
    struct Step {
        std::function<void()> work;
        std::size_t bytes = 0;
    };

    void _work();
    // Throws the failure once, to whoever asks first. Called locked.
    void _throw_failure();

    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<Step> _steps;
    std::size_t _queued_bytes = 0;
    bool _busy = false;     // a step is running
    bool _closing = false;  // the owner is going: run what is left, then end
    std::exception_ptr _failure;
    bool _failure_thrown = false;
    std::thread _thread;
};

}  // namespace ok
