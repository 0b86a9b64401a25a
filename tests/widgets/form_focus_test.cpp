// The shared focus rules of forms: the first field takes the focus when its form appears (even
// when another control held it), a Flickable keeps the field that Tab focuses in view, and a text
// area can let Tab go on.

#include "support/qml_harness.h"
#include "widgets/form_focus.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using test::QmlHarness;

// A button holds the focus; then a form is made, as the root switch or a page push makes one.
constexpr char formHost[] = R"(
    import QtQuick
    import QtQuick.Controls as QQC2
    import Quorin
    QQC2.ApplicationWindow {
        id: w
        width: 400; height: 400
        property Item form: null
        OutlinedButton { objectName: "opener"; text: "Open" }
        Component {
            id: formComponent
            Column {
                y: 60
                QuorinTextField { objectName: "other"; width: 200 }
                QuorinTextField { objectName: "firstField"; width: 200; FormFocus.first: true }
            }
        }
        function openForm(shown) { w.form = formComponent.createObject(w.contentItem, { "visible": shown }) }
    })";

TEST(FormFocus, firstFieldTakesTheFocusFromTheControlThatHadItOnceShown)
{
    QmlHarness harness;
    ASSERT_NE(harness.load(formHost), nullptr);
    QQuickItem* opener = harness.find(QStringLiteral("opener"));
    opener->forceActiveFocus();
    ASSERT_TRUE(opener->hasActiveFocus());

    // A form made hidden waits until it shows.
    QMetaObject::invokeMethod(harness.window(), "openForm", Q_ARG(QVariant, false));
    QTest::qWait(20);
    QQuickItem* field = harness.find(QStringLiteral("firstField"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(opener->hasActiveFocus());

    harness.window()->property("form").value<QQuickItem*>()->setVisible(true);
    EXPECT_TRUE(QmlHarness::waitFor([&] { return field->hasActiveFocus(); }));
    harness.typeText(QStringLiteral("abc"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("abc"));
}

TEST(FormFocus, tabScrollsEachFieldIntoViewBothWays)
{
    QmlHarness harness;
    ASSERT_NE(harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 360; height: 360
            Flickable {
                objectName: "scroller"
                anchors.fill: parent
                contentWidth: width
                contentHeight: column.height
                clip: true
                FormFocus.followFocus: true
                Column {
                    id: column
                    spacing: 40
                    Repeater {
                        model: 12
                        QuorinTextField { required property int index; objectName: "field" + index; width: 300 }
                    }
                }
            }
        })"), nullptr);
    QQuickItem* scroller = harness.find(QStringLiteral("scroller"));
    ASSERT_NE(scroller, nullptr);
    auto inView = [&](QQuickItem* item) {
        const QRectF area = item->mapRectToItem(scroller, QRectF(0, 0, item->width(), item->height()));
        return area.top() >= 0 && area.bottom() <= scroller->height();
    };

    QQuickItem* first = harness.find(QStringLiteral("field0"));
    first->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem* last = harness.find(QStringLiteral("field11"));
    ASSERT_FALSE(inView(last));
    for (int i = 1; i < 12; ++i) {
        harness.pressKey(Qt::Key_Tab);
        QQuickItem* field = harness.find(QStringLiteral("field") + QString::number(i));
        ASSERT_TRUE(field->hasActiveFocus()) << i;
        EXPECT_TRUE(inView(field)) << i;
    }
    EXPECT_LE(scroller->property("contentY").toReal(),
              scroller->property("contentHeight").toReal() - scroller->height() + 0.5);
    for (int i = 10; i >= 0; --i) {
        QTest::keyClick(harness.window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QQuickItem* field = harness.find(QStringLiteral("field") + QString::number(i));
        ASSERT_TRUE(field->hasActiveFocus()) << i;
        EXPECT_TRUE(inView(field)) << i;
    }
    EXPECT_GE(scroller->property("contentY").toReal(), -0.5);
}

// Tab and Shift+Tab go on through the form from a text area that would take them as typing.
TEST(FormFocus, tabMovesOnFromATextAreaTypingNothing)
{
    QmlHarness harness;
    ASSERT_NE(harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 360; height: 360
            Column {
                QuorinTextField { objectName: "before"; width: 300 }
                QQC2.TextArea { objectName: "notes"; width: 300; text: "line"; FormFocus.tabMovesFocus: true }
                QuorinTextField { objectName: "after"; width: 300 }
            }
        })"), nullptr);
    QQuickItem* notes = harness.find(QStringLiteral("notes"));
    notes->forceActiveFocus(Qt::TabFocusReason);
    harness.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(harness.find(QStringLiteral("after"))->hasActiveFocus());
    QTest::keyClick(harness.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(notes->hasActiveFocus());
    QTest::keyClick(harness.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(harness.find(QStringLiteral("before"))->hasActiveFocus());
    EXPECT_EQ(notes->property("text").toString(), QStringLiteral("line"));
}

} // namespace
} // namespace quorin
