#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "common/extraction_error.h"
#include "common/stoppable_wait.h"

namespace ok {

// When a pipe wakes its taking side. Waking a thread costs more than a small
// item's whole work, so the taker may be left to sleep until a batch waits
// (or the budget is spent, or an item is urgent, or the putting side ends):
// it looks by itself within `at_latest` in any case. The default wakes it
// for every item.
struct WakeBatch {
    std::size_t bytes = 0;
    std::size_t items = 1;
    std::chrono::milliseconds at_latest = STOP_SEEN_WITHIN;
};

// Items handed from one thread to another in order, within a budget of
// bytes and of items: a read-ahead (a thread of the pipe's own puts, the
// caller takes), a write-behind (the caller puts, the pipe's thread takes)
// and a library's thread handing over what it reads are all this. Either
// side may fail: its failure reaches the other side at its next call, once
// the items put before it are taken. A stop request ends the waiting on
// both sides. Each side is woken only when the other waits for it.
template <typename Item>
class Pipe {
  public:
    // At least one item may always wait, so a large one cannot stall.
    Pipe(std::size_t budget_bytes, std::size_t most_items, std::stop_token stop = {},
         WakeBatch batch = {})
        : _budget(budget_bytes), _most_items(most_items), _stop(std::move(stop)), _batch(batch) {}
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // Puts `item`, which holds `bytes`, waiting while the budget is spent;
    // an `urgent` one wakes the taker whatever the batch. False when the
    // taking side has gone (closed or failed: see take_failure()). Throws
    // ExtractionStopped when asked to stop.
    bool put(Item item, std::size_t bytes = 0, bool urgent = false) {
        std::unique_lock<std::mutex> hold(_lock);
        ++_putters_waiting;
        const bool room = wait_unless_stopped(_room, hold, _stop, [&] {
            return _taker_gone || _items.empty() ||
                   (_held + bytes <= _budget && _items.size() < _most_items);
        });
        --_putters_waiting;
        if (!room) throw ExtractionStopped();
        if (_taker_gone) return false;
        _held += bytes;
        _items.push_back({std::move(item), bytes});
        const bool wake = _takers_waiting > 0 &&
                          (urgent || _held >= _batch.bytes || _items.size() >= _batch.items ||
                           _held >= _budget || _items.size() >= _most_items);
        hold.unlock();
        if (wake) _arrived.notify_all();
        return true;
    }

    // The putting side is done; with `failure`, it failed there.
    void end(std::exception_ptr failure = nullptr) {
        {
            const std::lock_guard<std::mutex> hold(_lock);
            _ended = true;
            _put_failure = std::move(failure);
        }
        _arrived.notify_all();
        _room.notify_all();
    }

    // The next item; nullopt at the end. Throws the putting side's failure
    // once the items before it are taken, ExtractionStopped when asked to
    // stop.
    std::optional<Item> take() {
        std::unique_lock<std::mutex> hold(_lock);
        if (!_wait_for_items(hold)) return std::nullopt;
        Entry entry = std::move(_items.front());
        _items.pop_front();
        _held -= entry.bytes;
        _wake_putter(hold);
        return std::move(entry.item);
    }

    // Every item waiting, put after `into`'s own, at the cost of one wait;
    // false at the end (throwing as take() does).
    bool take_all(std::deque<Item>& into) {
        std::unique_lock<std::mutex> hold(_lock);
        if (!_wait_for_items(hold)) return false;
        _move_waiting(into);
        _wake_putter(hold);
        return true;
    }

    // Every item waiting now, without waiting: for a taker that must never
    // block (a window's thread).
    void take_waiting(std::deque<Item>& into) {
        std::unique_lock<std::mutex> hold(_lock);
        if (_items.empty()) return;
        _move_waiting(into);
        _wake_putter(hold);
    }

    // How many items wait to be taken.
    std::size_t waiting() {
        const std::lock_guard<std::mutex> hold(_lock);
        return _items.size();
    }

    // The taking side is done (with `failure`, it failed): put() returns
    // false from now on, and what waits is dropped.
    void close(std::exception_ptr failure = nullptr) {
        std::deque<Entry> dropped;
        {
            const std::lock_guard<std::mutex> hold(_lock);
            _taker_gone = true;
            if (!_take_failure) _take_failure = std::move(failure);
            dropped.swap(_items);
            _held = 0;
        }
        _room.notify_all();
        _arrived.notify_all();
    }

    // For a putting side that has ended but must stay where it is (inside
    // a library's call) until the taking side is done with it.
    void wait_until_closed() {
        std::unique_lock<std::mutex> hold(_lock);
        while (!_taker_gone) _room.wait_for(hold, STOP_SEEN_WITHIN);
    }

    // The taking side's failure, once it has closed with one.
    std::exception_ptr take_failure() {
        const std::lock_guard<std::mutex> hold(_lock);
        return _take_failure;
    }

  private:
    struct Entry {
        Item item;
        std::size_t bytes;
    };

    // Waits for an item: false at the end, the putting side's failure thrown
    // there.
    bool _wait_for_items(std::unique_lock<std::mutex>& hold) {
        ++_takers_waiting;
        const bool ready = wait_unless_stopped(
            _arrived, hold, _stop, [&] { return !_items.empty() || _ended; }, _batch.at_latest);
        --_takers_waiting;
        if (!ready) throw ExtractionStopped();
        if (!_items.empty()) return true;
        if (_put_failure) std::rethrow_exception(_put_failure);
        return false;
    }

    void _move_waiting(std::deque<Item>& into) {
        for (Entry& entry : _items) into.push_back(std::move(entry.item));
        _items.clear();
        _held = 0;
    }

    void _wake_putter(std::unique_lock<std::mutex>& hold) {
        const bool wake = _putters_waiting > 0;
        hold.unlock();
        if (wake) _room.notify_all();
    }

    const std::size_t _budget;
    const std::size_t _most_items;
    std::stop_token _stop;
    const WakeBatch _batch;
    std::mutex _lock;
    std::condition_variable _room;     // the putting side waits on it
    std::condition_variable _arrived;  // the taking side waits on it
    std::deque<Entry> _items;
    std::size_t _held = 0;
    std::size_t _putters_waiting = 0;
    std::size_t _takers_waiting = 0;
    bool _ended = false;
    bool _taker_gone = false;
    std::exception_ptr _put_failure;
    std::exception_ptr _take_failure;
};

// A pipe with a thread of its own at one end, joined when it goes: `work`
// runs on it with the pipe (putting, for a read-ahead; taking, for a
// write-behind). What `work` throws ends its side of the pipe with that
// failure.
template <typename Item>
class PipeThread {
  public:
    enum class Side { puts, takes };

    PipeThread(Side side, std::size_t budget_bytes, std::size_t most_items, std::stop_token stop,
               std::function<void(Pipe<Item>&)> work)
        : PipeThread(side, budget_bytes, most_items, std::move(stop), WakeBatch{},
                     std::move(work)) {}
    PipeThread(Side side, std::size_t budget_bytes, std::size_t most_items, std::stop_token stop,
               WakeBatch batch, std::function<void(Pipe<Item>&)> work)
        : _pipe(budget_bytes, most_items, stop, batch),
          _side(side),
          _thread([this, work = std::move(work)] {
              std::exception_ptr failure;
              try {
                  work(_pipe);
              } catch (...) {
                  failure = std::current_exception();
              }
              if (_side == Side::puts) {
                  _pipe.end(failure);
              } else {
                  _pipe.close(failure);
              }
          }) {}
    // The thread is told the other end is gone, then joined.
    ~PipeThread() {
        if (_side == Side::puts) {
            _pipe.close();
        } else {
            _pipe.end();
        }
        join();
    }
    PipeThread(const PipeThread&) = delete;
    PipeThread& operator=(const PipeThread&) = delete;

    Pipe<Item>& pipe() { return _pipe; }

    // Waits for the thread to end (a write-behind: after end()).
    void join() {
        if (_thread.joinable()) _thread.join();
    }

  private:
    Pipe<Item> _pipe;
    Side _side;
    std::thread _thread;
};

}  // namespace ok
