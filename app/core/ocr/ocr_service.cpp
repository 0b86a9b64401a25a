/*
 * Runs one recognition as a race between the host's method-channel reply and a single-shot
 * deadline timer. Both report to a shared PendingRecognition whose finish() accepts only the first
 * outcome. recognize() starts the channel call as a detached task and waits for the finished
 * signal unless the outcome is already in.
 */
#include "core/ocr/ocr_service.h"

#include "core/platform/method_channel.h"
#include "core/platform/platform_exception.h"
#include "core/util/start_detached.h"

#include <QCoroSignal>
#include <QObject>
#include <QTimer>

#include <exception>
#include <optional>

namespace quorin {

namespace {

/// One call's outcome: the first of the reply and the deadline wins.
class PendingRecognition : public QObject
{
    Q_OBJECT

public:
    bool done = false;
    QString text;
    std::exception_ptr failure;

    void finish(QString result, std::exception_ptr error)
    {
        // Later calls are ignored, so a reply after the deadline, or the deadline after a reply,
        // changes nothing.
        if (done)
            return;
        done = true;
        text = std::move(result);
        failure = std::move(error);
        Q_EMIT finished();
    }

Q_SIGNALS:
    void finished();
};

// Holds a shared_ptr so that pending outlives recognize() when the reply comes after the deadline;
// any exception from the call is captured and delivered through finish() instead of escaping the
// detached task.
QCoro::Task<> callHost(std::shared_ptr<PendingRecognition> pending, QByteArray bytes)
{
    QString text;
    std::exception_ptr failure;
    try {
        const QVariant reply =
            co_await MethodChannel(ChannelOcrService::channelName).invokeMethod(QString::fromLatin1("recognize"), QVariant(bytes));
        text = reply.toString(); // a null reply reads as the empty text
    } catch (...) {
        failure = std::current_exception();
    }
    pending->finish(std::move(text), std::move(failure));
}

} // namespace

std::unique_ptr<OcrService> OcrService::forPlatform()
{
    return std::make_unique<ChannelOcrService>();
}

QCoro::Task<QString> ChannelOcrService::recognize(QByteArray bytes) const
{
    auto pending = std::make_shared<PendingRecognition>();
    // pending is the timer's context object, so Qt drops the timer when pending is destroyed, and
    // the captured raw pointer is only used while pending is alive.
    QTimer::singleShot(deadline_, pending.get(), [pending = pending.get()] {
        pending->finish({}, std::make_exception_ptr(PlatformException(
                                QString::fromLatin1("deadline"), QString::fromLatin1("Text recognition took too long"))));
    });
    startDetached(callHost(pending, std::move(bytes)));
    // The detached call may already have finished before this point; checking done avoids waiting
    // for a signal that was already emitted.
    if (!pending->done)
        co_await qCoro(pending.get(), &PendingRecognition::finished);
    if (pending->failure)
        std::rethrow_exception(pending->failure);
    co_return pending->text;
}

} // namespace quorin

#include "ocr_service.moc"
