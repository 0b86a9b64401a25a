#pragma once

// The real editor screens offscreen over a real vault controller (temporary data folder,
// in-memory keychain), with the app's navigation and snack bars, scripted dialogs and a recording
// owner check.

#include "application/app_singletons.h"
#include "application/vault_category_source.h"
#include "core/platform/memory_preferences_store.h"
#include "state/owner_authenticator.h"
#include "support/qml_harness.h"
#include "support/scripted_dialog_host.h"
#include "support/vault_controller_fixture.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace quorin::test {

inline const QUrl memoEditUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml"));
inline const QUrl ruleScreenUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/rules/PasswordRuleScreen.qml"));

class EditorScreenFixture : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        VaultControllerFixture::SetUp();
        setUpOpenVault();
        SnackBarService::instance()->clear();
        qml = std::make_unique<QmlHarness>();
        AppSingletons::Objects objects;
        objects.vault = controller.get();
        objects.preferences = preferences;
        objects.lock = [this] { controller->lock(); };
        singletons = new AppSingletons(qml->engine(), objects);
        singletons->services().set<VaultController>(controller.get());
        categories = std::make_unique<VaultCategorySource>(*controller);
        singletons->services().set<CategorySource>(categories.get());
        singletons->services().set<OwnerAuthenticator>(authenticator.get());
        singletons->services().set<DialogHost>(&dialogs);
        window = qml->load(windowQml());
    }

    /// The window the screens are pushed into: a tall one whose whole body is the page layer.
    [[nodiscard]] virtual QByteArray windowQml() const
    {
        return QByteArrayLiteral("import QtQuick\nimport Quorin\n"
                                 "Window { width: 640; height: 1600\n"
                                 "  Item { id: layer; anchors.fill: parent\n"
                                 "         Component.onCompleted: Navigation.setPageLayer(layer) }\n"
                                 "}\n");
    }

    void TearDown() override
    {
        // Closed pages are deleted later: before the services they read go, not in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qml.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        categories.reset();
        SnackBarService::instance()->clear();
        VaultControllerFixture::TearDown();
    }

    [[nodiscard]] NavigationService* navigation() const { return singletons->navigation(); }

    /// Pushes a screen and waits until its item is there.
    QQuickItem* push(const QUrl& url, const QVariantMap& properties, const QString& objectName)
    {
        navigation()->push(url, properties);
        QQuickItem* item = nullptr;
        (void)QTest::qWaitFor([&] { return (item = find(objectName)) != nullptr; }, 5000);
        QCoreApplication::processEvents();
        return item;
    }

    template <typename T = QQuickItem>
    T* find(const QString& name) const
    {
        return qml->find<T>(name);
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
    /// Lets the window lay itself out and draw one frame, so that items stand where they are shown.
    void nextFrame() const
    {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        window->update();
        (void)frames.wait(2000);
    }

    void click(const QString& name) const
    {
        nextFrame();
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isVisible()) << name.toStdString();
        // Scrolled into view first: a click lands only on what the window shows.
        scrollIntoView(item);
        qml->click(item);
        QCoreApplication::processEvents();
    }
    /// Types into a field as the keyboard would (replacing its text).
    void type(const QString& name, const QString& typed) const
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->forceActiveFocus();
        QMetaObject::invokeMethod(item, "selectAll");
        qml->typeText(typed);
        QCoreApplication::processEvents();
    }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window, key, modifiers);
        QCoreApplication::processEvents();
    }

    [[nodiscard]] static QString snack() { return SnackBarService::instance()->current(); }

    /// Moves the page's form so that item lies inside the window.
    void scrollIntoView(QQuickItem* item) const
    {
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (p->inherits("QQuickFlickable")) {
                const QPointF inFlick = item->mapToItem(p, QPointF(0, 0));
                if (inFlick.y() < 0 || inFlick.y() + item->height() > p->height()) {
                    const qreal contentY = p->property("contentY").toReal();
                    p->setProperty("contentY", std::max<qreal>(0, contentY + inFlick.y() - 40));
                    nextFrame();
                }
                return;
            }
        }
    }

    ScriptedDialogHost dialogs;
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    std::unique_ptr<VaultCategorySource> categories;
    std::unique_ptr<QmlHarness> qml;
    AppSingletons* singletons = nullptr;
    QQuickWindow* window = nullptr;
};

} // namespace quorin::test
