// The quorin program in its reminders-only mode, as a process of its own: it fires the sealed
// schedule with the app closed, and a second one started beside it ends at once. The notification
// daemon, the keychain and the name org.quorin.Reminders are on the test's session bus.
#include "core/notifications/reminder_agent.h"
#include "core/notifications/reminder_schedule_store.h"
#include "core/platform/secret_store.h"
#include "core/storage/app_paths.h"
#include "support/fake_notification_daemon.h"
#include "support/test_support.h"
#include "support/wait_until.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::await;
using quorin::test::becomes;
using quorin::test::FakeNotificationDaemon;

namespace {

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5'000)) {
        process.kill();
        process.waitForFinished(5'000);
    }
}

} // namespace

TEST(ReminderAgentProgramIntegrationTest, TheAgentFiresWithTheAppClosedAndASecondOneEndsAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = dir.filePath("data");
    AppPaths::setBaseFolders(data, dir.filePath("documents"));
    const std::unique_ptr<FakeNotificationDaemon> daemon = FakeNotificationDaemon::onSessionBus();

    // What the app writes when it quits: one reminder two seconds ahead.
    ReminderScheduleStore store(SecretStore::platform());
    const QDateTime at = QDateTime::currentDateTime().addSecs(2);
    await(store.save({{{8, "memo-1", 0, "Dentist", "Room 4", at, false}, at}}));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", data);
    QProcess agent;
    QProcess second;
    for (QProcess* process : {&agent, &second}) {
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
    }
    agent.start(QStringLiteral(QUORIN_HOST_PROGRAM), {"--reminders"});
    ASSERT_TRUE(agent.waitForStarted(10'000));
    ASSERT_TRUE(becomes(
        [&] { return daemon->connection().interface()->isServiceRegistered(ReminderAgent::serviceName).value(); },
        true, 10'000));

    second.start(QStringLiteral(QUORIN_HOST_PROGRAM), {"--reminders"});
    ASSERT_TRUE(second.waitForStarted(10'000));
    EXPECT_TRUE(second.waitForFinished(10'000)) << "one scheduler at a time";
    EXPECT_EQ(second.exitCode(), 0);

    const QList<test::NotifyCall> calls = daemon->waitForNotifyCalls(1, 15'000);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].summary, "Dentist");
    EXPECT_EQ(calls[0].body, "Room 4");
    EXPECT_EQ(calls[0].hints.value("x-quorin-memo-id"), QVariant("memo-1"));

    // Nothing left to fire: the agent removes the schedule and ends.
    EXPECT_TRUE(agent.waitForFinished(15'000));
    EXPECT_EQ(agent.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(data + "/quorin/reminders.enc"));
    EXPECT_EQ(daemon->notifyCalls().size(), 1);
    stop(agent);
    stop(second);
    AppPaths::setBaseFolders(std::nullopt, std::nullopt);
}
