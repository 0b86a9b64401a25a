/*
 * Checks AutoLock::shouldLock against a table of lock minutes and times spent in the background.
 * Each case measures both the pause and the current instant from one base, so only the gap and the
 * minutes decide the result. The table shows that -1 never locks, 0 locks at once, and an exact
 * gap of the minutes already locks.
 */
#include "core/util/auto_lock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using quorin::AutoLock;
using quorin::Clock;

TEST(AutoLockTest, ShouldLockByMinutesAndTimeAway)
{
    const Clock::Instant pausedAt = Clock::Instant{} + 10h;
    struct Case
    {
        int minutes;
        std::optional<Clock::Duration> away; // none: never went to the background
        bool lock;
    };
    const Case cases[] = {
        {5, 4min + 59s, false},
        {5, Clock::Duration(5min) - 1ns, false},
        {5, 5min, true},
        {5, 2h, true},
        {0, 0s, true},
        {0, 1s, true},
        {-1, 0s, false},
        {-1, 24h, false},
        {0, std::nullopt, false},
        {5, std::nullopt, false},
        {1, 59s, false},
        {30, 30min, true},
    };
    for (const Case& c : cases) {
        const auto paused = c.away ? std::optional(pausedAt) : std::nullopt;
        // With no pause recorded, now is still an hour past the base, yet the table expects no
        // lock at 0 and at 5 minutes.
        const Clock::Instant now = pausedAt + c.away.value_or(1h);
        EXPECT_EQ(AutoLock::shouldLock(c.minutes, now, paused), c.lock)
            << "minutes " << c.minutes << ", away "
            << (c.away ? std::chrono::duration_cast<std::chrono::milliseconds>(*c.away).count() : -1)
            << " ms";
    }
}
