// The cloud backup controller's rules over a scripted provider, the in-memory keychain and
// preferences, a manual upload delay and a manual clock.

#include "core/cloud/cloud_backup_provider.h"
#include "core/cloud/cloud_exceptions.h"
#include "core/cloud/desktop_google_auth.h"
#include "core/cloud/google_drive_provider.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/wall_clock.h"
#include "core/util/one_shot_timer.h"
#include "core/util/start_detached.h"
#include "state/cloud_controller.h"
#include "support/test_support.h"
#include "support/wait_until.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace quorin {
namespace {

using test::await;
using test::becomes;

/// What a held upload waits for.
class UploadGate : public QObject
{
    Q_OBJECT

signals:
    // Emitted by ScriptedProvider::release(); a held upload resumes when it sees it.
    void opened();
};

/// A drive that records uploads; uploads can be held until released, to test what happens meanwhile.
class ScriptedProvider final : public CloudBackupProvider
{
public:
    // Always configured, so only signedIn decides whether the controller can reach it.
    [[nodiscard]] bool isConfigured() const override { return true; }
    [[nodiscard]] std::optional<QString> accountLabel() const override
    {
        return signedIn ? std::optional<QString>(QStringLiteral("Google Drive")) : std::nullopt;
    }
    // Counted so a test can show that a run without a passphrase never consults the provider.
    QCoro::Task<bool> isConnected() override
    {
        ++connectionChecks;
        co_return signedIn;
    }
    // Signs in exactly when connectSucceeds is set and reports that outcome.
    QCoro::Task<bool> connect() override { co_return signedIn = connectSucceeds; }
    QCoro::Task<> disconnect() override
    {
        signedIn = false;
        co_return;
    }
    QCoro::Task<QList<CloudFile>> list() override
    {
        ++lists;
        co_return QList<CloudFile>{};
    }
    // Counts attempts and how many uploads run at once, with maxRunning as the high-water mark
    // that shows uploads never overlap; running drops before any failure is rethrown, and the name
    // and bytes are recorded only when no failure is set.
    QCoro::Task<> upload(QString name, QByteArray bytes) override
    {
        ++attempts;
        ++running;
        maxRunning = std::max(maxRunning, running);
        if (holdUploads)
            co_await qCoro(&gate, &UploadGate::opened);
        --running;
        if (failure)
            std::rethrow_exception(failure);
        names.append(name);
        contents.append(bytes);
    }
    QCoro::Task<QByteArray> download(CloudFile) override { co_return QByteArray(); }
    // Records the keep count each prune asked for.
    QCoro::Task<> pruneKeepingLatest(int keep) override
    {
        prunes.append(keep);
        co_return;
    }

    /// Lets the held upload finish.
    void release() { emit gate.opened(); }

    bool signedIn = true;
    bool connectSucceeds = true;
    bool holdUploads = false;
    // When set, every upload throws it after its hold, of whatever type was stored.
    std::exception_ptr failure;
    UploadGate gate;
    int attempts = 0;
    int running = 0;
    int maxRunning = 0;
    int connectionChecks = 0;
    int lists = 0;
    QStringList names;
    QList<QByteArray> contents;
    QList<int> prunes;
};

// The provider, keychain and preferences are shared with the controller so tests can inspect them;
// the upload timer is handed over, leaving delay as a raw pointer to fire or check.
class CloudControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto timer = std::make_unique<ManualOneShotTimer>();
        delay = timer.get();
        controller = std::make_unique<CloudController>(CloudController::Services{
            .provider = provider,
            .secrets = secrets,
            .preferences = preferences,
            .uploadTimer = std::move(timer),
            .clock = &clock,
        });
    }

    /// On, with a password and a builder: ready to upload.
    void setUpReady()
    {
        controller->setEnabled(true);
        await(controller->setBackupPassphrase(QStringLiteral("cloud pass")));
        // Records each passphrase handed to it and returns "backup-N", N counting builds, so
        // uploaded contents show which build they carried.
        controller->attachBackupBuilder([this](QString password) -> QCoro::Task<QByteArray> {
            passwords.append(password);
            co_return QByteArray("backup-") + QByteArray::number(++built);
        });
    }

    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    // At 09:05:07, the one upload in the burst test is named 20260301-090507.
    ManualWallClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))};
    ManualOneShotTimer* delay = nullptr;
    std::unique_ptr<CloudController> controller;
    QStringList passwords;
    int built = 0;
};

// Ten changes restart the timer ten times but leave one 30 s delay pending and nothing uploaded;
// one fire then builds once with the stored passphrase, uploads, prunes to five and records the
// time as milliseconds since epoch under cloud_last_upload.
TEST_F(CloudControllerTest, ABurstOfSavesUploadsOnceThirtySecondsAfterTheLast)
{
    setUpReady();
    for (int i = 0; i < 10; ++i)
        controller->onDataChanged();
    EXPECT_EQ(delay->starts(), 10);
    EXPECT_EQ(delay->pendingDelay(), std::chrono::milliseconds(30000));
    EXPECT_TRUE(provider->names.isEmpty());
    EXPECT_TRUE(controller->dirty());

    delay->fire();
    ASSERT_TRUE(becomes([&] { return controller->status(); }, CloudStatus::ok));
    EXPECT_EQ(provider->names, QStringList{QStringLiteral("quorin-backup-20260301-090507.quorin")});
    EXPECT_EQ(provider->contents, QList<QByteArray>{"backup-1"});
    EXPECT_EQ(passwords, QStringList{QStringLiteral("cloud pass")});
    EXPECT_EQ(provider->prunes, QList<int>{5});
    EXPECT_FALSE(controller->dirty());
    EXPECT_EQ(controller->lastUpload(), clock.now());
    EXPECT_EQ(preferences->values().value(QStringLiteral("cloud_last_upload")).toLongLong(), clock.now().toMSecsSinceEpoch());
}

// Switched off, a change neither starts the timer nor marks anything dirty; detaching the builder
// within the delay stops the timer but keeps the change dirty, and uploadNow then does nothing and
// leaves the status idle until a builder is attached again.
TEST_F(CloudControllerTest, NothingHappensWhileOffOrWithoutABuilder)
{
    setUpReady();
    controller->setEnabled(false);
    EXPECT_EQ(preferences->values().value(QStringLiteral("cloud_enabled")), QVariant(false));
    controller->onDataChanged();
    EXPECT_FALSE(delay->isActive());
    EXPECT_FALSE(controller->dirty());

    // Locking within the delay: no upload now; the next unlock's upload sends it.
    controller->setEnabled(true);
    controller->onDataChanged();
    controller->detachBackupBuilder();
    EXPECT_FALSE(delay->isActive());
    EXPECT_TRUE(controller->dirty());
    await(controller->uploadNow());
    EXPECT_TRUE(provider->names.isEmpty());
    EXPECT_EQ(controller->status(), CloudStatus::idle);
    setUpReady();
    await(controller->uploadNow());
    EXPECT_EQ(provider->names.size(), 1);
}

// Without a passphrase the run stops before any connection check or listing; signed out, it
// reports notConnected and uploads nothing.
TEST_F(CloudControllerTest, AnUploadThatCannotRunSaysWhy)
{
    controller->setEnabled(true);
    controller->attachBackupBuilder([](QString) -> QCoro::Task<QByteArray> { co_return QByteArray("b"); });
    await(controller->uploadNow());
    EXPECT_EQ(controller->status(), CloudStatus::needsPassphrase);
    EXPECT_EQ(provider->connectionChecks, 0);
    EXPECT_EQ(provider->lists, 0);
    // Storing a password does not clear the status; the next run does.
    await(controller->setBackupPassphrase(QStringLiteral("p")));
    EXPECT_TRUE(await(controller->hasPassphrase()));
    EXPECT_EQ(controller->status(), CloudStatus::needsPassphrase);

    provider->signedIn = false;
    await(controller->uploadNow());
    EXPECT_EQ(controller->status(), CloudStatus::notConnected);
    EXPECT_FALSE(controller->connected());
    EXPECT_TRUE(provider->names.isEmpty());
}

// A server error leaves the account connected with status failed, while revoked or missing access
// disconnects; every case keeps the change dirty and records no upload time.
TEST_F(CloudControllerTest, FailuresKeepTheChangeForTheNextTrigger)
{
    setUpReady();
    const struct
    {
        std::exception_ptr failure;
        CloudStatus status;
        bool connected;
    } cases[] = {
        {std::make_exception_ptr(CloudRequestError(QStringLiteral("Google Drive request failed (HTTP 500)"))), CloudStatus::failed, true},
        {std::make_exception_ptr(CloudAccessRevokedError()), CloudStatus::notConnected, false},
        {std::make_exception_ptr(CloudNotConnectedError()), CloudStatus::notConnected, false},
    };
    for (const auto& c : cases) {
        // Signed back in each round so the run gets as far as the upload and meets the scripted
        // failure.
        provider->signedIn = true;
        provider->failure = c.failure;
        await(controller->uploadNow());
        EXPECT_EQ(controller->status(), c.status);
        EXPECT_EQ(controller->connected(), c.connected);
        EXPECT_TRUE(controller->dirty());
        EXPECT_FALSE(controller->lastUpload());
    }
    provider->signedIn = true;
    provider->failure = nullptr;
    await(controller->uploadNow());
    EXPECT_EQ(controller->status(), CloudStatus::ok);
    EXPECT_FALSE(controller->dirty());
}

// The first held upload throws an int, which is no cloud error; the second, already waiting, must
// still start (attempts reaches 2), so the failure cannot leave later uploads blocked.
TEST_F(CloudControllerTest, AFailureOfAnUnexpectedTypeEndsTheUploadAndReleasesTheNext)
{
    setUpReady();
    provider->holdUploads = true;
    int settled = 0;
    auto upload = [&]() -> QCoro::Task<> {
        co_await controller->uploadNow();
        ++settled;
    };
    startDetached(upload());
    ASSERT_TRUE(becomes([&] { return provider->running; }, 1));
    // One waiting behind it.
    startDetached(upload());
    provider->failure = std::make_exception_ptr(42);
    provider->release();
    // The failure is still set, so the second upload fails as well and the status stays failed.
    ASSERT_TRUE(becomes([&] { return provider->attempts; }, 2));
    provider->release();
    ASSERT_TRUE(becomes([&] { return settled; }, 2));
    EXPECT_EQ(controller->status(), CloudStatus::failed);
    EXPECT_TRUE(controller->dirty());

    provider->holdUploads = false;
    provider->failure = nullptr;
    startDetached(upload());
    ASSERT_TRUE(becomes([&] { return settled; }, 3));
    EXPECT_EQ(controller->status(), CloudStatus::ok);
}

// An edit made while an upload is held is not in that upload's build, so it stays dirty and starts
// a fresh delay; firing it uploads build two.
TEST_F(CloudControllerTest, AnEditDuringAnUploadIsUploadedAfterIt)
{
    setUpReady();
    provider->holdUploads = true;
    startDetached(controller->uploadNow());
    ASSERT_TRUE(becomes([&] { return provider->running; }, 1));
    EXPECT_EQ(controller->status(), CloudStatus::uploading);

    controller->onDataChanged();
    provider->release();
    ASSERT_TRUE(becomes([&] { return controller->status(); }, CloudStatus::ok));
    // The upload that finished did not carry the edit.
    EXPECT_TRUE(controller->dirty());
    ASSERT_TRUE(delay->isActive());
    delay->fire();
    ASSERT_TRUE(becomes([&] { return provider->running; }, 1));
    provider->release();
    ASSERT_TRUE(becomes([&] { return provider->names.size(); }, 2));
    ASSERT_TRUE(becomes([&] { return controller->dirty(); }, false));
    EXPECT_EQ(provider->contents, (QList<QByteArray>{"backup-1", "backup-2"}));
}

// While one upload is held, two fired delays and an uploadNow collapse into a single follow-up
// upload: two uploads in all, never two at once, and uploadNow returns only after the follow-up.
TEST_F(CloudControllerTest, RequestsDuringAnUploadRunOnceAfterItNeverAlongside)
{
    setUpReady();
    provider->holdUploads = true;
    controller->onDataChanged();
    delay->fire();
    ASSERT_TRUE(becomes([&] { return provider->running; }, 1));
    // Two more changes whose delays expire while the first upload runs, and an "Upload now".
    controller->onDataChanged();
    delay->fire();
    controller->onDataChanged();
    delay->fire();
    bool nowDone = false;
    auto waitForNow = [&]() -> QCoro::Task<> {
        co_await controller->uploadNow();
        nowDone = true;
    };
    startDetached(waitForNow());

    provider->release();
    ASSERT_TRUE(becomes([&] { return provider->names.size(); }, 1));
    // running is back at 1: the follow-up has started and is held, and uploadNow has not yet
    // returned.
    ASSERT_TRUE(becomes([&] { return provider->running; }, 1));
    EXPECT_FALSE(nowDone);
    provider->release();
    ASSERT_TRUE(becomes([&] { return nowDone; }, true));
    EXPECT_EQ(provider->names.size(), 2);
    EXPECT_EQ(provider->maxRunning, 1);
    EXPECT_FALSE(controller->dirty());
    EXPECT_EQ(built, 2);
}

TEST_F(CloudControllerTest, LoadReadsTheSwitchAndTheLastUploadAndChecksTheAccount)
{
    // Milliseconds are included so the round trip through the stored epoch value is checked to the
    // millisecond.
    const QDateTime last(QDate(2026, 2, 27), QTime(23, 59, 1, 250));
    preferences->setValue(QStringLiteral("cloud_enabled"), true);
    preferences->setValue(QStringLiteral("cloud_last_upload"), QVariant::fromValue<qint64>(last.toMSecsSinceEpoch()));
    QSignalSpy changed(controller.get(), &CloudController::changed);
    await(controller->load());
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(controller->lastUpload(), last);
    EXPECT_TRUE(controller->connected());
    EXPECT_EQ(controller->accountLabel(), QStringLiteral("Google Drive"));
    // Loading emits changed once; the spy then expects four in all by the end of the test, after
    // setEnabled is called following dispose.
    EXPECT_EQ(changed.count(), 1);

    await(controller->disconnect());
    EXPECT_FALSE(controller->connected());
    provider->connectSucceeds = false;
    EXPECT_FALSE(await(controller->connect()));
    EXPECT_EQ(controller->status(), CloudStatus::notConnected);
    provider->connectSucceeds = true;
    EXPECT_TRUE(await(controller->connect()));

    controller->dispose();
    controller->setEnabled(false);
    EXPECT_EQ(changed.count(), 4);
}

// After an upload and a pending change, reset clears the switch, account, last upload, status,
// builder and timer; the sign-out is polled because it may finish after reset returns.
TEST_F(CloudControllerTest, AFactoryResetForgetsWhatMemoryStillHeld)
{
    setUpReady();
    await(controller->uploadNow());
    ASSERT_EQ(controller->status(), CloudStatus::ok);
    controller->onDataChanged();
    controller->reset();
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(controller->connected());
    EXPECT_FALSE(controller->lastUpload());
    EXPECT_EQ(controller->status(), CloudStatus::idle);
    EXPECT_FALSE(controller->hasBackupBuilder());
    EXPECT_FALSE(delay->isActive());
    ASSERT_TRUE(becomes([&] { return provider->signedIn; }, false));
}

TEST_F(CloudControllerTest, ASwitchThatCannotBeStoredStaysAsItWas)
{
    // The preference write fails, so setEnabled reports false and the switch stays off in memory
    // too.
    preferences->setFailWrites(true);
    EXPECT_FALSE(controller->setEnabled(true));
    EXPECT_FALSE(controller->enabled());
}

// A desktop client taken from a build that has none is unconfigured: connecting, uploading and
// listing all report not connected, and the launcher fails the test if a browser would open.
TEST(CloudControllerUnconfiguredTest, ABuildWithoutADesktopClientNeverConnects)
{
    DesktopGoogleAuth::Services services{
        .secrets = std::make_shared<MemorySecretStore>(),
        .launcher = [](const QUrl&) {
            ADD_FAILURE() << "browser opened";
            return false;
        },
        .clock = nullptr,
        .signInTimer = std::make_shared<ManualOneShotTimer>(),
    };
    auto provider = std::make_shared<GoogleDriveProvider>(
        std::make_shared<DesktopGoogleAuth>(GoogleDesktopClient::fromBuild(), std::move(services)), GoogleDesktopClient{}.apiRoot);
    auto secrets = std::make_shared<MemorySecretStore>();
    CloudController controller(CloudController::Services{
        .provider = provider,
        .secrets = secrets,
        .preferences = std::make_shared<MemoryPreferencesStore>(),
        .uploadTimer = std::make_unique<ManualOneShotTimer>(),
        .clock = nullptr,
    });
    EXPECT_FALSE(controller.providerConfigured());
    EXPECT_FALSE(controller.accountLabel());
    EXPECT_FALSE(await(controller.connect()));
    EXPECT_EQ(controller.status(), CloudStatus::notConnected);

    controller.setEnabled(true);
    await(controller.setBackupPassphrase(QStringLiteral("p")));
    controller.attachBackupBuilder([](QString) -> QCoro::Task<QByteArray> { co_return QByteArray("b"); });
    await(controller.uploadNow());
    EXPECT_EQ(controller.status(), CloudStatus::notConnected);
    try {
        await(controller.listBackups());
        ADD_FAILURE() << "listed";
    } catch (const CloudNotConnectedError& error) {
        EXPECT_STREQ(error.what(), "Bad state: Google Drive is not connected");
    }
}

// A three-digit year is written as is, while month, day, hour, minute and second are padded to two
// digits.
TEST(CloudControllerNameTest, PadsEveryPartButTheYear)
{
    EXPECT_EQ(CloudController::fileName(QDateTime(QDate(987, 1, 2), QTime(3, 4, 5))), QStringLiteral("quorin-backup-9870102-030405.quorin"));
    EXPECT_EQ(CloudController::fileName(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))), QStringLiteral("quorin-backup-20261231-235959.quorin"));
}

} // namespace
} // namespace quorin

#include "cloud_controller_test.moc"
