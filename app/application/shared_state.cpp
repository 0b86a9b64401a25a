/*
 * Attaches one instance to a QML engine as a dynamic property, and the singletons registered once
 * per process find it through that property, so each engine sees its own objects. The constructor
 * registers the types, stores itself on the engine and ties navigation to the vault's status; the
 * destructor closes every navigation entry. The locale and preference controllers are created at
 * their first request and start loading without waiting, and unlockScreenServices adds navigation
 * and default dialogs to the caller's services.
 */
#include "application/shared_state.h"

#include "application/navigation_dialogs.h"
#include "application/navigation_service.h"
#include "core/platform/preferences_store.h"
#include "state/locale_controller.h"
#include "state/prefs_controller.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace quorin {

namespace {

constexpr const char* engineProperty = "_quorinSharedState";

template <typename T>
T* keptByCpp(T* object)
{
    // CppOwnership keeps the QML engine from deleting objects a singleton factory hands it, since
    // these belong to C++ parents.
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

// Loads run unwatched: a failing preferences store leaves the defaults on screen.
QCoro::Task<> loadQuietly(QCoro::Task<> load)
{
    try {
        co_await std::move(load);
    } catch (const std::exception&) {
    }
}

} // namespace

SharedState::SharedState(QQmlEngine* engine, Objects objects)
    : QObject(engine), objects_(std::move(objects)), navigation_(new NavigationService(this)),
      passphrase_(std::make_unique<NavigationPassphraseDialogService>(*navigation_)),
      openFile_(std::make_unique<NavigationOpenFileDialog>(*navigation_))
{
    registerSingletons();
    // of() reads this property, so a singleton resolved before it is set gets null.
    engine->setProperty(engineProperty, QVariant::fromValue<QObject*>(this));
    if (objects_.vault)
        navigation_->followStatus(objects_.vault);
}

SharedState::~SharedState()
{
    navigation_->closeAll();
}

SharedState* SharedState::of(const QQmlEngine* engine)
{
    // An engine without the property, or holding another kind of object in it, yields null through
    // qobject_cast.
    return engine ? qobject_cast<SharedState*>(engine->property(engineProperty).value<QObject*>()) : nullptr;
}

SharedState* SharedState::of(const QObject* object)
{
    return object ? of(qmlEngine(object)) : nullptr;
}

LocaleController* SharedState::locale()
{
    if (!locale_) {
        // Owned by this object; a failed load is swallowed by loadQuietly and leaves the defaults.
        locale_ = new LocaleController(objects_.preferences, this);
        loadQuietly(locale_->load());
    }
    return locale_;
}

PrefsController* SharedState::prefs()
{
    if (!prefs_) {
        prefs_ = new PrefsController(objects_.preferences, this);
        loadQuietly(prefs_->load());
    }
    return prefs_;
}

UnlockScreenServices SharedState::unlockScreenServices() const
{
    // Copies the caller's services, always replacing navigation and supplying the passphrase and
    // open-file dialogs only where the caller left none.
    UnlockScreenServices services = objects_.unlock;
    services.navigation = navigation_;
    if (!services.passphrase)
        services.passphrase = passphrase_.get();
    if (!services.openFile)
        services.openFile = openFile_.get();
    return services;
}

void SharedState::lockVault()
{
    if (objects_.lock)
        objects_.lock();
}

void SharedState::registerSingletons()
{
    // The static initialiser runs the lambda once, so later constructions do not register the
    // types again.
    static const bool registered = [] {
        // Looked up per engine, so that each engine (each test) sees its own objects.
        qmlRegisterSingletonType<QObject>("Quorin", 1, 0, "VaultController", [](QQmlEngine* e, QJSEngine*) {
            SharedState* state = of(e);
            return keptByCpp(state ? state->vault() : nullptr);
        });
        qmlRegisterSingletonType<QObject>("Quorin", 1, 0, "ZorrelService", [](QQmlEngine* e, QJSEngine*) {
            SharedState* state = of(e);
            return keptByCpp(state ? state->zorrel() : nullptr);
        });
        qmlRegisterSingletonType<LocaleController>(
            "Quorin", 1, 0, "LocaleController", [](QQmlEngine* e, QJSEngine*) -> LocaleController* {
                SharedState* state = of(e);
                return keptByCpp(state ? state->locale() : nullptr);
            });
        qmlRegisterSingletonType<PrefsController>(
            "Quorin", 1, 0, "PrefsController", [](QQmlEngine* e, QJSEngine*) -> PrefsController* {
                SharedState* state = of(e);
                return keptByCpp(state ? state->prefs() : nullptr);
            });
        qmlRegisterSingletonType<NavigationService>(
            "Quorin", 1, 0, "Navigation", [](QQmlEngine* e, QJSEngine*) -> NavigationService* {
                SharedState* state = of(e);
                return keptByCpp(state ? state->navigation() : nullptr);
            });
        qmlRegisterSingletonType<SharedState>(
            "Quorin", 1, 0, "SharedState", [](QQmlEngine* e, QJSEngine*) -> SharedState* { return keptByCpp(of(e)); });
        return true;
    }();
    (void)registered;
}

} // namespace quorin
