#pragma once

// The application's real QML (Main.qml: auto-lock observer, root switch, page layer, snack bars) in
// an offscreen window, over the fixture's real vault controller (temporary data folder, in-memory
// keychain, recording owner check), a manual clock and an unlock throttle of its own.

#include "widgets/navigation_service.h"
#include "application/app_singletons.h"
#include "widgets/screen_services.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/open_file_dialog.h"
#include "core/util/unlock_throttle.h"
#include "state/app_status.h"
#include "state/cloud_controller.h"
#include "state/vault_controller.h"
#include "support/qml_harness.h"
#include "support/vault_controller_fixture.h"

#include <QObject>
#include <QTest>

#include <exception>
#include <memory>
#include <optional>

namespace quorin::test {

/// The file-open dialog, answering with the path the test set.
class ScriptedOpenFile : public OpenFileDialog
{
public:
    std::optional<QString> answer;
    int calls = 0;
    QCoro::Task<std::optional<QString>> askOpenPath(QString) override
    {
        ++calls;
        std::optional<QString> copy = answer; // co_return of a member would move it out
        co_return copy;
    }
};

class AppHarness
{
public:
    /// expected: the status the start-up expects while status is still loading (none: not given).
    explicit AppHarness(VaultController& controller, QSize size = QSize(800, 1000),
                        std::optional<AppStatus> expected = std::nullopt, CloudController* cloud = nullptr)
        : vault(controller)
    {
        AppSingletons::Objects objects;
        objects.vault = &vault;
        objects.preferences = preferences;
        objects.lock = [this] { vault.lock(); };
        objects.cloud = cloud;
        state = new AppSingletons(qml.engine(), objects);
        state->services().set<VaultController>(&vault);
        if (cloud)
            state->services().set<CloudController>(cloud);
        state->services().set<UnlockThrottle>(&throttle);
        state->services().set<const Clock>(&clock);
        state->services().set<OpenFileDialog>(&openFile);
        window = qml.load(QByteArrayLiteral("import Quorin\nMain { width: ") + QByteArray::number(size.width())
                          + " ; height: " + QByteArray::number(size.height())
                          + (expected ? " ; expectedStatus: " + QByteArray::number(int(*expected)) : QByteArray())
                          + " }\n");
        settle();
    }

    /// Lets queued work and the 250 ms cross-fade finish: on a loaded machine the fade can take
    /// longer than its 250 ms, so this also waits until only the arriving screen is left.
    void settle(int ms = 320) const
    {
        QTest::qWait(ms);
        if (QQuickItem* root = find(QStringLiteral("root")))
            (void)QTest::qWaitFor([root] { return root->childItems().size() <= 1; }, 10000);
    }

    template <typename T = QQuickItem>
    T* find(const QString& name) const
    {
        return qml.find<T>(name);
    }
    [[nodiscard]] QString text(const QString& name) const
    {
        QQuickItem* item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    [[nodiscard]] bool shown(const QString& name) const
    {
        return isShown(find<QObject>(name));
    }
    void click(const QString& name) const { qml.click(find(name)); }
    /// Sets a text field's text as typing would.
    void type(const QString& field, const QString& text) const
    {
        QQuickItem* item = find(field);
        ASSERT_NE(item, nullptr) << field.toStdString();
        item->setProperty("text", text);
        QCoreApplication::processEvents();
    }
    void pressEnter(const QString& field) const
    {
        QQuickItem* item = find(field);
        ASSERT_NE(item, nullptr);
        item->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    [[nodiscard]] QObject* unlockState() const { return find<QObject>(QStringLiteral("unlockState")); }
    /// Waits until the unlock form's running attempt (a key derivation) has ended.
    [[nodiscard]] bool idle() const
    {
        return QTest::qWaitFor([this] {
            QObject* form = unlockState();
            return !form || !form->property("busy").toBool();
        }, 30000);
    }

    // Declared first, destroyed last: the screens still read these while the window goes.
    VaultController& vault;
    ManualClock clock;
    UnlockThrottle throttle{clock};
    ScriptedOpenFile openFile;
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    AppSingletons* state = nullptr;
    QQuickWindow* window = nullptr;
    QmlHarness qml;
};

/// The real vault controller of VaultControllerFixture brought to a status, and the application
/// shown over it.
class AppFixture : public VaultControllerFixture
{
protected:
    void TearDown() override
    {
        shownApp.reset();
        VaultControllerFixture::TearDown();
    }

    /// Brings a fresh controller to status: loading (nothing run yet), needsSetup (no vault),
    /// unlocked (a vault of masterPassword with the given hint) or locked (the same, locked).
    void reach(AppStatus status, const QString& hint = QStringLiteral("the usual"))
    {
        if (status == AppStatus::loading)
            return;
        await(controller->bootstrap());
        if (status == AppStatus::needsSetup)
            return;
        await(controller->setupMasterPassword(masterPassword, hint));
        if (status == AppStatus::locked)
            controller->lock();
    }

    /// A vault on disk and a fresh controller over it that has not read it yet (status loading).
    void reachLoadingOverAVault()
    {
        reach(AppStatus::locked);
        makeController();
    }

    /// Shows the application (replacing the one shown before) over the controller brought to status.
    AppHarness& show(AppStatus status, QSize size = QSize(800, 1000), std::optional<AppStatus> expected = std::nullopt)
    {
        reach(status);
        return showAsItIs(size, expected);
    }
    /// Shows the application over the controller as it is.
    AppHarness& showAsItIs(QSize size = QSize(800, 1000), std::optional<AppStatus> expected = std::nullopt,
                           CloudController* cloud = nullptr)
    {
        shownApp.reset();
        shownApp = std::make_unique<AppHarness>(*controller, size, expected, cloud);
        return *shownApp;
    }

    /// Unlocks the controller as another path would (the browser vault, a test's step).
    void unlock() { ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword))); }

    std::unique_ptr<AppHarness> shownApp;
};

} // namespace quorin::test
