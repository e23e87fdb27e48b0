// The one pipe between two threads that every read-ahead and write-behind
// is: order, budget, failures from either side, a stop.

#include "pipe/pipe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <stop_token>
#include <string>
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

}  // namespace
}  // namespace ok
