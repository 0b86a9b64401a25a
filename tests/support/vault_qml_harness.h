#pragma once

// Real QML of the App module over a real, open vault controller: a temporary data folder, the
// in-memory keychain and recording fakes, the app's singletons and screen registry filled as the
// start-up fills them (the vault, its categories, the preferences in memory). Screens under test
// are loaded into a window of the test's own.

#include "application/app_singletons.h"
#include "application/vault_category_source.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/storage/app_paths.h"
#include "state/prefs_controller.h"
#include "state/vault_controller.h"
#include "support/qml_harness.h"
#include "support/test_support.h"
#include "support/vault_controller_fakes.h"
#include "widgets/screen_services.h"

#include <QTemporaryDir>

#include <memory>

namespace quorin::test {

class VaultQmlHarness
{
public:
    VaultQmlHarness()
    {
        AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
        VaultControllerServices services;
        services.secrets = std::make_shared<MemorySecretStore>();
        services.reminders = std::make_shared<FakeReminders>(log);
        services.biometric = authenticator;
        services.clearPreferences = []() -> QCoro::Task<> { co_return; };
        services.exitProcess = [](int) {};
        vault = std::make_unique<VaultController>(services);
        await(vault->bootstrap());
        await(vault->setupMasterPassword(QStringLiteral("correct horse battery"), QString()));
        categories = std::make_unique<VaultCategorySource>(*vault);

        AppSingletons::Objects objects;
        objects.vault = vault.get();
        objects.preferences = preferences;
        objects.lock = [this] { vault->lock(); };
        state = new AppSingletons(qml.engine(), objects);
        state->services().set<VaultController>(vault.get());
        state->services().set<CategorySource>(categories.get());
        (void)QTest::qWaitFor([this] { return state->prefs() != nullptr; });
    }

    ~VaultQmlHarness() { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }

    /// Loads a window whose body is the given QML (inside "import Quorin"), with the page layer
    /// that the navigation opens sheets and pages on.
    QQuickWindow* load(const QByteArray& body, QSize size = QSize(900, 800))
    {
        const QByteArray qml = "import QtQuick\nimport QtQuick.Controls as QQC2\nimport Quorin\n"
                               "QQC2.ApplicationWindow { width: " + QByteArray::number(size.width())
                               + "; height: " + QByteArray::number(size.height()) + "\n"
                               + body + "\n"
                               "Item { id: pageLayer; objectName: \"pageLayer\"; anchors.fill: parent; z: 10\n"
                               "  Component.onCompleted: Navigation.setPageLayer(pageLayer) }\n}\n";
        window = this->qml.load(qml);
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
    /// Presses Tab, or Shift+Tab when back, on the named item as though Tab had brought the focus there.
    void tabFrom(const QString& name, bool back = false) const
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    /// The objectName of the item that has the keyboard focus.
    [[nodiscard]] QString focusedName() const
    {
        QQuickItem* item = window ? window->activeFocusItem() : nullptr;
        return item ? item->objectName() : QString();
    }
    void click(const QString& name) const
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        qml.click(item);
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    EventLog log = std::make_shared<QStringList>();
    std::shared_ptr<FakeAuthenticator> authenticator = std::make_shared<FakeAuthenticator>();
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    std::unique_ptr<VaultController> vault;
    std::unique_ptr<VaultCategorySource> categories;
    AppSingletons* state = nullptr;
    QQuickWindow* window = nullptr;
    // Declared last, destroyed first: the window goes before the controller its screens read.
    QmlHarness qml;
};

} // namespace quorin::test
