/*
 * Tests UnlockThrottle, which counts failed unlock attempts and derives a wait deadline from that
 * count on an injected clock. The fixture gives it a ManualClock, so time moves only through
 * advance, and the tests can step exactly to the deadline. The shared instance runs on its own
 * clock and is tested separately. It is reset before and after, because its state outlives the
 * test.
 */
#include "core/util/unlock_throttle.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using quorin::ManualClock;
using quorin::UnlockThrottle;

namespace {

class UnlockThrottleTest : public ::testing::Test
{
protected:
    void fail(int times)
    {
        for (int i = 0; i < times; ++i)
            throttle.recordFailure();
    }

    ManualClock clock;
    // The clock is declared before the throttle, so it already exists when the throttle is built
    // from it.
    UnlockThrottle throttle{clock};
};

} // namespace

TEST_F(UnlockThrottleTest, FourFailuresAllowAnImmediateFifthAttempt)
{
    EXPECT_EQ(throttle.remaining(), std::nullopt);
    fail(4);
    EXPECT_EQ(throttle.failures(), 4);
    EXPECT_EQ(throttle.remaining(), std::nullopt);
    EXPECT_EQ(throttle.retryAfterSeconds(), std::nullopt);
}

TEST_F(UnlockThrottleTest, FifthFailureWaitsTenSecondsOnTheClock)
{
    fail(5);
    EXPECT_EQ(throttle.remaining(), quorin::Clock::Duration(10s));
    // As these cases show, the figure is the whole seconds left plus one: 10 s gives 11, 9.4 s
    // gives 10, and 1 ns gives 1.
    EXPECT_EQ(throttle.retryAfterSeconds(), 11);

    clock.advance(600ms);
    EXPECT_EQ(throttle.retryAfterSeconds(), 10); // 9.4 s left

    clock.advance(9400ms - 1ns);
    EXPECT_EQ(throttle.retryAfterSeconds(), 1);
    clock.advance(1ns);
    EXPECT_EQ(throttle.remaining(), std::nullopt);
    EXPECT_EQ(throttle.retryAfterSeconds(), std::nullopt);
}

TEST_F(UnlockThrottleTest, EachLaterFailureRestartsTheWaitFromNow)
{
    fail(9);
    clock.advance(100s);
    throttle.recordFailure(); // tenth
    EXPECT_EQ(throttle.remaining(), quorin::Clock::Duration(300s));
    clock.advance(300s);
    // The wait is counted again from this failure's time, the full 300 s, not from the deadline
    // that just passed.
    throttle.recordFailure(); // eleventh, after the wait ran out
    EXPECT_EQ(throttle.remaining(), quorin::Clock::Duration(300s));
}

TEST_F(UnlockThrottleTest, ResetClearsCountAndDeadline)
{
    fail(7);
    throttle.reset();
    EXPECT_EQ(throttle.failures(), 0);
    EXPECT_EQ(throttle.remaining(), std::nullopt);
    // The count starts afresh: four more failures are free again.
    fail(4);
    EXPECT_EQ(throttle.remaining(), std::nullopt);
}

TEST(UnlockThrottleSharedTest, IsOneInstanceOnTheSteadyClock)
{
    UnlockThrottle& shared = UnlockThrottle::shared();
    EXPECT_EQ(&shared, &UnlockThrottle::shared());
    shared.reset();
    for (int i = 0; i < 5; ++i)
        shared.recordFailure();
    const auto left = shared.remaining();
    ASSERT_TRUE(left.has_value());
    EXPECT_GT(*left, 9s);
    EXPECT_LE(*left, 10s);
    shared.reset();
}
