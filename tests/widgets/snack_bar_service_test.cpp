// The application's one snack-bar queue and the host that shows it above every screen.

#include "widgets/snack_bar_service.h"

#include "support/qml_harness.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(SnackBarService, showsOneAtATimeInOrder)
{
    // A null parent gives a service of its own, separate from the shared instance() used by the
    // host test.
    SnackBarService service(nullptr);
    QSignalSpy changed(&service, &SnackBarService::currentChanged);
    service.show(QStringLiteral("first"));
    service.show(QStringLiteral("second"));
    // The empty text is not queued, so pending counts only "second" and "third".
    service.show(QString()); // ignored
    service.show(QStringLiteral("third"));
    EXPECT_TRUE(service.showing());
    EXPECT_EQ(service.current(), QStringLiteral("first"));
    EXPECT_EQ(service.pending(), 2);

    service.dismiss();
    EXPECT_EQ(service.current(), QStringLiteral("second"));
    service.dismiss();
    EXPECT_EQ(service.current(), QStringLiteral("third"));
    EXPECT_EQ(service.pending(), 0);
    service.dismiss();
    EXPECT_FALSE(service.showing());
    EXPECT_EQ(service.current(), QString());
    service.dismiss(); // nothing left: no change
    // Six emissions: one for each of the three accepted shows and one for each of the three
    // dismisses that removed a text; the empty show and the dismiss on an empty queue add none.
    EXPECT_EQ(changed.count(), 6);
}

TEST(SnackBarService, eachOneLeavesByItselfAfterItsTime)
{
    SnackBarService service(nullptr);
    // The second argument is the display time; at 30 each, both texts leave on their own well
    // inside the 2000 ms waits.
    service.show(QStringLiteral("short"), 30);
    service.show(QStringLiteral("next"), 30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.current() == QStringLiteral("next"); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service.showing(); }, 2000));
}

TEST(SnackBarService, clearDropsTheQueue)
{
    SnackBarService service(nullptr);
    service.show(QStringLiteral("a"));
    service.show(QStringLiteral("b"));
    // Clearing drops the shown text and the pending one, so the next show becomes current at once
    // instead of waiting behind "b".
    service.clear();
    EXPECT_FALSE(service.showing());
    EXPECT_EQ(service.pending(), 0);
    service.show(QStringLiteral("c"));
    EXPECT_EQ(service.current(), QStringLiteral("c"));
}

// A text shown by a screen that is replaced at once (a reset, an unlock) still appears.
TEST(SnackBarHost, outlivesTheScreenThatShowedIt)
{
    // The shared instance is the queue the QML SnackBarService reads; clearing it first keeps
    // texts left by other tests out of the current slot.
    SnackBarService* service = SnackBarService::instance();
    service->clear();
    test::QmlHarness harness;
    harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 400; height: 300
            Loader {
                id: screen
                objectName: "screen"
                anchors.fill: parent
                sourceComponent: first
            }
            Component {
                id: first
                Item {
                    objectName: "firstScreen"
                    function finish() { SnackBarService.show("Reset complete. Start fresh."); screen.sourceComponent = second }
                }
            }
            Component { id: second; Item { objectName: "secondScreen" } }
            SnackBarHost { parent: QQC2.Overlay.overlay }
        }
    )");
    QQuickItem* first = harness.find(QStringLiteral("firstScreen"));
    ASSERT_NE(first, nullptr);
    // finish shows the text and then swaps the Loader's component in the same call, destroying the
    // screen that asked for it.
    QMetaObject::invokeMethod(first, "finish");
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("secondScreen")) != nullptr; }));

    // The bar belongs to the host parented to the overlay, which the Loader swap does not touch.
    QQuickItem* bar = harness.find(QStringLiteral("snackBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(harness.find(QStringLiteral("snackBarText"))->property("text").toString(),
              QStringLiteral("Reset complete. Start fresh."));
    // Waited for rather than checked once, since the bar may need a few frames to settle above the
    // window's bottom edge.
    EXPECT_TRUE(harness.waitFor([&] { return bar->y() + bar->height() <= harness.window()->height(); }));

    EXPECT_TRUE(service->showing()) << "QML and C++ share the one queue";
    // A tap dismisses it.
    harness.click(bar);
    // A tap in QML empties the same queue, so the C++ side then reports nothing showing.
    EXPECT_TRUE(harness.waitFor([&] { return !bar->isVisible(); }));
    EXPECT_FALSE(service->showing());
}

} // namespace
} // namespace quorin
