#pragma once

// One page, sheet or dialog shown by the NavigationService, and the result its caller awaits.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

namespace quorin {

class NavigationEntry : public QObject
{
    Q_OBJECT

public:
    QPointer<QObject> shown;
    bool popup = false;
    /// A page: what it took out of the focus chain (the page or the screens under it), and the
    /// control that had the keyboard focus before it, with how the focus came there.
    QList<QPointer<QQuickItem>> covered;
    QPointer<QQuickItem> focusBefore;
    /// The focus scopes around that control, nearest first: where the focus goes back to when the
    /// page took the control away (a memo card whose memo the editor deleted).
    QList<QPointer<QQuickItem>> scopesBefore;
    Qt::FocusReason focusReasonBefore = Qt::OtherFocusReason;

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
