// The reminder agent and the app's hand-over on a bus of their own, with python3-dbusmock's
// notification daemon, the real keychain and the sealed schedule in a temporary data folder. The
// clock is a manual one: a reminder's time comes when the test sets it.
#include "core/notifications/notification_service.h"
#include "core/notifications/reminder_agent.h"
#include "core/notifications/reminder_hand_over.h"
#include "core/notifications/reminder_schedule_store.h"

#include "core/crypto/crypto_service.h"
#include "core/platform/dbus_notification_presenter.h"
#include "core/platform/keychain_secret_store.h"
#include "core/storage/app_paths.h"
#include "support/fake_notification_daemon.h"
#include "support/test_support.h"
#include "support/wait_until.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using namespace quorin;
using quorin::test::await;
using quorin::test::becomes;
using quorin::test::FakeNotificationDaemon;
using quorin::test::NotifyCall;
using quorin::test::ScopedTimeZone;

namespace {

QDateTime agentTime(int year, int month, int day, int hour = 9, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

const QString secretPassword = QStringLiteral("hunter2-never-shown");

// One scheduler process's view: its own bus connection (its own unique name) and presenter.
struct Process
{
    QDBusConnection bus;
    std::unique_ptr<DBusNotificationPresenter> presenter;
};

class ReminderAgentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
    }
    void TearDown() override
    {
        // Writes under way finish first: they resume into the agents.
        for (const auto& agent : agents)
            EXPECT_TRUE(becomes([&] { return !agent->keeper().writing(); }, true, 10'000));
        agents.clear();
        await(store.remove());
        for (const QString& name : connections)
            QDBusConnection::disconnectFromBus(name);
        AppPaths::setBaseFolders(std::nullopt, std::nullopt);
    }

    Process process()
    {
        const QString name = QStringLiteral("scheduler-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        connections.append(name);
        QDBusConnection bus = QDBusConnection::connectToBus(daemon.address(), name);
        return {bus, std::make_unique<DBusNotificationPresenter>(bus)};
    }

    /// A new agent process; started, it reports whether it took the name.
    ReminderAgent& newAgent()
    {
        processes.push_back(process());
        agents.push_back(std::make_unique<ReminderAgent>(processes.back().bus, store, clock, *processes.back().presenter));
        agents.back()->keeper().setDelay(std::chrono::milliseconds(0));
        return *agents.back();
    }

    /// The last agent made ends as a killed process would: gone without a word, its connection
    /// closed (the bus releases its name).
    void killLastAgent()
    {
        const QString name = processes.back().bus.name();
        agents.pop_back();
        processes.pop_back();
        QDBusConnection::disconnectFromBus(name);
    }

    [[nodiscard]] QString schedulePath() const { return dir.filePath("support/quorin/reminders.enc"); }

    /// The schedule's plain form as the file holds it.
    QByteArray storedPlainText()
    {
        const std::optional<QByteArray> key = await(secrets->read(ReminderScheduleStore::keyItem));
        QFile file(schedulePath());
        if (!key || !file.open(QIODevice::ReadOnly))
            return {};
        return CryptoService::instance().decryptNow(file.readAll(), SecretKey::fromBytes(QByteArray::fromBase64(*key)));
    }

    static SavedReminder reminder(const QString& memoId, const QDateTime& at, bool yearly)
    {
        return {{NotificationService::id(memoId, 0), memoId, 0, "Title " + memoId, "Note " + memoId, at, yearly}, at};
    }

    static QStringList pendingIds(const ReminderScheduler& scheduler)
    {
        QStringList ids;
        for (const SavedReminder& r : scheduler.saved())
            ids.append(r.reminder.memoId + "@" + r.reminder.at.toLocalTime().toString(Qt::ISODate));
        return ids;
    }

    ScopedTimeZone zone{"Europe/Berlin"};
    QTemporaryDir dir;
    FakeNotificationDaemon daemon;
    std::shared_ptr<SecretStore> secrets = std::make_shared<KeychainSecretStore>(
        QStringLiteral("quorin-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    ReminderScheduleStore store{secrets};
    ManualWallClock clock{agentTime(2026, 3, 15, 12, 0)};
    QStringList connections;
    std::vector<Process> processes;
    std::vector<std::unique_ptr<ReminderAgent>> agents;
};

TEST_F(ReminderAgentTest, AfterTheAppQuitsTheAgentShowsTheRemindersAtTheirTime)
{
    Process app = process();
    NotificationService service(clock, *app.presenter);
    ReminderHandOver handOver(app.bus, service.scheduler(), store, clock);
    await(service.init());
    await(handOver.takeOver());
    const PasswordEntry memo("Passport", "Bring photos", secretPassword,
                             {.id = "memo-1", .userId = "me@example.org", .url = "https://example.org",
                              .eventDate = EventDate(3, 20, 2026, {.kind = EventKind::expiry,
                                                                   .preAlarms = {PreAlarm::oneDay}})});
    await(service.syncAll({memo}));

    bool agentStarted = false;
    await(handOver.handBack([&] { agentStarted = true; }));
    ASSERT_TRUE(agentStarted);
    // Sealed, and without the sign-in's secret even in its plain form.
    const QByteArray plain = storedPlainText();
    ASSERT_TRUE(plain.contains("Passport"));
    EXPECT_FALSE(plain.contains(secretPassword.toUtf8()));
    EXPECT_FALSE(plain.contains("me@example.org"));

    ReminderAgent& agent = newAgent();
    ASSERT_TRUE(await(agent.start()));
    EXPECT_EQ(pendingIds(agent.scheduler()),
              (QStringList{"memo-1@2026-03-19T09:00:00", "memo-1@2026-03-20T09:00:00"}));

    clock.set(agentTime(2026, 3, 19, 9, 0));
    QList<NotifyCall> calls = daemon.waitForNotifyCalls(1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].summary, "Passport");
    EXPECT_EQ(calls[0].body, "Bring photos");
    EXPECT_EQ(calls[0].hints.value("x-quorin-memo-id"), QVariant("memo-1"));
    EXPECT_TRUE(service.scheduler().shown().isEmpty()) << "the app has handed over";

    // The last reminder shown, the agent has nothing left: it removes the schedule and ends.
    QSignalSpy finished(&agent, &ReminderAgent::finished);
    clock.set(agentTime(2026, 3, 20, 9, 0));
    calls = daemon.waitForNotifyCalls(2);
    ASSERT_EQ(calls.size(), 2);
    for (const NotifyCall& call : calls) {
        for (const QString& text : {call.summary, call.body, call.appName})
            EXPECT_FALSE(text.contains(secretPassword));
        for (const QVariant& hint : call.hints)
            EXPECT_FALSE(hint.toString().contains(secretPassword));
    }
    ASSERT_TRUE(becomes([&] { return finished.count(); }, 1, 10'000));
    EXPECT_FALSE(QFile::exists(schedulePath()));
    EXPECT_FALSE(await(secrets->read(ReminderScheduleStore::keyItem)).has_value());
}

TEST_F(ReminderAgentTest, ARestartedAgentKeepsTheScheduleAndMissedRemindersAreHandledAsAtScheduling)
{
    // Written two hours ago, when the last scheduler stopped; nothing ran since.
    await(store.save({reminder("missed-once", agentTime(2026, 3, 15, 11, 30), false),
                      reminder("missed-yearly", agentTime(2026, 3, 15, 11, 0), true),
                      reminder("ahead", agentTime(2026, 3, 15, 13, 0), false)},
                     agentTime(2026, 3, 15, 10, 0)));
    ReminderAgent& first = newAgent();
    ASSERT_TRUE(await(first.start()));
    const QStringList expected{"ahead@2026-03-15T13:00:00", "missed-yearly@2027-03-15T11:00:00"};
    EXPECT_EQ(pendingIds(first.scheduler()), expected);
    EXPECT_TRUE(first.scheduler().shown().isEmpty()) << "never shown late";
    await(first.keeper().flush());

    killLastAgent();
    ASSERT_TRUE(becomes(
        [&] { return !daemon.connection().interface()->isServiceRegistered(ReminderAgent::serviceName); },
        true, 10'000));
    ReminderAgent& second = newAgent();
    ASSERT_TRUE(await(second.start()));
    EXPECT_EQ(pendingIds(second.scheduler()), expected);

    clock.set(agentTime(2026, 3, 15, 13, 0));
    const QList<NotifyCall> calls = daemon.waitForNotifyCalls(1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].summary, "Title ahead");
    EXPECT_EQ(second.scheduler().shown().size(), 1);
}

TEST_F(ReminderAgentTest, TwoSchedulersNeverBothFire)
{
    await(store.save({reminder("a", agentTime(2026, 3, 15, 13, 0), false), reminder("b", agentTime(2026, 3, 16), false)},
                     clock.now()));
    ReminderAgent& running = newAgent();
    ASSERT_TRUE(await(running.start()));
    EXPECT_FALSE(await(newAgent().start())) << "a second agent (autostart again) ends at once";

    // The app starts: the agent stops firing, hands back and ends; the app holds the name.
    Process app = process();
    NotificationService service(clock, *app.presenter);
    ReminderHandOver handOver(app.bus, service.scheduler(), store, clock);
    QSignalSpy handedOver(&running, &ReminderAgent::finished);
    await(service.init());
    await(handOver.takeOver());
    EXPECT_EQ(handedOver.count(), 1);
    EXPECT_EQ(pendingIds(service.scheduler()), (QStringList{"a@2026-03-15T13:00:00", "b@2026-03-16T09:00:00"}));
    ASSERT_TRUE(becomes([&] { return app.bus.interface()->serviceOwner(ReminderAgent::serviceName).value(); },
                        app.bus.baseService(), 10'000));
    ReminderAgent& late = newAgent();
    EXPECT_FALSE(await(late.start())) << "an agent started while the app runs ends at once";

    clock.set(agentTime(2026, 3, 15, 13, 0));
    EXPECT_EQ(service.scheduler().shown().size(), 1);
    for (const auto& agent : agents)
        EXPECT_TRUE(agent->scheduler().shown().isEmpty());
    EXPECT_EQ(daemon.waitForNotifyCalls(1).size(), 1);

    // The app quits: the agent it starts takes over what is left, and nothing is shown twice.
    await(handOver.handBack({}));
    ReminderAgent& next = newAgent();
    ASSERT_TRUE(await(next.start()));
    EXPECT_EQ(pendingIds(next.scheduler()), QStringList{"b@2026-03-16T09:00:00"});
    clock.set(agentTime(2026, 3, 16, 9, 0));
    EXPECT_EQ(next.scheduler().shown().size(), 1);
    EXPECT_EQ(service.scheduler().shown().size(), 1);
    EXPECT_EQ(daemon.waitForNotifyCalls(2).size(), 2);
    ASSERT_TRUE(becomes([&] { return !handOver.keeper().writing(); }, true, 10'000));
}

TEST_F(ReminderAgentTest, AHandOverAskedWhileTheAgentLoadsIsAnsweredOnceItHasLoaded)
{
    await(store.save({reminder("a", agentTime(2026, 3, 15, 13, 0), false)}, clock.now()));
    ReminderAgent& agent = newAgent();
    QCoro::Task<bool> starting = agent.start(); // reading the keychain now
    Process app = process();
    NotificationService service(clock, *app.presenter);
    ReminderHandOver handOver(app.bus, service.scheduler(), store, clock);
    await(service.init());
    await(handOver.takeOver());
    // The keychain may answer before the app asks or after: an agent still loading ends as soon as
    // it has loaded, one that had loaded hands over. Either way only the app shows it (below).
    (void)await(std::move(starting));
    EXPECT_EQ(pendingIds(service.scheduler()), QStringList{"a@2026-03-15T13:00:00"});
    clock.set(agentTime(2026, 3, 15, 13, 0));
    EXPECT_TRUE(agent.scheduler().shown().isEmpty());
    EXPECT_EQ(service.scheduler().shown().size(), 1);
    ASSERT_TRUE(becomes([&] { return !handOver.keeper().writing(); }, true, 10'000));
}

} // namespace
