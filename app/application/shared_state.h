#pragma once

// The long-lived state objects that every screen looks up, attached to one QML engine. QML sees
// them as the singletons VaultController, ZorrelService, LocaleController, PrefsController,
// Navigation and SharedState (itself); C++ screen classes find them through of(). The controllers owned by the start-up are
// never disposed by the view tree; LocaleController and PrefsController are created (and start
// loading their preferences) at their first lookup and belong to this object.

#include "features/unlock/unlock_screen_state.h"

#include <QObject>
#include <QPointer>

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

class SharedState : public QObject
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
        /// The unlock screen's collaborators; the navigation, and the dialogs when none is given,
        /// are this object's own.
        UnlockScreenServices unlock;
    };

    /// Attaches to the engine (as its child) and registers the QML singletons once per process.
    SharedState(QQmlEngine* engine, Objects objects);
    ~SharedState() override;

    /// The state of the engine, or null for an engine without one.
    [[nodiscard]] static SharedState* of(const QQmlEngine* engine);
    /// The state of the engine that created the object.
    [[nodiscard]] static SharedState* of(const QObject* object);

    [[nodiscard]] QObject* vault() const { return objects_.vault; }
    [[nodiscard]] QObject* zorrel() const { return objects_.zorrel; }
    /// Created at the first call; its load starts then, without waiting.
    [[nodiscard]] LocaleController* locale();
    /// Created at the first call; its load starts then, without waiting.
    [[nodiscard]] PrefsController* prefs();
    [[nodiscard]] NavigationService* navigation() const { return navigation_; }
    /// The dialogs every screen's flows await, over the navigation.
    [[nodiscard]] DialogHost* dialogs() const { return dialogs_.get(); }
    [[nodiscard]] UnlockScreenServices unlockScreenServices() const;

    /// The home shell's lock button and the auto-lock.
    Q_INVOKABLE void lockVault();

private:
    static void registerSingletons();

    Objects objects_;
    NavigationService* navigation_;
    std::unique_ptr<PassphraseDialogService> passphrase_;
    std::unique_ptr<DialogHost> dialogs_;
    LocaleController* locale_ = nullptr;
    PrefsController* prefs_ = nullptr;
};

} // namespace quorin
