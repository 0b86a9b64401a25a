// The screens over the real vault controller (temporary data folder, in-memory keychain): set up a
// vault, lock from the rail, a wrong and a right password, then a backup restored at first run.

#include "application/app_singletons.h"
#include "widgets/screen_services.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/storage/app_paths.h"
#include "state/vault_controller.h"
#include "support/app_harness.h"
#include "support/test_support.h"
#include "support/vault_controller_fakes.h"
#include "widgets/snack_bar_service.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

// Fixture that runs the real Main QML over a VaultController whose secrets live in memory, whose
// reminders and biometric check are fakes, and whose data sits in a temporary folder that SetUp
// points AppPaths at and TearDown clears again.
class AppFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
        VaultControllerServices services;
        services.secrets = std::make_shared<MemorySecretStore>();
        services.reminders = std::make_shared<FakeReminders>(std::make_shared<QStringList>());
        services.biometric = std::make_shared<FakeAuthenticator>();
        // Preference clearing is a coroutine that finishes at once, and exitProcess ignores its
        // code, so any flow that calls it leaves the test process running.
        services.clearPreferences = []() -> QCoro::Task<> { co_return; };
        services.exitProcess = [](int) {};
        controller = std::make_unique<VaultController>(services);

        AppSingletons::Objects objects;
        objects.vault = controller.get();
        objects.preferences = std::make_shared<MemoryPreferencesStore>();
        // The lock action forwards to the fixture's controller; it captures this, so it is valid
        // only while the fixture lives.
        objects.lock = [this] { controller->lock(); };
        auto* state = new AppSingletons(qml.engine(), objects);
        // The services are registered before qml.load, so they are already present when Main and
        // its screens are built.
        state->services().set<VaultController>(controller.get());
        state->services().set<UnlockThrottle>(&throttle);
        state->services().set<const Clock>(&clock);
        state->services().set<OpenFileDialog>(&openFile);
        qml.load("import Quorin\nMain { width: 800; height: 1000 }\n");
    }
    void TearDown() override { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }

    QQuickItem* find(const char* name) const { return qml.find(QString::fromLatin1(name)); }
    // Sets the text property directly instead of sending key presses, then processes events so
    // that bindings on the field react before the next step.
    void type(const char* name, const QString& text) const
    {
        find(name)->setProperty("text", text);
        QCoreApplication::processEvents();
    }
    /// Runs the event loop until the controller's status is the expected one (or times out).
    bool waitForStatus(AppStatus status) const
    {
        // Polls at most 600 times 50 ms, about 30 s, then waits 320 ms more so the new screen is
        // in place; the status is checked again after that wait.
        for (int i = 0; i < 600 && controller->status() != status; ++i)
            QTest::qWait(50);
        QTest::qWait(320); // the cross-fade
        return controller->status() == status;
    }
    /// Waits for the password prompt to open.
    bool waitForPrompt() const
    {
        // At most 100 polls of 50 ms, about 5 s; the prompt counts as open once its
        // passphraseField item exists.
        for (int i = 0; i < 100 && !find("passphraseField"); ++i)
            QTest::qWait(50);
        return find("passphraseField") != nullptr;
    }
    bool waitForSnackBar() const
    {
        for (int i = 0; i < 600 && !SnackBarService::instance()->showing(); ++i)
            QTest::qWait(50);
        return SnackBarService::instance()->showing();
    }
    bool waitForIdle() const
    {
        // Dereferences unlockState without a check, so that object must exist; the loop allows up
        // to about 30 s for busy to become false.
        for (int i = 0; i < 600 && qml.find<QObject>(QStringLiteral("unlockState"))->property("busy").toBool(); ++i)
            QTest::qWait(50);
        return !qml.find<QObject>(QStringLiteral("unlockState"))->property("busy").toBool();
    }

    QTemporaryDir dir;
    std::unique_ptr<VaultController> controller;
    // Members are initialised in declaration order, so clock must stay above throttle, which is
    // built from it.
    ManualClock clock;
    UnlockThrottle throttle{clock};
    ScriptedOpenFile openFile;
    QmlHarness qml;
};

TEST_F(AppFlowTest, SetupLockUnlockAndRestoreAtFirstRun)
{
    ASSERT_NE(find("splash"), nullptr);
    await(controller->bootstrap());
    ASSERT_TRUE(waitForStatus(AppStatus::needsSetup));
    ASSERT_TRUE(qml.find<QObject>(QStringLiteral("unlockState"))->property("setup").toBool());

    type("passwordField", QStringLiteral("Quorin#2024"));
    type("confirmField", QStringLiteral("Quorin#2024"));
    type("hintField", QStringLiteral(" hometown "));
    qml.click(find("submitButton"));
    ASSERT_TRUE(waitForStatus(AppStatus::unlocked));
    ASSERT_NE(find("homeScreen"), nullptr);

    qml.click(find("lockButton"));
    ASSERT_TRUE(waitForStatus(AppStatus::locked));
    EXPECT_EQ(find("homeScreen"), nullptr);
    EXPECT_FALSE(qml.find<QObject>(QStringLiteral("unlockState"))->property("setup").toBool());

    type("passwordField", QStringLiteral("Quorin#2025"));
    qml.click(find("submitButton"));
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(find("errorBox")->property("text").toString(), QStringLiteral("Incorrect password."));
    EXPECT_EQ(throttle.failures(), 1);

    qml.click(find("hintButton"));
    QTest::qWait(50);
    EXPECT_EQ(find("hintText")->property("text").toString(), QStringLiteral("\"hometown\""));

    type("passwordField", QStringLiteral("Quorin#2024"));
    qml.click(find("submitButton"));
    ASSERT_TRUE(waitForStatus(AppStatus::unlocked));
    EXPECT_EQ(throttle.failures(), 0);

    // A backup of this vault, restored at the first run after a reset: its password opens it.
    const QByteArray backup = await(controller->exportBackup(QStringLiteral("backup pw")));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(backup);
    file.flush();
    (void)await(controller->factoryReset());
    ASSERT_TRUE(waitForStatus(AppStatus::needsSetup));

    // The scripted open-file dialog answers with this path, so the restore reads the backup
    // written above.
    openFile.answer = file.fileName();
    // The snack bar is cleared so that waitForSnackBar sees only the message raised by this
    // restore.
    SnackBarService::instance()->clear();
    qml.click(find("restoreButton"));
    ASSERT_TRUE(waitForPrompt());
    type("passphraseField", QStringLiteral("wrong pw"));
    qml.click(find("passphraseOk"));
    ASSERT_TRUE(waitForSnackBar());
    EXPECT_EQ(SnackBarService::instance()->current(), QStringLiteral("Wrong backup password"));

    ASSERT_TRUE(waitForIdle());
    // The second attempt is started by calling unlockState's restoreFromBackup method directly;
    // openFile.answer still holds the same backup path.
    QMetaObject::invokeMethod(qml.find<QObject>(QStringLiteral("unlockState")), "restoreFromBackup");
    ASSERT_TRUE(waitForPrompt());
    type("passphraseField", QStringLiteral("backup pw"));
    qml.click(find("passphraseOk"));
    ASSERT_TRUE(waitForStatus(AppStatus::unlocked));
    // Locking and then unlocking with "backup pw" shows that the restored vault opens with the
    // backup's password, not with the one used at setup.
    controller->lock();
    EXPECT_TRUE(await(controller->unlockWithPassword(QStringLiteral("backup pw"))));
}

// A plain text file is given as the backup: the snack bar reports that the file could not be read,
// the status stays needsSetup, and once unlockState is no longer busy the restore button is
// enabled again.
TEST_F(AppFlowTest, RestoringAFileThatIsNotABackupSaysSoAndKeepsTheSetupForm)
{
    await(controller->bootstrap());
    ASSERT_TRUE(waitForStatus(AppStatus::needsSetup));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("just some notes, not a backup\n");
    file.flush();

    openFile.answer = file.fileName();
    SnackBarService::instance()->clear();
    qml.click(find("restoreButton"));
    ASSERT_TRUE(waitForPrompt());
    type("passphraseField", QStringLiteral("any pw"));
    qml.click(find("passphraseOk"));
    ASSERT_TRUE(waitForSnackBar());
    EXPECT_EQ(SnackBarService::instance()->current(), QStringLiteral("Couldn't read the file"));
    EXPECT_TRUE(find("snackBar")->isVisible());
    EXPECT_EQ(controller->status(), AppStatus::needsSetup);
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(find("restoreButton")->isEnabled());
}

} // namespace
