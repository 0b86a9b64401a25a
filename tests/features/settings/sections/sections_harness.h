#pragma once

// The settings' background-work sections loaded as real QML over real controllers: an open vault
// in a temporary data folder, the automatic backup choosing its folders through the dialog host
// (bookmarked by the host's channel where a test installs it), the cloud backup against the fake
// Drive on 127.0.0.1 (its consent page followed by a small browser of the test's own), and the
// browser vault's server on a loopback port. Dialogs and password prompts are scripted; addresses
// opened outside the app are recorded.

#include "core/backup/auto_backup_folder_picker.h"
#include "core/cloud/desktop_google_auth.h"
#include "core/cloud/google_drive_provider.h"
#include "core/cloud/oauth_credentials.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/wall_clock.h"
#include "core/storage/app_paths.h"
#include "core/util/one_shot_timer.h"
#include "features/settings/sections/external_opener.h"
#include "features/zorrel/controller_zorrel_operations.h"
#include "features/zorrel/zorrel_service.h"
#include "state/auto_backup_controller.h"
#include "state/cloud_controller.h"
#include "state/prefs_controller.h"
#include "state/vault_controller.h"
#include "support/fake_drive_server.h"
#include "support/fake_passphrase_dialog.h"
#include "support/qml_harness.h"
#include "support/scripted_dialog_host.h"
#include "support/test_support.h"
#include "support/vault_controller_fakes.h"
#include "support/wait_until.h"
#include "application/app_singletons.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <memory>

namespace quorin::test {

inline const QString sectionsPassword = QStringLiteral("correct horse battery");

/// Records every address the sections open outside the app.
class RecordingOpener final : public ExternalOpener
{
public:
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return opens;
    }
    QList<QUrl> opened;
    /// False: nothing could open it (no browser, no mail client).
    bool opens = true;
};

class SectionsHarness
{
public:
    struct Options
    {
        /// The build has a desktop sign-in client.
        bool cloudConfigured = true;
    };

    SectionsHarness() : SectionsHarness(Options{}) {}
    explicit SectionsHarness(Options options)
    {
        EXPECT_TRUE(server.listen());
        AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
        SnackBarService::instance()->clear();

        VaultControllerServices services;
        services.secrets = secrets;
        services.reminders = std::make_shared<FakeReminders>(log);
        services.biometric = std::make_shared<FakeAuthenticator>();
        services.clearPreferences = []() -> QCoro::Task<> { co_return; };
        services.exitProcess = [this](int code) { exitCodes.append(code); };
        vault = std::make_unique<VaultController>(services);

        autoBackup = std::make_unique<AutoBackupController>(AutoBackupController::Services{
            .preferences = preferences,
            .secrets = secrets,
            .folders = AutoBackupFolderPicker::userFolders([this]() -> FolderDialog* { return &dialogs; }),
            .clock = nullptr,
        });
        vault->setAutoBackup(autoBackup.get());

        GoogleDesktopClient client;
        if (options.cloudConfigured) {
            client.clientId = QStringLiteral("test-client");
            client.clientSecret = QStringLiteral("test-secret");
        }
        client.authorizationUrl = server.authorizationUrl();
        client.tokenUrl = server.tokenUrl();
        client.apiRoot = server.baseUrl();
        auto auth = std::make_shared<DesktopGoogleAuth>(client, DesktopGoogleAuth::Services{
                                                                    .secrets = secrets,
                                                                    .launcher = [this](const QUrl& url) { return openConsentPage(url); },
                                                                    .clock = &clock,
                                                                    .signInTimer = std::make_shared<ManualOneShotTimer>(),
                                                                });
        cloud = std::make_unique<CloudController>(CloudController::Services{
            .provider = std::make_shared<GoogleDriveProvider>(auth, server.baseUrl()),
            .secrets = secrets,
            .preferences = preferences,
            .uploadTimer = std::make_unique<ManualOneShotTimer>(),
            .clock = &clock,
        });
        vault->setCloud(cloud.get());

        await(vault->bootstrap());
        await(vault->setupMasterPassword(sectionsPassword, QString()));
        // An unlock hands the backup builders over, as at every start of a session.
        vault->lock();
        EXPECT_TRUE(await(vault->unlockWithPassword(sectionsPassword)));

        zorrelOperations = std::make_unique<ControllerZorrelOperations>(*vault);
        ZorrelService::Options zorrelOptions;
        zorrelOptions.port = 0;
        zorrelOptions.preferences = preferences;
        zorrel = std::make_unique<ZorrelService>(*zorrelOperations, zorrelOptions);

        AppSingletons::Objects objects;
        objects.vault = vault.get();
        objects.zorrel = zorrel.get();
        objects.cloud = cloud.get();
        objects.preferences = preferences;
        objects.lock = [this] { vault->lock(); };
        state = new AppSingletons(qml.engine(), objects);
        ScreenServices& registry = state->services();
        registry.set<VaultController>(vault.get());
        registry.set<AutoBackupController>(autoBackup.get());
        registry.set<CloudController>(cloud.get());
        registry.set<ZorrelService>(zorrel.get());
        registry.set<DialogHost>(&dialogs);
        registry.set<FolderDialog>(&dialogs);
        registry.set<PassphraseDialogService>(&passphrase);
        registry.set<ExternalOpener>(&opener);
        (void)state->prefs();
    }

    ~SectionsHarness()
    {
        if (zorrel)
            await(zorrel->stop());
        SnackBarService::instance()->clear();
        AppPaths::setBaseFolders(std::nullopt, std::nullopt);
    }

    /// Loads a window holding the given section (a QML type of the module) in a Column.
    QQuickWindow* load(const QByteArray& section)
    {
        const QByteArray doc = "import QtQuick\nimport QtQuick.Controls as QQC2\nimport Quorin\n"
                               "QQC2.ApplicationWindow { width: 720; height: 900\n"
                               " Column { width: parent.width\n  " + section + " {}\n }\n"
                               " Item { id: pageLayer; objectName: \"pageLayer\"; anchors.fill: parent; z: 10\n"
                               "  Component.onCompleted: Navigation.setPageLayer(pageLayer) }\n}\n";
        window = qml.load(doc);
        QCoreApplication::processEvents();
        return window;
    }

    template <typename T = QQuickItem>
    T* find(const QString& name) const
    {
        return qml.find<T>(name);
    }
    [[nodiscard]] bool shown(const QString& name) const
    {
        return isShown(find<QObject>(name));
    }
    [[nodiscard]] QString text(const QString& name) const
    {
        QObject* item = find<QObject>(name);
        return item ? item->property("text").toString() : QString();
    }
    void click(const QString& name) const
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isVisible()) << name.toStdString();
        // A frame lays out what changed since the last one (tiles that have just appeared), so
        // the click lands where the item is drawn.
        (void)window->grabWindow();
        qml.click(item);
        QCoreApplication::processEvents();
    }
    /// The snack bar on screen now ("" for none).
    [[nodiscard]] static QString toast() { return SnackBarService::instance()->current(); }
    /// Waits for a snack bar with that text.
    [[nodiscard]] static ::testing::AssertionResult toastBecomes(const QString& text)
    {
        return becomes([] { return toast(); }, text);
    }

    /// Credentials as an earlier sign-in left them: the account counts as connected.
    void storeAccount()
    {
        server.issueTokens(QStringLiteral("access-stored"), QStringLiteral("refresh-stored"));
        OAuthCredentials credentials;
        credentials.tokenType = QStringLiteral("Bearer");
        credentials.accessToken = QStringLiteral("access-stored");
        credentials.expiry = clock.now().toUTC().addSecs(3600);
        credentials.refreshToken = QStringLiteral("refresh-stored");
        credentials.scopes = {GoogleDesktopClient::appDataScope()};
        await(secrets->write(DesktopGoogleAuth::credentialsKey, credentials.toJson()));
    }

    QTemporaryDir dir;
    FakeDriveServer server;
    ManualWallClock clock{QDateTime(QDate(2026, 3, 1), QTime(10, 0))};
    EventLog log = std::make_shared<QStringList>();
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    ScriptedDialogHost dialogs;
    FakePassphraseDialogService passphrase;
    RecordingOpener opener;
    QList<int> exitCodes;
    /// The consent page is opened (false: no browser opens it).
    bool browserOpens = true;
    int consentPagesOpened = 0;
    std::unique_ptr<VaultController> vault;
    std::unique_ptr<AutoBackupController> autoBackup;
    std::unique_ptr<CloudController> cloud;
    std::unique_ptr<ControllerZorrelOperations> zorrelOperations;
    std::unique_ptr<ZorrelService> zorrel;
    AppSingletons* state = nullptr;
    QQuickWindow* window = nullptr;
    // Declared last, destroyed first: the window goes before the controllers its sections read.
    QmlHarness qml;

private:
    /// The user's browser: opens the consent page and follows its redirect back to the app.
    bool openConsentPage(const QUrl& url)
    {
        ++consentPagesOpened;
        if (!browserOpens)
            return false;
        QNetworkReply* reply = browser_.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return true;
    }

    QNetworkAccessManager browser_;
};

} // namespace quorin::test
