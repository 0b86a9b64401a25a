/*
 * Runs NotificationService with DBusNotificationPresenter against a FakeNotificationDaemon, moving
 * a ManualWallClock to make reminders fall due. syncAll schedules the memos, and each clock.set
 * past a reminder's time has the service present it. waitForNotifyCalls returns every call the
 * daemon has recorded so far. The tests check what reaches the daemon, how the body is escaped
 * depending on the capabilities the daemon lists, and that the scheduler keeps its own record
 * whether or not a notification service answers.
 */
#include "core/notifications/notification_service.h"
#include "core/platform/dbus_notification_presenter.h"

#include "support/fake_notification_daemon.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::FakeNotificationDaemon;
using quorin::test::NotifyCall;
using quorin::test::ScopedTimeZone;

namespace {

// Qt::LocalTime makes these read as wall-clock times in whatever zone a test sets with
// ScopedTimeZone.
QDateTime local(int year, int month, int day, int hour = 9, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

// The password is left empty; among the options only id and eventDate are set.
PasswordEntry dated(const QString& id, const QString& title, const QString& note, EventDate date)
{
    return PasswordEntry(title, note, QString(), {.id = id, .eventDate = std::move(date)});
}

} // namespace

TEST(NotificationServiceIntegrationTest, DueRemindersReachTheDesktopWithTitleBodyAndMemoId)
{
    ScopedTimeZone zone("Europe/Berlin");
    FakeNotificationDaemon daemon; // reads markup in bodies
    ManualWallClock clock(local(2026, 3, 15, 12, 0));
    DBusNotificationPresenter presenter(daemon.connection());
    NotificationService service(clock, presenter);

    // The expiry has a one-day pre-alarm, so its first notice falls at 09:00 the day before the
    // due date. The birthday's first notice is on its own day.
    test::await(service.syncAll({
        dated("memo-1", "Passport <renew>", "Bring photos & <b>form</b>",
              EventDate(3, 20, 2026, {.kind = EventKind::expiry, .preAlarms = {PreAlarm::oneDay}})),
        dated("memo-2", "Mum", "Call", EventDate(4, 1, 1960, {.kind = EventKind::birthday})),
    }));
    // Moving the clock to the pre-alarm's time is all it takes for the notice to reach the daemon.
    clock.set(local(2026, 3, 19, 9, 0));
    QList<NotifyCall> calls = daemon.waitForNotifyCalls(1);
    ASSERT_EQ(calls.size(), 1);
    const NotifyCall& first = calls[0];
    EXPECT_EQ(first.appName, "Quorin");
    EXPECT_EQ(first.replacesId, 0u);
    EXPECT_EQ(first.summary, "Passport <renew>") << "the summary is never markup";
    // The body has &, < and > escaped because this daemon reads markup in bodies.
    EXPECT_EQ(first.body, "Bring photos &amp; &lt;b&gt;form&lt;/b&gt;");
    EXPECT_TRUE(first.actions.isEmpty());
    EXPECT_EQ(first.hints.value("x-quorin-memo-id"), QVariant("memo-1"));
    EXPECT_EQ(first.expireTimeout, -1);

    // Everything due at once (the machine slept through both) is shown.
    clock.set(local(2026, 4, 1, 10, 0));
    // The count covers all calls so far. Three means two new ones, the due date itself and the
    // birthday, both overdue at the new time.
    calls = daemon.waitForNotifyCalls(3);
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[1].hints.value("x-quorin-memo-id"), QVariant("memo-1"));
    EXPECT_EQ(calls[2].summary, "Mum");
    EXPECT_EQ(calls[2].hints.value("x-quorin-memo-id"), QVariant("memo-2"));

    // The app keeps its own record of what it showed.
    ASSERT_EQ(service.scheduler().shown().size(), 3);
    EXPECT_EQ(service.scheduler().shown()[0].memoId, "memo-1");
    EXPECT_EQ(service.scheduler().shown()[0].body, "Bring photos & <b>form</b>");
}

TEST(NotificationServiceIntegrationTest, ABodyIsSentAsTypedToAServerWithoutMarkup)
{
    // The capabilities listed here include no markup, so the body goes out unescaped.
    FakeNotificationDaemon daemon(QStringList{"body", "actions"});
    ManualWallClock clock(local(2026, 3, 15, 12, 0));
    DBusNotificationPresenter presenter(daemon.connection());
    NotificationService service(clock, presenter);
    test::await(service.syncAll({dated("m", "Tax", "A & B <due>", EventDate(3, 16, 2026, {.kind = EventKind::expiry}))}));
    clock.set(local(2026, 3, 16, 9, 0));
    const QList<NotifyCall> calls = daemon.waitForNotifyCalls(1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].body, "A & B <due>");
}

TEST(NotificationServiceIntegrationTest, WithoutANotificationServiceTheScheduleGoesOn)
{
    ManualWallClock clock(local(2026, 3, 15, 12, 0));
    // A connection under a name that was never connected has no bus behind it, yet the scheduler
    // still moves the reminder from pending to shown.
    DBusNotificationPresenter presenter(QDBusConnection(QStringLiteral("not-connected")));
    NotificationService service(clock, presenter);
    test::await(service.syncAll({dated("m", "A", "B", EventDate(3, 16, std::nullopt, {.kind = EventKind::birthday}))}));
    clock.set(local(2026, 3, 16, 9, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(service.scheduler().shown().size(), 1);
    // The birthday repeats yearly, so the shown slot is replaced by next year's.
    EXPECT_EQ(service.scheduler().pending().size(), 1) << "next year's";
}
