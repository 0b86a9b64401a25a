#pragma once

// A monotonic clock that elapsed-time rules (auto-lock, unlock back-off, session expiry) read, so
// that a change of the wall clock can neither shorten a wait nor keep the vault open. Tests hand
// those rules a ManualClock instead of the steady one.

#include <chrono>

namespace quorin {

class Clock
{
public:
    using Duration = std::chrono::steady_clock::duration;
    using Instant = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    [[nodiscard]] virtual Instant now() const = 0;

    /// The process's clock over std::chrono::steady_clock.
    [[nodiscard]] static const Clock& steady();
};

/// A clock that stands still until it is moved.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(Instant start = Instant{} + std::chrono::hours(1)) : now_(start) {}

    [[nodiscard]] Instant now() const override { return now_; }

    void advance(Duration by) { now_ += by; }
    void set(Instant to) { now_ = to; }

private:
    Instant now_;
};

} // namespace quorin
