#pragma once

// One page, sheet or dialog shown by the NavigationService, and the result its caller awaits.

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace quorin {

class NavigationEntry : public QObject
{
    Q_OBJECT

public:
    QPointer<QObject> shown;
    bool popup = false;

    [[nodiscard]] bool completed() const { return completed_; }
    [[nodiscard]] const QVariant& result() const { return result_; }

    /// Fixes the result; the awaiting caller resumes from the event loop, never from inside the call.
    void complete(const QVariant& result);

Q_SIGNALS:
    void done();
    void dismissed();

public Q_SLOTS:
    /// Connected to a popup's closed() signal: a close without a result is a dismissal.
    void onPopupClosed() { Q_EMIT dismissed(); }

private:
    bool completed_ = false;
    QVariant result_;
};

} // namespace quorin
