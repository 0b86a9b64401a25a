#pragma once

// The wall clock the schedule screens read for "today" (the D-day texts, the today mark, the
// first day a one-time due date may take). Tests register one of their own.

#include <QDateTime>

namespace quorin {

class ScheduleClock
{
public:
    virtual ~ScheduleClock() = default;
    [[nodiscard]] virtual QDateTime now() const { return QDateTime::currentDateTime(); }

    /// The process's clock.
    [[nodiscard]] static const ScheduleClock& system()
    {
        static const ScheduleClock clock;
        return clock;
    }
};

} // namespace quorin
