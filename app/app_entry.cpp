#include "app_entry.h"

#include "application/license_registry.h"
#include "application/locale_language_choice.h"
#include "application/app_singletons.h"
#include "application/reminder_keeping_notice.h"
#include "core/backup/auto_backup_folder_picker.h"
#include "core/crypto/crypto_service.h"
#include "core/platform/folder_dialog.h"
#include "core/cloud/google_drive_provider.h"
#include "application/vault_category_source.h"
#include "core/platform/preferences_store.h"
#include "core/platform/secret_store.h"
#include "core/storage/app_paths.h"
#include "core/util/start_detached.h"
#include "features/zorrel/controller_zorrel_operations.h"
#include "features/zorrel/zorrel_service.h"
#include "widgets/dialog_host.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"
#include "l10n/app_localizations.h"
#include "state/auto_backup_controller.h"
#include "state/cloud_controller.h"
#include "state/vault_controller.h"
#include "state/owner_authenticator.h"
#include "widgets/app_fonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>

#include <QCoroTimer>

#include <chrono>

namespace quorin {

namespace {

/// The long-lived objects of the run, owned here and never by the view tree.
struct RunObjects
{
    VaultController* vault = nullptr;
    CloudController* cloud = nullptr;
    std::unique_ptr<ControllerZorrelOperations> zorrelOperations;
    ZorrelService* zorrel = nullptr;
    AutoBackupController* autoBackup = nullptr;
    std::unique_ptr<VaultCategorySource> categories;
};

RunObjects& runObjects()
{
    static RunObjects objects;
    return objects;
}

/// Lets this thread's event loop run once. While it reads the window's types, the engine's loader
/// thread has this thread initialise each QML plugin it imports and waits for it meanwhile: the
/// start-up's own work here goes in short steps, and the loader's requests are served between them.
QCoro::Task<> serveLoader()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

} // namespace

QUrl appRootUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quorin/Main.qml"));
}

QCoro::Task<> runApp(QQmlApplicationEngine& engine, HostParts host)
{
    // 1. UI bindings: the App's QML module, and the font the theme names (the system font stands in
    // when it is absent).
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The data folder is looked up first, on a worker started before the others: a thread started
    // while the others load libraries and fonts waits milliseconds for the memory map.
    QCoro::Task<QString> keyfileLookup = AppPaths::keyfile();
    // Registered on a worker (the font database is thread-safe) while the state objects are made;
    // joined before the window loads, so that its first text finds the font.
    QFuture<bool> fonts = QtConcurrent::run(&AppFonts::load);
    // OpenSSL reads its configuration on another, off the main thread; nothing waits for it.
    (void)QtConcurrent::run([] {
        try {
            CryptoService::instance().warmUp();
        } catch (const std::exception&) {
            // Raised again at the first encryption, where it is reported.
        }
    });
    // The engine's loader thread resolves the window's imports and reads its compiled types while
    // the state objects below are made; the load at the end finds them ready. The module's types
    // are registered first, so that the loader sees the singletons added at run time.
    AppSingletons::registerSingletons();
    auto* preload = new QQmlComponent(&engine, appRootUrl(), QQmlComponent::Asynchronous, &engine);
    // 2. Date formatting: ICU's locale data is linked in and needs no loading before first use.
    // 3. The licences of the font and the libraries, read only when the licences are collected.
    LicenseRegistry::addAsset(QStringLiteral("Pretendard"), QStringLiteral(":/assets/fonts/Pretendard-OFL.txt"));
    LicenseRegistry::addIndex(LicenseRegistry::libraryIndex);

    RunObjects& run = runObjects();
    co_await serveLoader();
    // The keychain's first answer takes tens of milliseconds; the bootstrap below asks for it at once.
    SecretStore::platform()->prepare();
    // 4. The vault controller, status loading.
    run.vault = new VaultController(VaultControllerServices::platform(), QCoreApplication::instance());
    // 5.-6. The Google Drive provider with its desktop sign-in, and CloudController over it.
    run.cloud = new CloudController(CloudController::platform(GoogleDriveProvider::forPlatform(SecretStore::platform())),
                                    QCoreApplication::instance());
    run.vault->setCloud(run.cloud);
    // 7.-9. The automatic backup, handed to the vault controller.
    // Its folder chooser is the dialog host's.
    auto folderDialog = [&engine]() -> FolderDialog* {
        const AppSingletons* state = AppSingletons::of(&engine);
        return state ? dynamic_cast<FolderDialog*>(state->dialogs()) : nullptr;
    };
    run.autoBackup = new AutoBackupController({.preferences = PreferencesStore::platform(),
                                               .secrets = SecretStore::platform(),
                                               .folders = AutoBackupFolderPicker::userFolders(
                                                   folderDialog, [] { return qtTrId("sections.autoBackup.folder"); })},
                                              QCoreApplication::instance());
    run.vault->setAutoBackup(run.autoBackup);
    // Its settings are read at once, before the first screen; only the removal of a backup password
    // left behind while the switch is off waits for the keychain, and the window does not wait.
    startDetached(run.autoBackup->load());

    // 10. Bootstrap, not awaited: a failure shows nothing here (the start screen stays while the
    // status is loading); the controller reports its own state.
    startDetached(run.vault->bootstrap());
    // 11. CloudController::load, not awaited: it reports its own state.
    startDetached(run.cloud->load());
    // 12. The browser vault over the vault controller, started when its auto-start is set.
    run.zorrelOperations = std::make_unique<ControllerZorrelOperations>(*run.vault);
    run.zorrel = new ZorrelService(*run.zorrelOperations, QCoreApplication::instance());
    followVaultController(*run.vault, *run.zorrel);
    startDetached(run.zorrel->autoStartIfEnabled());

    // The reminders' schedule written for when the app is closed: told when it cannot be.
    if (host.reminders)
        new ReminderKeepingNotice(*host.reminders, *SnackBarService::instance(), QCoreApplication::instance());

    // 13. The shared state objects, then the application object under them.
    AppSingletons::Objects objects;
    objects.vault = run.vault;
    objects.zorrel = run.zorrel;
    objects.preferences = PreferencesStore::platform();
    objects.lock = [vault = run.vault] { vault->lock(); };
    objects.cloud = run.cloud;
    auto* state = new AppSingletons(&engine, objects);
    // What the screens look up when they complete (ScreenState::readServices).
    state->services().set<VaultController>(run.vault);
    state->services().set<ZorrelService>(run.zorrel);
    state->services().set<AutoBackupController>(run.autoBackup);
    state->services().set<CloudController>(run.cloud);
    run.categories = std::make_unique<VaultCategorySource>(*run.vault);
    state->services().set<CategorySource>(run.categories.get());
    // The owner check the memo editor runs before it shows or copies a stored password.
    static const std::shared_ptr<OwnerAuthenticator> owner = OwnerAuthenticator::platform();
    state->services().set<OwnerAuthenticator>(owner.get());
    // The application object reads the chosen language in its first build.
    AppLocalizations::instance()->setChoiceSource(new LocaleLanguageChoice(state->locale(), state));
    // The first screen follows from the key file, as the bootstrap's status will: the first load
    // builds the setup or unlock screen itself, not a splash that the status then replaces.
    // A data folder that cannot be found leaves it to the bootstrap (the splash stays meanwhile).
    AppStatus expected = AppStatus::loading;
    try {
        const QString keyfile = co_await std::move(keyfileLookup);
        expected = QFileInfo::exists(keyfile) ? AppStatus::locked : AppStatus::needsSetup;
    } catch (...) {
    }
    engine.setInitialProperties({{QStringLiteral("expectedStatus"), static_cast<int>(expected)}});
    fonts.waitForFinished();
    // The loader thread is still reading the window's types: meanwhile this thread opens the faces
    // the unlock screen sets its texts in (title, logo mark, subtitle, field and its two buttons),
    // in the language's own script, so that its first frame finds them open.
    static constexpr AppFonts::Face unlockFaces[] = {
        {26, QFont::Bold}, {26, QFont::ExtraBold}, {14, QFont::Normal},
        {15, QFont::Normal}, {15, QFont::Bold}, {15, QFont::DemiBold}};
    const QString sample = qtTrId("app.name") + QLatin1Char(' ') + qtTrId("unlock.subtitleUnlock");
    for (const AppFonts::Face& face : unlockFaces) {
        co_await serveLoader();
        AppFonts::warmUp(face, sample);
    }
    engine.load(appRootUrl());
    preload->deleteLater();
}

} // namespace quorin
