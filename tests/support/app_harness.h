#pragma once

// The application's real QML (Main.qml: auto-lock observer, root switch, page layer, snack bars) in
// an offscreen window, over a scripted vault, a manual clock and an unlock throttle of its own.

#include "widgets/navigation_service.h"
#include "application/app_singletons.h"
#include "widgets/screen_services.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/open_file_dialog.h"
#include "core/util/unlock_throttle.h"
#include "state/app_status.h"
#include "features/unlock/unlock_vault.h"
#include "support/qml_harness.h"

#include <QObject>
#include <QTest>

#include <exception>
#include <memory>
#include <optional>

namespace quorin::test {

/// A vault whose answers the test scripts.
class ScriptedVault : public QObject, public UnlockVault
{
    Q_OBJECT
    Q_PROPERTY(quorin::AppStatus status READ status NOTIFY changed)
    Q_PROPERTY(bool biometricEnabled READ biometricEnabled NOTIFY changed)

public:
    AppStatus statusValue = AppStatus::needsSetup;
    QString correctPassword = QStringLiteral("Correct#1");
    bool biometric = false;
    bool biometricSucceeds = false;
    bool cloud = false;
    std::optional<QString> storedHint;
    std::exception_ptr setupFailure;
    std::exception_ptr unlockFailure;
    std::exception_ptr restoreFailure;

    int unlockCalls = 0;
    int biometricCalls = 0;
    int resets = 0;
    QString setupPassword;
    QString setupHint;
    QByteArray restoredBytes;
    QString restorePassword;

    [[nodiscard]] AppStatus status() const { return statusValue; }
    void setStatus(AppStatus status)
    {
        statusValue = status;
        Q_EMIT changed();
    }
    void lock() { setStatus(AppStatus::locked); }

    QCoro::Task<> setupMasterPassword(QString password, QString hint) override
    {
        setupPassword = password;
        setupHint = hint;
        if (setupFailure)
            std::rethrow_exception(setupFailure);
        setStatus(AppStatus::unlocked);
        co_return;
    }
    QCoro::Task<> setupAndRestore(QByteArray backupBytes, QString backupPassword) override
    {
        restoredBytes = backupBytes;
        restorePassword = backupPassword;
        if (restoreFailure)
            std::rethrow_exception(restoreFailure);
        setStatus(AppStatus::unlocked);
        co_return;
    }
    QCoro::Task<bool> unlockWithPassword(QString password) override
    {
        ++unlockCalls;
        if (unlockFailure)
            std::rethrow_exception(unlockFailure);
        if (password != correctPassword)
            co_return false;
        setStatus(AppStatus::unlocked);
        co_return true;
    }
    QCoro::Task<bool> unlockWithBiometric(QString) override
    {
        ++biometricCalls;
        if (!biometric || !biometricSucceeds)
            co_return false;
        setStatus(AppStatus::unlocked);
        co_return true;
    }
    QCoro::Task<std::optional<QString>> readHint() override
    {
        std::optional<QString> copy = storedHint; // co_return of a member would move it out
        co_return copy;
    }
    QCoro::Task<> factoryReset() override
    {
        ++resets;
        setStatus(AppStatus::needsSetup);
        co_return;
    }
    [[nodiscard]] bool biometricEnabled() const override { return biometric; }
    [[nodiscard]] bool cloudBackupEnabled() const override { return cloud; }

Q_SIGNALS:
    void changed();
};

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
    explicit AppHarness(AppStatus status, QSize size = QSize(800, 1000), std::optional<AppStatus> expected = std::nullopt)
    {
        vault.statusValue = status;
        AppSingletons::Objects objects;
        objects.vault = &vault;
        objects.preferences = preferences;
        objects.lock = [this] { vault.lock(); };
        state = new AppSingletons(qml.engine(), objects);
        state->services().set<UnlockVault>(&vault);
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
        QQuickItem* item = find(name);
        return item && item->isVisible();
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

    // Declared first, destroyed last: the screens still read these while the window goes.
    ScriptedVault vault;
    ManualClock clock;
    UnlockThrottle throttle{clock};
    ScriptedOpenFile openFile;
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    AppSingletons* state = nullptr;
    QQuickWindow* window = nullptr;
    QmlHarness qml;
};

} // namespace quorin::test
