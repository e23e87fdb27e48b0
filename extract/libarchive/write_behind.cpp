/*
 * Passes closures from a caller's thread to one worker through a queue guarded by a single mutex.
 * run() appends at the back, while _work() takes from the front and runs a step with the lock
 * released, so more can be queued meanwhile. One condition variable signals both new work and
 * freed room, so changes wake every waiter.
 */
#include "libarchive/write_behind.h"

namespace ok {

WriteBehind::WriteBehind() : _thread([this] { _work(); }) {}

WriteBehind::~WriteBehind() {
    {
        const std::lock_guard<std::mutex> hold(_lock);
        _closing = true;
    }
    _changed.notify_all();
    _thread.join();
}

void WriteBehind::run(std::function<void()> step, std::size_t bytes) {
    std::unique_lock<std::mutex> hold(_lock);
    // Always one step may wait, so a large one cannot stall.
    _changed.wait(hold, [&] {
        // The bytes of a step being run still count: with 10 MiB held and a step waiting, 6 MiB
        // more goes in at once and 7 MiB waits.
        return _failure || _steps.empty() || (_queued_bytes + bytes <= BUDGET && _steps.size() < MOST_STEPS);
    });
    if (_failure) _throw_failure();
    _queued_bytes += bytes;
    _steps.push_back({std::move(step), bytes});
    hold.unlock();
    _changed.notify_all();
}

void WriteBehind::finish() {
    std::unique_lock<std::mutex> hold(_lock);
    // The last step leaves the queue before it runs, so an empty queue alone does not mean the
    // work is done.
    _changed.wait(hold, [&] { return _steps.empty() && !_busy; });
    if (_failure) _throw_failure();
}

void WriteBehind::_throw_failure() {
    if (_failure_thrown) return;
    _failure_thrown = true;
    std::rethrow_exception(_failure);
}

void WriteBehind::_work() {
    std::unique_lock<std::mutex> hold(_lock);
    for (;;) {
        _changed.wait(hold, [&] { return !_steps.empty() || _closing; });
        if (_steps.empty()) return;  // closing, and nothing left
        Step step = std::move(_steps.front());
        _steps.pop_front();
        const std::size_t bytes = step.bytes;
        const bool dropped = static_cast<bool>(_failure);
        _busy = !dropped;
        hold.unlock();
        std::exception_ptr failure;
        if (!dropped) {
            try {
                step.work();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        step = Step{};  // (its data goes before the budget is given back)
        hold.lock();
        _busy = false;
        _queued_bytes -= bytes;
        if (failure && !_failure) _failure = failure;
        hold.unlock();
        _changed.notify_all();
        hold.lock();
    }
}

}  // namespace ok
