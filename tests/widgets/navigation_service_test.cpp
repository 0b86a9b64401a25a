/*
 * Tests NavigationService against real QML. SetUp writes page and popup components into a
 * temporary directory and makes a window's "layer" item the service's page layer. Content is
 * opened with awaiting calls (pushPage, showPopup) or without them (push, open). It is then closed
 * through finish on an object inside it, by a popup closing itself, by a status change, or by
 * failing to load. Each test checks the depth, the value every waiting caller gets and when the
 * item leaves the layer, with start recording an awaited result in a shared optional and shown
 * looking items up on the layer.
 */
#include "widgets/navigation_service.h"

#include "support/test_support.h"
#include "support/status_source.h"
#include "support/wait_until.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace quorin;

namespace {


// Members are destroyed in reverse order: nav before the window holding its layer, the window
// before its engine, and the directory last.
class NavigationServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The page's inner child lets tests call finish with a descendant, and greeting is filled
        // from pushPage's property map.
        write("Page.qml", "import QtQuick\nRectangle { objectName: \"page\"; property string greeting; "
                          "anchors.fill: parent; Item { objectName: \"inner\" } }\n");
        write("Sheet.qml", "import QtQuick\nimport QtQuick.Controls\nPopup { objectName: \"sheet\"; "
                           "Item { objectName: \"sheetInner\" } }\n");
        QQmlComponent windowComponent(&engine);
        windowComponent.setData("import QtQuick\nWindow { width: 400; height: 300; visible: true; "
                                "Item { objectName: \"layer\"; anchors.fill: parent } }\n",
                                QUrl());
        window.reset(qobject_cast<QQuickWindow*>(windowComponent.create()));
        ASSERT_TRUE(window) << qPrintable(windowComponent.errorString());
        nav.setPageLayer(window->findChild<QQuickItem*>(QStringLiteral("layer")));
    }

    void write(const char* name, const char* text)
    {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QUrl url(const char* name) const { return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name))); }

    // Processes events first so items the service created or dropped are in place; searches only
    // direct children of the layer and gives null when none has the name.
    QObject* shown(const char* objectName)
    {
        QCoreApplication::processEvents();
        for (QObject* child : nav.pageLayer()->children())
            if (child->objectName() == QLatin1String(objectName))
                return child;
        return nullptr;
    }

    /// Starts an awaiting flow and records its result when it resumes.
    std::shared_ptr<std::optional<QVariant>> start(QCoro::Task<QVariant> task)
    {
        // Stays empty until the awaited task resumes, which tells "not delivered yet" apart from a
        // delivered invalid QVariant; it is shared because the coroutine writes it after start
        // returns.
        auto result = std::make_shared<std::optional<QVariant>>();
        // The lambda captures nothing and takes its arguments by value, so they live in the
        // coroutine frame after start returns.
        [](QCoro::Task<QVariant> t, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<> {
            *out = co_await std::move(t);
        }(std::move(task), result);
        return result;
    }

    QTemporaryDir dir;
    QQmlApplicationEngine engine;
    std::unique_ptr<QQuickWindow> window;
    NavigationService nav;
};

TEST_F(NavigationServiceTest, PageResultComesFromFinishCalledInsideIt)
{
    auto result = start(nav.pushPage(url("Page.qml"), {{QStringLiteral("greeting"), QStringLiteral("hi")}}));
    QObject* page = shown("page");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->property("greeting").toString(), QStringLiteral("hi"));
    EXPECT_EQ(nav.depth(), 1);

    // Given the page's inner item rather than the page, finish still closes the page containing
    // it.
    nav.finish(page->findChild<QObject*>(QStringLiteral("inner")), QStringLiteral("saved"));
    EXPECT_EQ(nav.depth(), 0);
    EXPECT_FALSE(result->has_value()); // delivered from the event loop, not inside finish
    ASSERT_TRUE(test::becomes([&] { return result->has_value(); }, true));
    EXPECT_EQ((*result)->toString(), QStringLiteral("saved"));
}

TEST_F(NavigationServiceTest, PageAndPopupOpenedWithoutAwaitingCloseFromInside)
{
    // Opened from QML, nobody holds the entry but the service: finishing it must not use it after
    // it was dropped (the sanitizer build sees that).
    nav.push(url("Page.qml"));
    QObject* page = shown("page");
    ASSERT_TRUE(page);
    // Depth drops at once, but the item leaves the layer only later, hence the wait below.
    nav.finish(page->findChild<QObject*>(QStringLiteral("inner")));
    EXPECT_EQ(nav.depth(), 0);
    ASSERT_TRUE(test::becomes([&] { return shown("page"); }, nullptr));

    nav.open(url("Sheet.qml"));
    QObject* sheet = shown("sheet");
    ASSERT_TRUE(sheet);
    nav.finish(sheet->findChild<QObject*>(QStringLiteral("sheetInner")), 1);
    EXPECT_EQ(nav.depth(), 0);
    ASSERT_TRUE(test::becomes([&] { return shown("sheet"); }, nullptr));
}

TEST_F(NavigationServiceTest, PopupClosedByItselfIsADismissal)
{
    auto dismissed = start(nav.showPopup(url("Sheet.qml")));
    QObject* sheet = shown("sheet");
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(test::becomes([&] { return sheet->property("opened").toBool(); }, true));
    // close goes to the popup itself, not through the service, and the waiting caller still gets
    // an invalid QVariant.
    QMetaObject::invokeMethod(sheet, "close");
    ASSERT_TRUE(test::becomes([&] { return dismissed->has_value(); }, true));
    EXPECT_FALSE((*dismissed)->isValid());
    EXPECT_EQ(nav.depth(), 0);

    auto chosen = start(nav.showPopup(url("Sheet.qml")));
    sheet = shown("sheet");
    nav.finish(sheet->findChild<QObject*>(QStringLiteral("sheetInner")), 2);
    ASSERT_TRUE(test::becomes([&] { return chosen->has_value(); }, true));
    EXPECT_EQ((*chosen)->toInt(), 2);
}

TEST_F(NavigationServiceTest, StatusChangeClosesEverythingAndEveryCallerSeesNone)
{
    test::StatusSource status;
    nav.followStatus(&status);
    auto page = start(nav.pushPage(url("Page.qml")));
    auto sheet = start(nav.showPopup(url("Sheet.qml")));
    auto secondPage = start(nav.pushPage(url("Page.qml")));
    // Depth counts pages and popups together: two pages and one popup give 3.
    ASSERT_EQ(nav.depth(), 3);

    // A notification that keeps the status changes nothing.
    Q_EMIT status.changed();
    EXPECT_EQ(nav.depth(), 3);

    // QPointer turns null when the sheet is deleted, so the check below sees the deletion without
    // touching a freed object.
    QPointer<QObject> sheetObject = shown("sheet");
    status.set(2); // locked
    EXPECT_EQ(nav.depth(), 0);
    // Each of the three callers resumes with an invalid QVariant after the stack was emptied at
    // once.
    ASSERT_TRUE(test::becomes([&] { return page->has_value() && sheet->has_value() && secondPage->has_value(); }, true));
    EXPECT_FALSE((*page)->isValid());
    EXPECT_FALSE((*sheet)->isValid());
    EXPECT_FALSE((*secondPage)->isValid());
    ASSERT_TRUE(test::becomes([&] { return !sheetObject; }, true));
    EXPECT_EQ(shown("page"), nullptr);
}

// A page starts with the focus on its first control and keeps Tab to itself: the screen under it,
// and a page under it, leave the focus chain while it is shown, and when it closes the control
// that had the focus before has it again.
TEST_F(NavigationServiceTest, APageKeepsTabToItselfAndGivesTheFocusBackWhenItCloses)
{
    // Form names its root and both tab stops from name, e.g. "first" gives "first", "firstFirst"
    // and "firstLast", so two copies can be told apart.
    write("Form.qml", "import QtQuick\nRectangle { property string name; objectName: name; anchors.fill: parent\n"
                      "  Column { Item { objectName: name + \"First\"; width: 9; height: 9; activeFocusOnTab: true }\n"
                      "           Item { objectName: name + \"Last\"; width: 9; height: 9; activeFocusOnTab: true } } }\n");
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 400; height: 300; visible: true\n"
                      "  Column { Item { objectName: \"below\"; width: 9; height: 9; activeFocusOnTab: true }\n"
                      "           Item { objectName: \"belowToo\"; width: 9; height: 9; activeFocusOnTab: true } }\n"
                      "  Item { objectName: \"screenLayer\"; anchors.fill: parent } }\n",
                      QUrl());
    std::unique_ptr<QQuickWindow> screen(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(screen) << qPrintable(component.errorString());
    nav.setPageLayer(screen->findChild<QQuickItem*>(QStringLiteral("screenLayer")));
    const auto focused = [&] {
        QQuickItem* item = screen->activeFocusItem();
        return item ? item->objectName().toStdString() : std::string();
    };
    // Presses Tab once per stop and checks the focus each time; {"firstLast", "firstFirst"} shows
    // Tab wrapping inside the page instead of reaching "below".
    const auto tabsReach = [&](std::initializer_list<const char*> stops) {
        for (const char* stop : stops) {
            QTest::keyClick(screen.get(), Qt::Key_Tab);
            EXPECT_EQ(focused(), stop);
        }
    };
    // "below" has the focus before any page opens, so it is the control that must get it back at
    // the end.
    screen->findChild<QQuickItem*>(QStringLiteral("below"))->forceActiveFocus(Qt::TabFocusReason);

    nav.push(url("Form.qml"), {{QStringLiteral("name"), QStringLiteral("first")}});
    EXPECT_EQ(focused(), "firstFirst");
    tabsReach({"firstLast", "firstFirst"});
    nav.push(url("Form.qml"), {{QStringLiteral("name"), QStringLiteral("second")}});
    EXPECT_EQ(focused(), "secondFirst");
    tabsReach({"secondLast", "secondFirst"});

    // Here finish gets the page root itself; the focus returns to the page under it, not to
    // "below".
    nav.finish(shown("second"));
    EXPECT_EQ(focused(), "firstFirst");
    tabsReach({"firstLast"});
    nav.finish(shown("first"));
    EXPECT_EQ(focused(), "below");
    tabsReach({"belowToo"});
}

TEST_F(NavigationServiceTest, BrokenComponentCompletesWithNone)
{
    // The unknown property makes creation fail, so nothing is shown, depth stays 0 and the caller
    // gets an invalid QVariant.
    write("Broken.qml", "import QtQuick\nItem { unknownProperty: 1 }\n");
    auto result = start(nav.pushPage(url("Broken.qml")));
    ASSERT_TRUE(test::becomes([&] { return result->has_value(); }, true));
    EXPECT_FALSE((*result)->isValid());
    EXPECT_EQ(nav.depth(), 0);
}

} // namespace

