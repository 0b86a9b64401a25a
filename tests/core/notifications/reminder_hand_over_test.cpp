// The reminder agent the app starts as it quits: started in the environment the user gave the app.

#include "core/notifications/reminder_hand_over.h"
#include "core/platform/local_zone_pin.h"
#include "support/test_support.h"
#include "support/wait_until.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace quorin;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none yet)");
}

TEST(ReminderHandOverTest, TheAgentIsStartedWithoutTheZoneThisRunPinned)
{
    // The process's TZ comes back afterwards.
    const test::ScopedTimeZone restore("UTC");
    ::unsetenv("TZ");
    LocalZonePin::pinAtStartup([] { return std::optional<QByteArray>("Europe/Berlin"); });
    ASSERT_STREQ(std::getenv("TZ"), "Europe/Berlin");

    // Stands in for the agent: tells which TZ it was given.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("tz"));
    ASSERT_TRUE(ReminderHandOver::startDetachedProcess(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"${TZ-unset}\" > \"$0.part\" && mv \"$0.part\" \"$0\""), out}));
    EXPECT_TRUE(test::becomes([&] { return contentOf(out); }, QByteArray("unset")));

    LocalZonePin::pinAtStartup([] { return std::optional<QByteArray>(); });
}

} // namespace
