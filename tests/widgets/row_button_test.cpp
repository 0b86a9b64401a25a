// Our buttons under Qt Quick's raster renderer, which the app uses where there is no GPU: a button
// that has the keyboard focus draws nothing beyond itself (the style's ripple, which also shows the
// focus, is drawn there at the window's corner).

#include "support/qml_harness.h"
#include "support/wait_until.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quorin {
namespace {

struct FocusedButtonCase
{
    const char* name;
    const char* button;
};

class FocusedButton : public ::testing::TestWithParam<FocusedButtonCase>
{
};

TEST_P(FocusedButton, DrawsNothingAroundItUnderTheRasterRenderer)
{
    // Before the first window of this test's process.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    test::QmlHarness harness;
    ASSERT_NE(harness.load(QByteArray(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 600; height: 400
            color: "white"
            )") + GetParam().button + " }"), nullptr);
    QQuickItem* button = harness.find(QStringLiteral("button"));
    ASSERT_NE(button, nullptr);
    button->forceActiveFocus(Qt::TabFocusReason);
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
    // Above and below the button the window stays white.
    for (const QPoint point : {QPoint(10, 10), QPoint(300, 150), QPoint(300, 320)})
        EXPECT_EQ(image.pixelColor(point).name().toStdString(), "#ffffff") << point.x() << "," << point.y();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FocusedButton,
    ::testing::Values(
        FocusedButtonCase{"RowButton", R"(RowButton { objectName: "button"; y: 200; width: parent.width; text: "Language" })"},
        FocusedButtonCase{"FlatIconButton", R"(FlatIconButton { objectName: "button"; x: 260; y: 200; text: "Suggest" })"},
        FocusedButtonCase{"IconButton", R"(IconButton { objectName: "button"; x: 280; y: 200; iconName: "language" })"},
        FocusedButtonCase{"QuorinSwitch", R"(QuorinSwitch { objectName: "button"; x: 280; y: 200 })"},
        FocusedButtonCase{"QuorinCheckBox", R"(QuorinCheckBox { objectName: "button"; x: 280; y: 200; text: "1 day before" })"},
        // A drop-down's item, highlighted as the keys or the pointer leave it.
        FocusedButtonCase{"DropDownItem", R"(QQC2.MenuItem { objectName: "button"; y: 200; width: parent.width; text: "Work"; highlighted: true })"}),
    [](const ::testing::TestParamInfo<FocusedButtonCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorin
