/*
 * Tests for ChannelOcrService, which sends image bytes over a MethodChannel and turns the reply
 * into recognized text. The fixture opens a channel under the service's own channel name, so a
 * handler set on it answers the service's calls. Each test swaps in a handler that answers, fails
 * or never replies. From that, the tests check the call's method and argument, reading a null
 * reply as empty text, error codes, the missing-host case and the reply deadline.
 */
#include "core/ocr/ocr_service.h"
#include "core/platform/method_channel.h"
#include "core/platform/platform_exception.h"

#include "support/test_support.h"
#include "support/wait_until.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace quorin;
using namespace std::chrono_literals;

namespace {

class ChannelOcrServiceTest : public ::testing::Test
{
protected:
    MethodChannel channel{ChannelOcrService::channelName};
    // Clearing the handler keeps one test's handler from answering the next test's calls; the
    // missing-host check starts from no handler at all.
    void TearDown() override { channel.setMethodCallHandler({}); }
};

TEST_F(ChannelOcrServiceTest, SendsTheBytesAsTheWholeArgumentAndReadsNullAsEmpty)
{
    QVariant received;
    QString method;
    // The handler captures answer by reference, so reassigning it later changes the next reply
    // without installing a new handler.
    QVariant answer = QStringLiteral("첫 줄\nsecond");
    channel.setMethodCallHandler([&](const MethodCall& call, MethodResult result) {
        method = call.method;
        received = call.arguments;
        result.success(answer);
    });
    const ChannelOcrService service;
    EXPECT_EQ(test::await(service.recognize(QByteArray("\x89PNG", 4))), QStringLiteral("첫 줄\nsecond"));
    EXPECT_EQ(method, QStringLiteral("recognize"));
    // The bytes are the whole argument, not wrapped in a map, so the received value's type is a
    // QByteArray.
    EXPECT_EQ(received.typeId(), QMetaType::QByteArray);
    EXPECT_EQ(received.toByteArray(), QByteArray("\x89PNG", 4));

    // A null reply reads as an empty QString rather than as an error.
    answer = QVariant();
    EXPECT_EQ(test::await(service.recognize("x")), QString());
}

TEST_F(ChannelOcrServiceTest, ErrorRepliesAndAMissingHostFail)
{
    const auto service = OcrService::forPlatform();
    // No handler is set yet, so this first call must fail as a missing plugin.
    EXPECT_THROW(test::await(service->recognize("x")), MissingPluginException);
    channel.setMethodCallHandler([](const MethodCall&, MethodResult result) {
        result.error(QStringLiteral("bad_image"), QStringLiteral("이미지를 해석할 수 없습니다"));
    });
    try {
        test::await(service->recognize("x"));
        FAIL() << "expected an error";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("bad_image"));
    }
}

TEST_F(ChannelOcrServiceTest, NoReplyWithinTheDeadlineFailsAndTheLateReplyIsDropped)
{
    // The handler keeps the result without answering, so the call can end only through the 50 ms
    // deadline.
    std::optional<MethodResult> held;
    channel.setMethodCallHandler([&](const MethodCall&, MethodResult result) { held = result; });
    const ChannelOcrService service(50ms);
    try {
        test::await(service.recognize("x"));
        FAIL() << "expected the deadline";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("deadline"));
    }
    ASSERT_TRUE(held);
    // Answering after the deadline must be dropped quietly, without resuming the await that
    // already failed.
    held->success(QStringLiteral("late"));
    bool settled = false;
    // A zero-delay timer queued after the late answer fires only if the event loop keeps running
    // past whatever that answer queued.
    QTimer::singleShot(0, [&] { settled = true; });
    ASSERT_TRUE(test::becomes([&] { return settled; }, true));
}

} // namespace
