#pragma once

// The local wall clock that calendar rules (reminders, the daily backup) read. Tests hand those
// rules a ManualWallClock and move it instead of waiting.

#include <QDateTime>
#include <QObject>

namespace quorin {

class WallClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The current local date-time.
    [[nodiscard]] virtual QDateTime now() const = 0;

    /// The system's clock.
    [[nodiscard]] static WallClock& system();

signals:
    /// The clock was set to another time (a manual clock moved); timers re-arm from now().
    void adjusted();
};

/// A clock that stands still until it is set.
class ManualWallClock final : public WallClock
{
    Q_OBJECT

public:
    explicit ManualWallClock(QDateTime start, QObject* parent = nullptr)
        : WallClock(parent)
        , now_(std::move(start))
    {
    }

    [[nodiscard]] QDateTime now() const override { return now_; }

    void set(const QDateTime& to)
    {
        now_ = to;
        emit adjusted();
    }
    void advanceSecs(qint64 seconds) { set(now_.addSecs(seconds)); }

private:
    QDateTime now_;
};

} // namespace quorin
