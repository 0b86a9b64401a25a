/*
 * Runs an in-process method call. invokeMethod creates a ReplyMailbox local to its coroutine and a
 * shared State pointing at it, posts the installed handler to the event loop, and awaits the
 * mailbox's arrived signal. The handler answers through MethodResult, whose State forwards the
 * first reply to the mailbox in another posted callback. The awaited reply then becomes a return
 * value or an exception. Handlers live in one process-wide table keyed by channel name.
 */
#include "core/platform/method_channel.h"

#include "core/platform/platform_exception.h"

#include <QCoroSignal>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace quorin {

namespace {

struct Reply
{
    enum class Kind { success, error, notImplemented };
    Kind kind = Kind::notImplemented;
    QVariant value;
    QString code;
    QString message;
    QVariant details;
};

/// Lives in the caller's coroutine; the reply is posted to it, so a caller that went away gets none.
class ReplyMailbox : public QObject
{
    Q_OBJECT

public:
    Reply reply;

Q_SIGNALS:
    void arrived();
};

QHash<QString, MethodChannel::Handler>& handlers()
{
    static QHash<QString, MethodChannel::Handler> table;
    return table;
}

} // namespace

struct MethodResult::State
{
    QPointer<ReplyMailbox> mailbox;
    // Set by the first reply, whether or not a mailbox is still there to receive it.
    bool answered = false;

    void deliver(Reply reply)
    {
        if (answered) {
            // The caller never sees it, so a handler's second answer would go unnoticed.
            qWarning("MethodResult: a second reply to one call was dropped");
            return;
        }
        answered = true;
        // The QPointer is null once the caller's coroutine has destroyed its mailbox, and the
        // reply is then discarded.
        if (!mailbox)
            return;
        // With the mailbox as the context object, the posted callback is not run if the mailbox is
        // destroyed before the event loop reaches it.
        QTimer::singleShot(0, mailbox.data(), [box = mailbox, reply = std::move(reply)]() mutable {
            box->reply = std::move(reply);
            Q_EMIT box->arrived();
        });
    }

    // Runs when the last MethodResult copy goes away; an unanswered call then gets a no-reply
    // error.
    ~State()
    {
        if (!answered)
            deliver({Reply::Kind::error, {}, QStringLiteral("no-reply"),
                     QStringLiteral("The handler dropped the call without a reply"), {}});
    }
};

void MethodResult::success(const QVariant& result) const
{
    state_->deliver({Reply::Kind::success, result, {}, {}, {}});
}

void MethodResult::error(const QString& code, const QString& message, const QVariant& details) const
{
    state_->deliver({Reply::Kind::error, {}, code, message, details});
}

void MethodResult::notImplemented() const
{
    state_->deliver({Reply::Kind::notImplemented, {}, {}, {}, {}});
}

bool MethodResult::answered() const
{
    return state_->answered;
}

void MethodChannel::setMethodCallHandler(Handler handler) const
{
    if (handler)
        handlers().insert(name_, std::move(handler));
    else
        handlers().remove(name_);
}

bool MethodChannel::hasHandler() const
{
    return handlers().contains(name_);
}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) const
{
    const QString channel = name_;
    ReplyMailbox mailbox;
    // Shared by every copy of the MethodResult the handler receives, so an answer from any copy
    // settles the call.
    auto state = std::make_shared<MethodResult::State>();
    state->mailbox = &mailbox;

    // The handler runs from the event loop as well, as it would across a real channel.
    Handler handler = handlers().value(channel);
    QTimer::singleShot(0, &mailbox, [handler = std::move(handler), call = MethodCall{method, arguments},
                                     result = MethodResult(std::move(state))]() mutable {
        if (!handler) {
            result.notImplemented();
            return;
        }
        try {
            handler(call, result);
        } catch (const std::exception& failure) {
            // An exception from the handler becomes a handler-error reply; if the handler had
            // already answered, deliver drops it.
            result.error(QStringLiteral("handler-error"), QString::fromUtf8(failure.what()));
        }
    });

    co_await qCoro(&mailbox, &ReplyMailbox::arrived);

    Reply& reply = mailbox.reply;
    switch (reply.kind) {
    case Reply::Kind::success:
        co_return std::move(reply.value);
    case Reply::Kind::error:
        throw PlatformException(reply.code, reply.message, reply.details);
    case Reply::Kind::notImplemented:
        break;
    }
    throw MissingPluginException(method, channel);
}

} // namespace quorin

#include "method_channel.moc"
