#pragma once

// The application's QML singletons and the engine's screen registry. Attached to one engine, it
// hands the long-lived state objects to QML as the singletons VaultController, ZorrelService,
// LocaleController, PrefsController, Navigation and AppSingletons (itself), and fills the engine's
// ScreenServices with them and with the shared UI services (navigation, dialogs) that C++ screen
// classes look up, among them the engine's DecryptedImageProvider (emptied by ScreenSecrets when
// the vault closes). The controllers owned by the start-up are never disposed by the view tree;
// LocaleController and PrefsController are created (and start loading their preferences) at their
// first lookup and belong to this object.

#include <QObject>

#include <functional>
#include <memory>

class QQmlEngine;

namespace quorin {

class DialogHost;
class LocaleController;
class NavigationService;
class PassphraseDialogService;
class PreferencesStore;
class PrefsController;
class ScreenServices;

class AppSingletons : public QObject
{
    Q_OBJECT

public:
    struct Objects
    {
        /// The VaultController as QML sees it (status, biometricEnabled, lock()).
        QObject* vault = nullptr;
        /// The browser-vault service, or null while there is none.
        QObject* zorrel = nullptr;
        /// Where the two preference controllers keep their values.
        std::shared_ptr<PreferencesStore> preferences;
        /// Locks the vault (VaultController::lock).
        std::function<void()> lock;
        /// The cloud backup controller, or null while there is none.
        QObject* cloud = nullptr;
    };

    /// Attaches to the engine (as its child), fills its registry and registers the QML singletons
    /// once per process. Further services (the vault the screens use, the unlock throttle) are
    /// set on services() by the caller.
    AppSingletons(QQmlEngine* engine, Objects objects);
    ~AppSingletons() override;

    /// The singletons of the engine, or null for an engine without them.
    [[nodiscard]] static AppSingletons* of(const QQmlEngine* engine);

    [[nodiscard]] ScreenServices& services() const { return *services_; }
    [[nodiscard]] QObject* vault() const { return objects_.vault; }
    [[nodiscard]] QObject* zorrel() const { return objects_.zorrel; }
    [[nodiscard]] QObject* cloud() const { return objects_.cloud; }
    /// Created at the first call; its load starts then, without waiting.
    [[nodiscard]] LocaleController* locale();
    /// Created at the first call; its load starts then, without waiting.
    [[nodiscard]] PrefsController* prefs();
    [[nodiscard]] NavigationService* navigation() const { return navigation_; }
    /// The dialogs every screen's flows await, over the navigation.
    [[nodiscard]] DialogHost* dialogs() const { return dialogs_.get(); }

    /// The home shell's lock button and the auto-lock.
    Q_INVOKABLE void lockVault();

    /// Registers the module's types and the singletons looked up per engine, once per process. The
    /// constructor calls it; start-up calls it earlier, before the window's QML begins to load.
    static void registerSingletons();

private:

    Objects objects_;
    ScreenServices* services_;
    NavigationService* navigation_;
    std::unique_ptr<PassphraseDialogService> passphrase_;
    std::unique_ptr<DialogHost> dialogs_;
    LocaleController* locale_ = nullptr;
    PrefsController* prefs_ = nullptr;
};

} // namespace quorin
