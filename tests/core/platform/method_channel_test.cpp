/*
 * Tests for MethodChannel. invokeMethod delivers a MethodCall to the handler set on the same
 * channel and returns a QCoro task that ends with the handler's answer. The handler answers
 * through MethodResult with success, error or notImplemented. The reply is always delivered
 * queued, only the first answer counts, and later ones are dropped and logged. A missing handler
 * or notImplemented raises MissingPluginException. A handler that never answers yields "no-reply",
 * and one that throws yields "handler-error".
 */
#include "core/platform/method_channel.h"
#include "core/platform/platform_exception.h"

#include "support/dropped_replies.h"
#include "support/test_support.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace quorin;

namespace {

class MethodChannelTest : public ::testing::Test
{
protected:
    // A channel name used only by these tests.
    MethodChannel channel{QStringLiteral("quorin/test")};
    void TearDown() override { channel.setMethodCallHandler({}); }
};

TEST_F(MethodChannelTest, ValuesKeepTheirTypesBothWays)
{
    channel.setMethodCallHandler([](const MethodCall& call, MethodResult result) {
        const QVariantMap args = call.arguments.toMap();
        result.success(QVariantMap{{QStringLiteral("method"), call.method},
                                   {QStringLiteral("bytes"), args.value(QStringLiteral("bytes"))},
                                   {QStringLiteral("text"), args.value(QStringLiteral("text"))}});
    });
    // Bytes holding a zero and non-ASCII text must come back with the same types in the reply map.
    const QVariant reply = test::await(channel.invokeMethod(
        QStringLiteral("echo"), QVariantMap{{QStringLiteral("bytes"), QByteArray("\x00\xff", 2)},
                                            {QStringLiteral("text"), QStringLiteral("쿼린")}}));
    const QVariantMap map = reply.toMap();
    EXPECT_EQ(map.value(QStringLiteral("method")).toString(), QStringLiteral("echo"));
    EXPECT_EQ(map.value(QStringLiteral("bytes")).typeId(), QMetaType::QByteArray);
    EXPECT_EQ(map.value(QStringLiteral("bytes")).toByteArray(), QByteArray("\x00\xff", 2));
    EXPECT_EQ(map.value(QStringLiteral("text")).typeId(), QMetaType::QString);
    EXPECT_EQ(map.value(QStringLiteral("text")).toString(), QStringLiteral("쿼린"));
}

TEST_F(MethodChannelTest, ErrorReplyRaisesWithCodeMessageAndDetails)
{
    channel.setMethodCallHandler([](const MethodCall&, MethodResult result) {
        result.error(QStringLiteral("stale"), QStringLiteral("moved"), 42);
        // The answer after the error is ignored by the caller; DroppedReplies records it.
        result.success(1); // a second answer is dropped, and logged
    });
    // Created before the call so the drop made during the call is captured.
    const test::DroppedReplies dropped;
    try {
        test::await(channel.invokeMethod(QStringLiteral("start")));
        FAIL() << "expected a PlatformException";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("stale"));
        EXPECT_EQ(e.message(), QStringLiteral("moved"));
        EXPECT_EQ(e.details().toInt(), 42);
    }
    EXPECT_EQ(test::DroppedReplies::logged().size(), 1);
}

TEST_F(MethodChannelTest, MissingHandlerAndUnknownMethodRaiseMissingPlugin)
{
    EXPECT_THROW(test::await(channel.invokeMethod(QStringLiteral("x"))), MissingPluginException);
    channel.setMethodCallHandler([](const MethodCall&, MethodResult result) { result.notImplemented(); });
    EXPECT_THROW(test::await(channel.invokeMethod(QStringLiteral("x"))), MissingPluginException);
}

TEST_F(MethodChannelTest, DroppedOrThrowingHandlerStillAnswers)
{
    // The handler lets its MethodResult go unanswered, yet the call still ends, with "no-reply".
    channel.setMethodCallHandler([](const MethodCall&, MethodResult) {});
    try {
        test::await(channel.invokeMethod(QStringLiteral("x")));
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("no-reply"));
    }
    // The exception is turned into a PlatformException carrying what() as its message.
    channel.setMethodCallHandler([](const MethodCall&, MethodResult) { throw std::runtime_error("boom"); });
    try {
        test::await(channel.invokeMethod(QStringLiteral("x")));
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("handler-error"));
        EXPECT_EQ(e.message(), QStringLiteral("boom"));
    }
}

TEST_F(MethodChannelTest, ReplyIsDeliveredQueuedEvenWhenAnsweredAtOnce)
{
    bool handlerRan = false;
    channel.setMethodCallHandler([&](const MethodCall&, MethodResult result) {
        handlerRan = true;
        result.success(7);
    });
    bool resumed = false;
    // A named coroutine lambda: its captures must outlive the task.
    auto call = [&]() -> QCoro::Task<int> {
        const QVariant value = co_await channel.invokeMethod(QStringLiteral("now"));
        resumed = true;
        co_return value.toInt();
    };
    // The handler answers synchronously, but it has not run yet, so invokeMethod defers the
    // handler to the event loop.
    auto task = call();
    // Nothing runs inside the call itself.
    EXPECT_FALSE(handlerRan);
    EXPECT_FALSE(resumed);
    // Awaiting runs the loop: the handler runs, the reply is queued, and the coroutine resumes
    // with 7.
    EXPECT_EQ(test::await(std::move(task)), 7);
}

TEST_F(MethodChannelTest, AnswerGivenLaterArrives)
{
    std::optional<MethodResult> kept;
    channel.setMethodCallHandler([&](const MethodCall&, MethodResult result) {
        // The copy keeps the call open after the handler's own result is destroyed, so answering
        // through it 20 ms later still completes the call.
        kept = result;
        QTimer::singleShot(20, [&] { kept->success(QStringLiteral("late")); });
    });
    EXPECT_EQ(test::await(channel.invokeMethod(QStringLiteral("slow"))).toString(), QStringLiteral("late"));
}

} // namespace
