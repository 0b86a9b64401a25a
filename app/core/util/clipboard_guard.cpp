/*
 * Holds process-wide state shared by copySensitive, the timer's clear and pendingClearIn. A copy
 * puts the text on the clipboard, remembers it and restarts one single-shot timer, which is
 * created on first use. When the timer fires, the clipboard is emptied only if it still holds that
 * text.
 */
#include "core/util/clipboard_guard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace quorin {

namespace {

// KDE's clipboard manager (and others following it) keeps no history of data carrying this type.
constexpr auto passwordManagerHint = "x-kde-passwordManagerHint";

// copied is the last secret text, kept for comparison; delay starts at clearAfterSeconds.
struct GuardState
{
    QPointer<QTimer> timer;
    QString copied;
    std::chrono::milliseconds delay{std::chrono::seconds(ClipboardGuard::clearAfterSeconds)};
};

GuardState& state()
{
    static GuardState s;
    return s;
}

void clearIfUnchanged()
{
    GuardState& s = state();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Text that was copied since is left alone; copied is dropped either way.
    if (clipboard && clipboard->text() == s.copied)
        clipboard->setText(QString());
    s.copied.clear();
}

// The timer belongs to the application object, so it never outlives the event loop it runs on.
QTimer& clearTimer()
{
    GuardState& s = state();
    if (!s.timer) {
        // If the application deletes the timer, the QPointer becomes null and the next call makes
        // a new one.
        s.timer = new QTimer(QCoreApplication::instance());
        s.timer->setSingleShot(true);
        s.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(s.timer, &QTimer::timeout, s.timer, &clearIfUnchanged);
    }
    return *s.timer;
}

} // namespace

QCoro::Task<> ClipboardGuard::copySensitive(QString text)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(passwordManagerHint), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data);

    GuardState& s = state();
    QTimer& timer = clearTimer();
    // A second copy within the delay restarts the full wait and replaces the remembered text, so
    // only the last copy is cleared.
    timer.stop();
    s.copied = std::move(text);
    timer.start(s.delay);
    co_return;
}

std::optional<std::chrono::milliseconds> ClipboardGuard::pendingClearIn()
{
    const QTimer* timer = state().timer;
    if (!timer || !timer->isActive())
        return std::nullopt;
    return std::chrono::milliseconds(timer->remainingTime());
}

void ClipboardGuard::setClearDelayForTests(std::chrono::milliseconds delay)
{
    // Takes effect at the next copy; a running timer keeps its interval.
    state().delay = delay;
}

} // namespace quorin
