// The kept reminder schedule over the vault controller: written after memo changes, gone with a
// factory reset (file and keychain key), over the desktop keychain and real files.

#include "core/notifications/notification_service.h"
#include "core/notifications/reminder_schedule_keeper.h"
#include "core/notifications/reminder_schedule_store.h"
#include "core/platform/keychain_secret_store.h"
#include "core/storage/app_paths.h"
#include "state/vault_controller.h"
#include "support/test_support.h"
#include "support/vault_controller_fakes.h"
#include "support/wait_until.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

// A presenter that shows nothing, so the notification service can schedule and fire reminders in
// the test without any visible notice.
class SilentPresenter final : public NotificationPresenter
{
public:
    void present(const ReminderNotice&) override {}
};

// The vault controller's view of a notification service of the test's own.
class ServiceReminders final : public ReminderSync
{
public:
    // Keeps only a reference, so the service passed in must outlive this object; in the test both
    // live as locals, with the service declared first.
    explicit ServiceReminders(NotificationService& service) : service_(service) {}
    // Both overrides only await the matching service call, so each reminder pass of the controller
    // lands in the very scheduler the keeper watches.
    QCoro::Task<> init() override { co_await service_.init(); }
    QCoro::Task<> syncAll(QList<PasswordEntry> memos) override { co_await service_.syncAll(std::move(memos)); }

private:
    NotificationService& service_;
};

} // namespace

// Runs over the real desktop keychain and real files under a temporary folder, so the schedule
// file and its keychain key can be checked directly.
TEST(VaultControllerRemindersIntegrationTest, AFactoryResetRemovesTheKeptScheduleAndItsKey)
{
    QTemporaryDir dir;
    // The schedule path below follows from these base folders; passing nullopt at the end undoes
    // the change for later tests.
    AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
    const QString schedulePath = dir.filePath("support/quorin/reminders.enc");
    // A random service name per run keeps this test's keychain items apart from other runs and
    // from the app's own items.
    auto secrets = std::make_shared<KeychainSecretStore>("quorin-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
    ManualWallClock clock(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    SilentPresenter presenter;
    NotificationService service(clock, presenter);
    ReminderScheduleStore store(secrets);
    // Started before any memo exists, so the keeper is already watching the scheduler when the
    // first sync schedules the passport expiry.
    ReminderScheduleKeeper keeper(service.scheduler(), store, clock);
    keeper.start();

    VaultControllerServices services;
    services.secrets = secrets;
    services.reminders = std::make_shared<ServiceReminders>(service);
    services.biometric = std::make_shared<FakeAuthenticator>();
    // Both hooks do nothing, so the factory reset neither touches real preferences nor ends the
    // test process.
    services.clearPreferences = []() -> QCoro::Task<> { co_return; };
    services.exitProcess = [](int) {};
    auto controller = std::make_unique<VaultController>(services);

    await(controller->bootstrap());
    await(controller->setupMasterPassword("integration password", "hint"));
    await(controller->upsertPassword(
        PasswordEntry("Passport", "Renew", "pw", {.eventDate = EventDate(4, 1, 2026, {.kind = EventKind::expiry})})));
    // The schedule is written asynchronously: wait up to 10 seconds for the file to exist and the
    // keeper to be idle, so the key check does not race a write.
    ASSERT_TRUE(becomes([&] { return QFile::exists(schedulePath) && !keeper.writing(); }, true, 10'000));
    ASSERT_TRUE(await(secrets->read(ReminderScheduleStore::keyItem)).has_value());

    await(controller->factoryReset());
    // Waits until any write set off by the reset has finished before checking that the file and
    // its key are gone.
    ASSERT_TRUE(becomes([&] { return !keeper.writing(); }, true, 10'000));
    EXPECT_FALSE(QFile::exists(schedulePath));
    EXPECT_FALSE(await(secrets->read(ReminderScheduleStore::keyItem)).has_value());
    EXPECT_TRUE(service.scheduler().pending().isEmpty());
    // Loading through the store also finds nothing, so no schedule survives the reset.
    EXPECT_FALSE(await(store.load()).has_value());
    AppPaths::setBaseFolders(std::nullopt, std::nullopt);
}
