// Menus, drop-downs and switches drawn by Qt Quick's raster renderer (the app's renderer where
// there is no GPU): the style's shader shadows would take their surfaces with them.

#include "support/qml_harness.h"
#include "support/wait_until.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

// The page is the theme's grey; every surface under test is white (a switch's knob nearly so).
const QByteArray surfaces = R"(
    import QtQuick
    import QtQuick.Controls as QQC2
    import Quorin
    QQC2.ApplicationWindow {
        width: 600; height: 400
        color: QuorinTheme.surface
        QuorinComboBox {
            id: box
            objectName: "box"
            x: 20; y: 20; width: 160
            model: ["one", "two", "three"]
        }
        QuorinSwitch { objectName: "switch"; x: 20; y: 300 }
        QQC2.Button { id: anchor; x: 300; y: 20; flat: true; text: "menu" }
        QuorinMenu {
            objectName: "menu"
            parent: anchor
            y: anchor.height
            QQC2.MenuItem { text: "a" }
            QQC2.MenuItem { text: "b" }
        }
    }
)";

// A point of an item's own, in the window (clear of its text and edges).
QPoint spot(const QQuickItem* item, qreal xFraction, qreal yFraction)
{
    return item->mapToScene(QPointF(item->width() * xFraction, item->height() * yFraction)).toPoint();
}

bool whitish(const QColor& c) { return c.red() >= 0xF8 && c.green() >= 0xF8 && c.blue() >= 0xF8; }

class RaisedSurfaces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = QQuickWindow::graphicsApi();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        window = harness.load(surfaces);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { QQuickWindow::setGraphicsApi(previous); }

    [[nodiscard]] QColor pixel(QPoint at) const { return window->grabWindow().pixelColor(at); }

    QSGRendererInterface::GraphicsApi previous = QSGRendererInterface::Unknown;
    QmlHarness harness;
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(RaisedSurfaces, MenusDropDownsAndSwitchKnobsAreDrawnWhole)
{
    ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    const QPoint page(550, 200);
    ASSERT_FALSE(whitish(pixel(page))) << "the page must differ from the surfaces";

    // The drop-down's box, clear of its text and arrow.
    auto* box = harness.find<QQuickItem>(QStringLiteral("box"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(whitish(pixel(spot(box, 0.7, 0.5))));

    // The drop-down's list, open.
    QObject* popup = box->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    QMetaObject::invokeMethod(popup, "open");
    ASSERT_TRUE(becomes([&] { return popup->property("opened").toBool(); }, true));
    auto* list = popup->property("background").value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(whitish(pixel(spot(list, 0.9, 0.5))));
    QMetaObject::invokeMethod(popup, "close");
    ASSERT_TRUE(becomes([&] { return popup->property("visible").toBool(); }, false));

    // The menu, open.
    QObject* menu = harness.find<QObject>(QStringLiteral("menu"));
    ASSERT_NE(menu, nullptr);
    QMetaObject::invokeMethod(menu, "open");
    ASSERT_TRUE(becomes([&] { return menu->property("opened").toBool(); }, true));
    auto* menuBackground = menu->property("background").value<QQuickItem*>();
    ASSERT_NE(menuBackground, nullptr);
    EXPECT_TRUE(whitish(pixel(spot(menuBackground, 0.9, 0.5))));

    // The knob of a switch that is off.
    auto* toggle = harness.find<QQuickItem>(QStringLiteral("switch"));
    ASSERT_NE(toggle, nullptr);
    auto* handle = toggle->property("indicator").value<QQuickItem*>()->property("handle").value<QQuickItem*>();
    ASSERT_NE(handle, nullptr);
    const QColor knob = pixel(spot(handle, 0.5, 0.5));
    EXPECT_GE(knob.red(), 0xF0) << knob.name().toStdString();
}
