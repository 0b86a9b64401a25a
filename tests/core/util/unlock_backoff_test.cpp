/*
 * Checks UnlockBackoff::delayFor. Up to four failures, and negative counts, give no delay. The
 * fifth failure gives 10 s and each later one doubles it, until the cap of 300 s from the tenth
 * failure up to INT_MAX.
 */
#include "core/util/unlock_backoff.h"

#include <gtest/gtest.h>

#include <climits>

using namespace std::chrono_literals;
using quorin::UnlockBackoff;

TEST(UnlockBackoffTest, DelayPerFailureCount)
{
    struct Case
    {
        int failures;
        std::optional<std::chrono::seconds> delay;
    };
    const Case cases[] = {
        {-1, std::nullopt}, {0, std::nullopt}, {1, std::nullopt}, {4, std::nullopt},
        {5, 10s}, {6, 20s}, {7, 40s}, {8, 80s}, {9, 160s},
        {10, 300s}, {11, 300s}, {15, 300s}, {16, 300s}, {1000, 300s}, {INT_MAX, 300s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnlockBackoff::delayFor(c.failures), c.delay) << c.failures << " failures";
}
