#pragma once

// A stand-in for the vault controller's status, which the NavigationService follows: every change
// of value closes all that is open. Starts unlocked (3).

#include <QObject>

namespace quorin::test {

class StatusSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int status READ status NOTIFY changed)
public:
    int value = 3;
    [[nodiscard]] int status() const { return value; }

    /// Sets the status and notifies (1: locked, 3: unlocked).
    void set(int status)
    {
        value = status;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();
};

} // namespace quorin::test
