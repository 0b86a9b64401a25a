// Every button that shows only an icon carries a name for screen readers: the real screens (setup,
// unlock with its dialogs, the home shell at each width and tab) are walked item by item.

#include "support/app_harness.h"

#include <QAccessible>
#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

class AccessibleNames : public AppFixture
{
};

bool isButton(const QObject* item)
{
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
        if (qstrcmp(type->className(), "QQuickAbstractButton") == 0)
            return true;
    }
    return false;
}

/// What a screen reader would call the item.
QString accessibleName(QQuickItem* item)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Name) : QString();
}

/// The visible buttons without a text of their own and without an accessible name, described; seen
/// collects the names of every visible button walked.
void collectUnnamed(QQuickItem* item, QStringList& unnamed, QStringList& seen)
{
    if (!item || !item->isVisible())
        return;
    if (isButton(item))
        seen.append(item->objectName());
    if (isButton(item) && item->property("text").toString().isEmpty() && accessibleName(item).trimmed().isEmpty()) {
        const QString name = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                           : item->objectName();
        unnamed.append(name + QStringLiteral(" in ") + (item->parentItem() ? item->parentItem()->objectName() : QString()));
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children)
        collectUnnamed(child, unnamed, seen);
}

QStringList unnamedButtons(const AppHarness& app, QStringList* seenButtons = nullptr)
{
    QStringList unnamed;
    QStringList seen;
    collectUnnamed(app.window->contentItem(), unnamed, seen);
    if (seenButtons)
        *seenButtons = seen;
    return unnamed;
}

TEST_F(AccessibleNames, TheWalkTellsANamedIconButtonFromABareOne)
{
    AppHarness& app = show(AppStatus::locked);
    QQmlComponent component(app.qml.engine());
    component.setData("import QtQuick\nimport Quorin\nRow {\n"
                      "  IconButton { objectName: \"bare\"; iconName: \"close\" }\n"
                      "  IconButton { objectName: \"named\"; iconName: \"close\"; Accessible.name: \"Close\" }\n}\n",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* row = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(row, nullptr) << component.errorString().toStdString();
    row->setParentItem(app.window->contentItem());
    const QStringList unnamed = unnamedButtons(app);
    EXPECT_EQ(unnamed.filter(QStringLiteral("bare")).size(), 1) << unnamed.join(u", ").toStdString();
    EXPECT_TRUE(unnamed.filter(QStringLiteral("named")).isEmpty());
    row->setParentItem(nullptr);
}

TEST_F(AccessibleNames, SetupAndUnlockFormsAndTheirDialogs)
{
    AppHarness& setup = show(AppStatus::needsSetup);
    EXPECT_TRUE(unnamedButtons(setup).isEmpty()) << unnamedButtons(setup).join(u", ").toStdString();

    // A vault with biometric unlock on, so that its button shows; its first prompt is refused.
    await(controller->setupMasterPassword(masterPassword));
    ASSERT_TRUE(await(controller->enableBiometric(QStringLiteral("enable"))));
    authenticator->confirms = false;
    controller->lock();
    AppHarness& unlock = showAsItIs();
    for (int i = 0; i < 3; ++i) {
        QMetaObject::invokeMethod(unlock.unlockState(), "submit");
        ASSERT_TRUE(unlock.idle());
    }
    unlock.settle();
    EXPECT_TRUE(unnamedButtons(unlock).isEmpty()) << unnamedButtons(unlock).join(u", ").toStdString();
    QMetaObject::invokeMethod(unlock.unlockState(), "confirmReset");
    unlock.settle();
    ASSERT_NE(unlock.find<QObject>(QStringLiteral("resetDialog")), nullptr);
    QStringList seen;
    EXPECT_TRUE(unnamedButtons(unlock, &seen).isEmpty()) << unnamedButtons(unlock).join(u", ").toStdString();
    // The walk reaches the dialog's layer and the icon-only buttons of the form.
    EXPECT_TRUE(seen.contains(QStringLiteral("resetCancel"))) << seen.join(u", ").toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("languageButton")));
    EXPECT_TRUE(seen.contains(QStringLiteral("eyeButton")));
}

TEST_F(AccessibleNames, HomeShellAtEachWidthAndTab)
{
    reach(AppStatus::unlocked);
    for (const int width : {420, 800, 1200}) {
        SCOPED_TRACE(width);
        AppHarness& app = showAsItIs(QSize(width, 800));
        for (int tab = 0; tab < 4; ++tab) {
            SCOPED_TRACE(tab);
            app.find(QStringLiteral("homeScreen"))->setProperty("currentTab", tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(unnamedButtons(app).isEmpty()) << unnamedButtons(app).join(u", ").toStdString();
        }
    }
}

} // namespace
