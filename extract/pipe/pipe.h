#pragma once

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

// Items handed from one thread to another in order, within a budget of
// bytes and of items: a read-ahead (a thread of the pipe's own puts, the
// caller takes) and a write-behind (the caller puts, the pipe's thread
// takes) are both this. Either side may fail: its failure reaches the other
// side at its next call, once the items put before it are taken. A stop
// request ends the waiting on both sides.
template <typename Item>
class Pipe {
  public:
    // At least one item may always wait, so a large one cannot stall.
    Pipe(std::size_t budget_bytes, std::size_t most_items, std::stop_token stop = {})
        : _budget(budget_bytes), _most_items(most_items), _stop(std::move(stop)) {}
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // Puts `item`, which holds `bytes`, waiting while the budget is spent.
    // False when the taking side has gone (closed or failed: see
    // take_failure()). Throws ExtractionStopped when asked to stop.
    bool put(Item item, std::size_t bytes = 0) {
        std::unique_lock<std::mutex> hold(_lock);
        const bool room = wait_unless_stopped(_changed, hold, _stop, [&] {
            return _taker_gone || _items.empty() ||
                   (_held + bytes <= _budget && _items.size() < _most_items);
        });
        if (!room) throw ExtractionStopped();
        if (_taker_gone) return false;
        _held += bytes;
        _items.push_back({std::move(item), bytes});
        hold.unlock();
        _changed.notify_all();
        return true;
    }

    // The putting side is done; with `failure`, it failed there.
    void end(std::exception_ptr failure = nullptr) {
        {
            const std::lock_guard<std::mutex> hold(_lock);
            _ended = true;
            _put_failure = std::move(failure);
        }
        _changed.notify_all();
    }

    // The next item; nullopt at the end. Throws the putting side's failure
    // once the items before it are taken, ExtractionStopped when asked to
    // stop.
    std::optional<Item> take() {
        std::unique_lock<std::mutex> hold(_lock);
        if (!wait_unless_stopped(_changed, hold, _stop, [&] { return !_items.empty() || _ended; }))
            throw ExtractionStopped();
        if (_items.empty()) {
            if (_put_failure) std::rethrow_exception(_put_failure);
            return std::nullopt;
        }
        Entry entry = std::move(_items.front());
        _items.pop_front();
        _held -= entry.bytes;
        hold.unlock();
        _changed.notify_all();
        return std::move(entry.item);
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
        _changed.notify_all();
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

    const std::size_t _budget;
    const std::size_t _most_items;
    std::stop_token _stop;
    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<Entry> _items;
    std::size_t _held = 0;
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
        : _pipe(budget_bytes, most_items, stop),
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
