/*
 * Shows one message at a time from a queue: show() enqueues and starts it when nothing is on
 * screen, the single-shot timer calls dismiss() when the time is up, and dismiss() moves to the
 * next message. clear() drops both the queue and the current message without showing another.
 */
#include "widgets/snack_bar_service.h"

#include <QJSEngine>

namespace quorin {

SnackBarService::SnackBarService(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SnackBarService::dismiss);
}

SnackBarService* SnackBarService::instance()
{
    static SnackBarService* const service = new SnackBarService(nullptr);
    return service;
}

SnackBarService* SnackBarService::create(QQmlEngine*, QJSEngine*)
{
    SnackBarService* service = instance();
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

void SnackBarService::show(const QString& text, int durationMs)
{
    if (text.isEmpty())
        return;
    // A duration of zero or less falls back to defaultDurationMs.
    queue_.enqueue({text, durationMs > 0 ? durationMs : defaultDurationMs});
    if (showing_)
        Q_EMIT pendingChanged();
    else
        showNext();
}

void SnackBarService::dismiss()
{
    if (!showing_)
        return;
    timer_.stop();
    showing_ = false;
    current_.clear();
    Q_EMIT currentChanged();
    showNext();
}

void SnackBarService::clear()
{
    timer_.stop();
    const bool hadPending = !queue_.isEmpty();
    queue_.clear();
    if (hadPending)
        Q_EMIT pendingChanged();
    if (showing_) {
        showing_ = false;
        current_.clear();
        Q_EMIT currentChanged();
    }
}

void SnackBarService::showNext()
{
    if (queue_.isEmpty())
        return;
    const Item next = queue_.dequeue();
    current_ = next.text;
    showing_ = true;
    // pendingChanged is emitted as well, since dequeuing shortened the queue.
    timer_.start(next.durationMs);
    Q_EMIT pendingChanged();
    Q_EMIT currentChanged();
}

} // namespace quorin
