// The one pipe between two threads that every read-ahead, write-behind and
// library thread is: order, budget, failures from either side, a stop,
// batched wake-ups.

#include "pipe/pipe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace ok {
namespace {

TEST(Pipe, ItemsComeInOrderWithinTheBudgetThenThePuttingSidesFailure) {
    std::vector<int> taken;
    {
        // A thread puts 100 items of 10 bytes through a budget of 30.
        PipeThread<int> ahead(PipeThread<int>::Side::puts, 30, 100, {}, [](Pipe<int>& pipe) {
            for (int i = 0; i < 100; ++i) pipe.put(i, 10);
            throw std::runtime_error("the archive is damaged at 100");
        });
        try {
            while (std::optional<int> item = ahead.pipe().take()) taken.push_back(*item);
            FAIL() << "the failure was not carried across";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), "the archive is damaged at 100");
        }
    }
    ASSERT_EQ(taken.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(taken[static_cast<std::size_t>(i)], i);
}

TEST(Pipe, TheTakingSidesFailureReachesThePuttingSide) {
    // A write-behind whose writing fails: the next put is refused, and the
    // failure is there to be thrown.
    PipeThread<std::string> behind(PipeThread<std::string>::Side::takes, 1 << 20, 10, {},
                                   [](Pipe<std::string>& pipe) {
                                       while (std::optional<std::string> step = pipe.take())
                                           if (*step == "fail")
                                               throw std::runtime_error("No space left");
                                   });
    EXPECT_TRUE(behind.pipe().put("a"));
    EXPECT_TRUE(behind.pipe().put("fail"));
    bool refused = false;
    for (int i = 0; i < 1000 && !refused; ++i) refused = !behind.pipe().put("b");
    ASSERT_TRUE(refused);
    ASSERT_TRUE(behind.pipe().take_failure());
    EXPECT_THROW(std::rethrow_exception(behind.pipe().take_failure()), std::runtime_error);
}

TEST(Pipe, AStopEndsTheWaitingOnBothSides) {
    std::stop_source stop;
    Pipe<int> pipe(10, 1, stop.get_token());
    EXPECT_TRUE(pipe.put(1, 10));
    stop.request_stop();
    EXPECT_THROW(pipe.put(2, 10), ExtractionStopped);  // the budget is spent: it would wait
    Pipe<int> empty(10, 1, stop.get_token());
    EXPECT_THROW(empty.take(), ExtractionStopped);  // nothing there: it would wait
}

TEST(Pipe, ABatchingTakerIsWokenForAnUrgentItemAFullBudgetAndTheEnd) {
    // A taker that would otherwise sleep a minute for a batch of 1000
    // items or 1 MiB.
    using namespace std::chrono;
    const WakeBatch batch{1u << 20, 1000, minutes(1)};
    const auto woken_soon = [&](std::size_t wanted, auto&& put_some) {
        Pipe<int> pipe(100, 50, {}, batch);
        std::deque<int> taken;
        const auto start = steady_clock::now();
        std::thread taker([&] {
            while (taken.size() < wanted && pipe.take_all(taken)) {
            }
        });
        put_some(pipe);
        taker.join();
        return steady_clock::now() - start < seconds(20) && taken.front() == 0;
    };
    EXPECT_TRUE(woken_soon(3, [](Pipe<int>& pipe) {
        pipe.put(0);
        pipe.put(1);
        pipe.put(2, 0, true);
    }));
    EXPECT_TRUE(woken_soon(2, [](Pipe<int>& pipe) {  // 100 bytes spend the budget
        for (int i = 0; i < 2; ++i) pipe.put(i, 50);
    }));
    EXPECT_TRUE(woken_soon(3, [](Pipe<int>& pipe) {
        for (int i = 0; i < 3; ++i) pipe.put(i);
        pipe.end();
    }));
}

TEST(Pipe, AWindowsTakerNeverWaitsAndAnEndedPutterStaysUntilClosed) {
    Pipe<int> pipe(1 << 20, 2);
    std::deque<int> taken;
    pipe.take_waiting(taken);  // nothing there: no wait
    EXPECT_TRUE(taken.empty());
    std::atomic<bool> closed_seen = false;
    std::thread putter([&] {
        for (int i = 0; i < 5; ++i) pipe.put(i);  // waits while two wait
        pipe.end();
        pipe.wait_until_closed();
        closed_seen = true;
    });
    while (taken.size() < 5) {
        pipe.take_waiting(taken);
        EXPECT_LE(pipe.waiting(), 2u);
        std::this_thread::yield();
    }
    EXPECT_FALSE(closed_seen);
    pipe.close();
    putter.join();
    EXPECT_TRUE(closed_seen);
    EXPECT_EQ(taken, (std::deque<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace ok
