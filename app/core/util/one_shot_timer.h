#pragma once

// A one-shot delay that rules with a waiting time (the cloud upload delay, the sign-in time limit)
// start and cancel. Tests hand those rules a ManualOneShotTimer and fire it instead of waiting.

#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace quorin {

class OneShotTimer
{
public:
    virtual ~OneShotTimer() = default;

    /// Starts the delay, replacing a pending one; onExpiry runs once on the event loop.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> onExpiry) = 0;
    /// Cancels the pending delay, if any.
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

/// OneShotTimer over QTimer.
class QtOneShotTimer final : public OneShotTimer
{
public:
    QtOneShotTimer();

    void start(std::chrono::milliseconds delay, std::function<void()> onExpiry) override;
    void cancel() override;
    [[nodiscard]] bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> onExpiry_;
};

/// A timer that expires only when fire() is called.
class ManualOneShotTimer final : public OneShotTimer
{
public:
    void start(std::chrono::milliseconds delay, std::function<void()> onExpiry) override;
    void cancel() override;
    [[nodiscard]] bool isActive() const override { return onExpiry_ != nullptr; }

    /// The delay of the pending start, or none.
    [[nodiscard]] std::optional<std::chrono::milliseconds> pendingDelay() const;
    /// How often start was called.
    [[nodiscard]] int starts() const { return starts_; }
    /// Expires the pending delay now (nothing when none is pending).
    void fire();

private:
    std::function<void()> onExpiry_;
    std::chrono::milliseconds delay_{0};
    int starts_ = 0;
};

} // namespace quorin
