// Keyboard use of the shared controls: Tab reaches each one, a focus ring shows only for keyboard
// focus (never after a click), and Enter or Return activates the focused control as Space does.

#include "support/qml_harness.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(ControlKeyboard, tabShowsTheRingAndEnterActivates)
{
    test::QmlHarness harness;
    // Each handler bumps a per-name count in one map property. The map is copied, changed and
    // assigned back whole, because changing a var property's object in place does not signal a
    // change. disabledRow has no handler and is absent from the stops below.
    ASSERT_NE(harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            id: w
            width: 600; height: 900
            property var clicks: ({})
            function count(name) { const c = w.clicks; c[name] = (c[name] || 0) + 1; w.clicks = c }
            Column {
                spacing: 12
                x: 20; y: 20
                QuorinTextField { objectName: "start"; width: 200 }
                FilledButton { objectName: "filled"; text: "Save"; onClicked: w.count(objectName) }
                OutlinedButton { objectName: "outlined"; text: "Cancel"; onClicked: w.count(objectName) }
                LinkButton { objectName: "link"; text: "Reset app"; onClicked: w.count(objectName) }
                IconButton { objectName: "icon"; iconName: "close"; Accessible.name: "Close"; onClicked: w.count(objectName) }
                FlatIconButton { objectName: "flat"; text: "Suggest"; onClicked: w.count(objectName) }
                FloatingAddButton { objectName: "add"; Accessible.name: "Add"; onClicked: w.count(objectName) }
                QuorinChip { objectName: "chip"; text: "Work"; checkable: true; onClicked: w.count(objectName) }
                RailItem { objectName: "rail"; entry: ({ "label": "Notes", "icon": "lock" }); onClicked: w.count(objectName) }
                RowButton { objectName: "row"; width: 240; text: "Language"; onClicked: w.count(objectName) }
                RowButton { objectName: "disabledRow"; width: 240; text: "Restore"; enabled: false }
                SegmentedControl { objectName: "segments"; width: 240; segments: ["One", "Two"]; onActivated: (i) => w.count("segment" + i) }
            }
        })"), nullptr);
    QObject* window = harness.window();
    // Focus starts on the text field with the Tab reason, so the first Tab press moves to the
    // first button.
    harness.find(QStringLiteral("start"))->forceActiveFocus(Qt::TabFocusReason);

    // Pairs the item that Tab should reach with the key its activation is counted under.
    struct Stop
    {
        const char* item;
        const char* counted;
    };
    // The order follows the Column. disabledRow is not listed, so the Tab after row must skip it
    // and reach segment0. The segments are found by the names segment0 and segment1, so those must
    // be the objectNames the control gives them, and onActivated counts them under the same names.
    const Stop stops[] = {{"filled", "filled"}, {"outlined", "outlined"}, {"link", "link"}, {"icon", "icon"},
                          {"flat", "flat"},     {"add", "add"},
                          {"chip", "chip"},     {"rail", "rail"},         {"row", "row"},
                          {"segment0", "segment0"},
                          {"segment1", "segment1"}};
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.item);
        harness.pressKey(Qt::Key_Tab);
        QQuickItem* item = harness.find(QString::fromLatin1(stop.item));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->hasActiveFocus());
        // Each listed control must have a child item named focusRing.
        auto* ring = item->findChild<QQuickItem*>(QStringLiteral("focusRing"));
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->isVisible());
        // Return, Enter and Space each activate the control once, so every stop's count must reach
        // exactly 3.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            harness.pressKey(key);
        EXPECT_EQ(window->property("clicks").toMap().value(QString::fromLatin1(stop.counted)).toInt(), 3);
    }
    // Three activations flip a checkable chip three times.
    EXPECT_TRUE(harness.find(QStringLiteral("chip"))->property("checked").toBool());

    // A click focuses without a ring.
    QQuickItem* filled = harness.find(QStringLiteral("filled"));
    // A mouse click gives focus for a reason other than Tab, so the ring must stay hidden.
    harness.click(filled);
    EXPECT_FALSE(filled->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
}

} // namespace
} // namespace quorin
