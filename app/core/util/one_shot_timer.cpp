/*
 * Implements OneShotTimer twice. QtOneShotTimer keeps the callback beside a single-shot QTimer and
 * runs it on timeout. ManualOneShotTimer only records the delay and the start count, and runs the
 * callback when fire() is called. Both clear the stored callback before running it, so a callback
 * that calls start again keeps the new callback.
 */
#include "core/util/one_shot_timer.h"

namespace quorin {

QtOneShotTimer::QtOneShotTimer()
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // Taken first: the callback may start the timer again.
        auto callback = std::move(onExpiry_);
        onExpiry_ = nullptr;
        if (callback)
            callback();
    });
}

void QtOneShotTimer::start(std::chrono::milliseconds delay, std::function<void()> onExpiry)
{
    onExpiry_ = std::move(onExpiry);
    timer_.start(delay);
}

void QtOneShotTimer::cancel()
{
    timer_.stop();
    onExpiry_ = nullptr;
}

void ManualOneShotTimer::start(std::chrono::milliseconds delay, std::function<void()> onExpiry)
{
    onExpiry_ = std::move(onExpiry);
    delay_ = delay;
    ++starts_;
}

void ManualOneShotTimer::cancel()
{
    // Clearing the callback is all that makes this timer inactive; delay_ stays, but pendingDelay
    // then reports none.
    onExpiry_ = nullptr;
}

std::optional<std::chrono::milliseconds> ManualOneShotTimer::pendingDelay() const
{
    if (!onExpiry_)
        return std::nullopt;
    return delay_;
}

void ManualOneShotTimer::fire()
{
    auto callback = std::move(onExpiry_);
    onExpiry_ = nullptr;
    if (callback)
        callback();
}

} // namespace quorin
