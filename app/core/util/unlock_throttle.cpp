/*
 * Counts failed unlocks and turns the count into a deadline through UnlockBackoff, read against
 * the injected clock. The deadline moves only when the count earns a delay. remaining and
 * retryAfterSeconds report none once the deadline has passed, while the count stays until reset.
 */
#include "core/util/unlock_throttle.h"

#include "core/util/unlock_backoff.h"

#include <limits>

namespace quorin {

UnlockThrottle& UnlockThrottle::shared()
{
    static UnlockThrottle throttle(Clock::steady());
    return throttle;
}

UnlockThrottle::UnlockThrottle(const Clock& clock) : clock_(clock) {}

void UnlockThrottle::recordFailure()
{
    // Saturates at the int maximum, so a long run of failures cannot overflow the counter.
    if (failures_ < std::numeric_limits<int>::max())
        ++failures_;
    // A failure without a delay leaves an earlier deadline as it was.
    if (const auto delay = UnlockBackoff::delayFor(failures_))
        deadline_ = clock_.now() + *delay;
}

void UnlockThrottle::reset()
{
    failures_ = 0;
    deadline_.reset();
}

std::optional<Clock::Duration> UnlockThrottle::remaining() const
{
    if (!deadline_)
        return std::nullopt;
    const Clock::Instant now = clock_.now();
    if (*deadline_ <= now)
        return std::nullopt;
    return *deadline_ - now;
}

std::optional<int> UnlockThrottle::retryAfterSeconds() const
{
    const auto left = remaining();
    if (!left)
        return std::nullopt;
    // For example, 9.4 s left gives 10, and exactly 10 s left gives 11.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(*left).count()) + 1;
}

} // namespace quorin
