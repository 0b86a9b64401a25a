// A RowButton under Qt Quick's raster renderer, which the app uses where there is no GPU: a row
// that has the keyboard focus draws nothing beyond itself.

#include "support/qml_harness.h"
#include "support/wait_until.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(RowButton, aFocusedRowDrawsNothingAroundItUnderTheRasterRenderer)
{
    // Before the first window of this test's process.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    test::QmlHarness harness;
    ASSERT_NE(harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 600; height: 400
            color: "white"
            RowButton { objectName: "row"; y: 200; width: parent.width; text: "Language" }
        })"), nullptr);
    QQuickItem* row = harness.find(QStringLiteral("row"));
    ASSERT_NE(row, nullptr);
    row->forceActiveFocus(Qt::TabFocusReason);
    // Once whatever the focus fades in has settled: two frames alike.
    QImage image;
    ASSERT_TRUE(test::becomes([&] {
        QSignalSpy swapped(harness.window(), &QQuickWindow::frameSwapped);
        harness.window()->update();
        (void)swapped.wait(1000);
        const QImage next = harness.window()->grabWindow();
        const bool settled = !next.isNull() && next == image;
        image = next;
        return settled;
    }, true));
    // Above and below the row the window stays white.
    for (const QPoint point : {QPoint(10, 10), QPoint(300, 150), QPoint(300, 320)})
        EXPECT_EQ(image.pixelColor(point).name().toStdString(), "#ffffff") << point.x() << "," << point.y();
}

} // namespace
} // namespace quorin
