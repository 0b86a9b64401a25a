#pragma once

#include "core/util/clock.h"

#include <optional>

namespace quorin {

/// The failed-unlock counter and its back-off deadline, shared by the unlock screen and the browser
/// vault's unlock so that failures on either delay both. Kept in memory only; used on the UI thread.
class UnlockThrottle
{
public:
    /// The throttle of the process, on the steady clock, created on first use.
    [[nodiscard]] static UnlockThrottle& shared();

    /// A throttle of its own on the given clock (tests pass a ManualClock); the clock must outlive it.
    explicit UnlockThrottle(const Clock& clock);

    UnlockThrottle(const UnlockThrottle&) = delete;
    UnlockThrottle& operator=(const UnlockThrottle&) = delete;

    /// Counts one failure; from the fifth on it moves the deadline to now plus the back-off delay.
    void recordFailure();
    /// After a successful password unlock: no failures, no deadline.
    void reset();

    /// Time left before the next attempt is allowed, or none when no wait applies.
    [[nodiscard]] std::optional<Clock::Duration> remaining() const;
    /// Whole seconds left, rounded down, plus one; none when no wait applies.
    [[nodiscard]] std::optional<int> retryAfterSeconds() const;

    [[nodiscard]] int failures() const { return failures_; }

private:
    const Clock& clock_;
    int failures_ = 0;
    std::optional<Clock::Instant> deadline_;
};

} // namespace quorin
