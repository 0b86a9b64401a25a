// The reminder schedule that cannot be kept for when the app is closed: the user is told once per
// run of failed writes, in the active language, through the app's snack bars.

#include "application/reminder_keeping_notice.h"
#include "core/notifications/reminder_schedule_keeper.h"
#include "core/notifications/reminder_schedule_store.h"
#include "core/notifications/reminder_scheduler.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/wall_clock.h"
#include "core/storage/app_paths.h"
#include "l10n/app_localizations.h"
#include "support/failing_file_ops.h"
#include "support/wait_until.h"
#include "widgets/snack_bar_service.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

using namespace quorin;

namespace {

class SilentPresenter final : public NotificationPresenter
{
public:
    void present(const ReminderNotice&) override {}
};

class ReminderKeepingNoticeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The texts, installed as at start-up.
        (void)AppLocalizations::instance();
        AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
        keeper.setDelay(std::chrono::milliseconds(0));
        keeper.start();
    }
    void TearDown() override { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }

    /// A change of the schedule, which the keeper writes.
    void change()
    {
        ++changes;
        scheduler.schedule({changes, QStringLiteral("memo"), 0, QStringLiteral("Passport"), QStringLiteral("Renew"),
                            clock.now().addDays(changes), false});
    }
    QTemporaryDir dir;
    ManualWallClock clock{QDateTime(QDate(2026, 3, 15), QTime(12, 0))};
    SilentPresenter presenter;
    ReminderScheduler scheduler{clock, presenter};
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    ReminderScheduleStore store{secrets};
    ReminderScheduleKeeper keeper{scheduler, store, clock};
    SnackBarService snackBars{nullptr};
    ReminderKeepingNotice notice{keeper, snackBars};
    int changes = 0;
};

TEST_F(ReminderKeepingNoticeTest, AScheduleThatCannotBeKeptIsToldOncePerRunOfFailures)
{
    secrets->setFailure(QStringLiteral("No keychain service available"));
    change();
    ASSERT_TRUE(test::becomes([&] { return snackBars.current(); },
                              QStringLiteral("Reminders can't be kept for when Quorin is closed: the keychain can't "
                                             "be used (No keychain service available). They appear only while "
                                             "Quorin is open.")));
    ASSERT_TRUE(keeper.failure());
    EXPECT_TRUE(keeper.failure()->keychain);

    // Failing again: told already.
    snackBars.dismiss();
    change();
    ASSERT_TRUE(test::becomes([&] { return keeper.writing(); }, false));
    EXPECT_FALSE(snackBars.showing());

    // Kept again, then failing again: told again.
    secrets->setFailure(std::nullopt);
    change();
    ASSERT_TRUE(test::becomes([&] { return keeper.failure().has_value(); }, false));
    EXPECT_FALSE(snackBars.showing());
    {
        // A full disk: the file and the system's reason in words, not the exception's text.
        test::FailingFileOps full(test::FailingFileOps::Op::write, 1, ENOSPC);
        ScopedFileOps installed(full);
        change();
        ASSERT_TRUE(test::becomes([&] { return snackBars.showing(); }, true));
    }
    const QRegularExpression diskFull(
        QStringLiteral("^Reminders can't be kept for when Quorin is closed \\(Couldn't write ")
        + QRegularExpression::escape(dir.filePath("support/quorin/"))
        + QStringLiteral(R"(reminders\.enc: the disk is full\)\. )"
                         R"(They appear only while Quorin is open\.$)"));
    EXPECT_TRUE(diskFull.match(snackBars.current()).hasMatch()) << snackBars.current().toStdString();
    EXPECT_FALSE(keeper.failure()->keychain);

    // Nothing scheduled: a keychain that cannot take the schedule's key away loses no reminder.
    snackBars.dismiss();
    secrets->setFailure(QStringLiteral("No keychain service available"));
    scheduler.cancelAll();
    ASSERT_TRUE(test::becomes([&] { return keeper.failure().has_value(); }, false));
    EXPECT_FALSE(snackBars.showing());
}

} // namespace
