/*
 * Exercises ClipboardGuard, which puts a secret on the system clipboard with a password-manager
 * hint and schedules a single clear. The fixture restores the real clear delay after each test,
 * because setClearDelayForTests changes state that outlives a test. Tests shorten the delay and
 * then poll pendingClearIn or the clipboard text with QTest::qWaitFor. That call runs the event
 * loop, so the clear timer gets a chance to fire.
 */
#include "core/util/clipboard_guard.h"

#include "support/await_rethrowing.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using quorin::ClipboardGuard;

namespace {

class ClipboardGuardTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Without this, a shortened delay from one test would carry into the next one and break
        // the 45-second check.
        ClipboardGuard::setClearDelayForTests(std::chrono::seconds(ClipboardGuard::clearAfterSeconds));
    }

    static QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

    static bool waitUntilNoClearPending()
    {
        // Polls for up to 10 seconds and returns false on timeout, so callers assert on the
        // result.
        return QTest::qWaitFor([] { return !ClipboardGuard::pendingClearIn(); }, 10'000);
    }
};

} // namespace

TEST_F(ClipboardGuardTest, CopyIsMarkedSecretAndClearedAfter45Seconds)
{
    quorin::test::awaitRethrowing(ClipboardGuard::copySensitive(QStringLiteral("hunter2")));

    EXPECT_EQ(clipboard().text(), QStringLiteral("hunter2"));
    const QMimeData* data = clipboard().mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArrayLiteral("secret"));

    const auto pending = ClipboardGuard::pendingClearIn();
    ASSERT_TRUE(pending.has_value());
    EXPECT_GT(*pending, 44s);
    EXPECT_LE(*pending, 45s);
}

TEST_F(ClipboardGuardTest, EachCopyRestartsTheOneClearTimer)
{
    constexpr std::chrono::milliseconds delay = 600ms;
    ClipboardGuard::setClearDelayForTests(delay);
    const QString secret = QStringLiteral("same secret twice");

    quorin::test::awaitRethrowing(ClipboardGuard::copySensitive(secret));
    // The second copy comes 300 ms into the first copy's 600 ms delay.
    QTest::qWait(300);
    QElapsedTimer sinceSecondCopy;
    sinceSecondCopy.start();
    quorin::test::awaitRethrowing(ClipboardGuard::copySensitive(secret));

    // A leftover timer of the first copy would clear it 300 ms too early.
    ASSERT_TRUE(QTest::qWaitFor([] { return clipboard().text().isEmpty(); }, 10'000));
    EXPECT_GE(sinceSecondCopy.elapsed(), delay.count());
    EXPECT_FALSE(ClipboardGuard::pendingClearIn().has_value());
}

TEST_F(ClipboardGuardTest, TextCopiedMeanwhileIsKept)
{
    ClipboardGuard::setClearDelayForTests(100ms);
    quorin::test::awaitRethrowing(ClipboardGuard::copySensitive(QStringLiteral("hunter2")));
    // The clipboard changes before the 100 ms clear fires, and the guard must leave this new text
    // in place when its timer ends.
    clipboard().setText(QStringLiteral("a shopping list"));

    ASSERT_TRUE(waitUntilNoClearPending());
    EXPECT_EQ(clipboard().text(), QStringLiteral("a shopping list"));
}
