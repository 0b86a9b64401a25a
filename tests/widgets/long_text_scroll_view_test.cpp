// The wheel over an editor's long text field: the field scrolls only when it has more text than
// it shows; otherwise the page around it scrolls.

#include "support/qml_harness.h"
#include "support/wait_until.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace quorin {
namespace {

void turnWheelDown(QQuickWindow* window, QPointF at)
{
    // Builds one wheel notch downwards (angle delta of -120 on the y axis, no pixel delta, no
    // buttons or modifiers) at a scene point and sends it straight to the window, so it arrives
    // synchronously with no platform event queue involved.
    const QPointF global = window->mapToGlobal(at);
    QWheelEvent event(at, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

// Reads contentY through the property system, so the same helper works for the outer page and for
// the scroll view's inner Flickable, both held as plain QQuickItem pointers.
qreal contentY(QQuickItem* flickable)
{
    return flickable->property("contentY").toReal();
}

TEST(LongTextScrollView, passesTheWheelOnUnlessItsTextOverflows)
{
    test::QmlHarness harness;
    QQuickWindow* window = harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 400; height: 300
            Flickable {
                objectName: "page"
                anchors.fill: parent
                contentHeight: 2000
                LongTextScrollView {
                    objectName: "fieldScroll"
                    y: 20; width: 300; height: 120
                    QQC2.TextArea { objectName: "field"; wrapMode: TextEdit.Wrap }
                }
            }
        }
    )");
    ASSERT_NE(window, nullptr);
    auto* page = harness.find<QQuickItem>(QStringLiteral("page"));
    auto* fieldScroll = harness.find<QQuickItem>(QStringLiteral("fieldScroll"));
    auto* field = harness.find<QQuickItem>(QStringLiteral("field"));
    ASSERT_TRUE(page && fieldScroll && field);
    // The scroll view's contentItem is the inner Flickable; its contentY moves only when the field
    // itself scrolls.
    auto* fieldFlickable = fieldScroll->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(fieldFlickable, nullptr);
    // The middle of the 300x120 view, in scene coordinates because the wheel event is delivered to
    // the window.
    const QPointF overField = fieldScroll->mapToScene(QPointF(150, 60));

    // Empty: the page moves.
    turnWheelDown(window, overField);
    // With no text the field has nothing to scroll, so the wheel must reach the page and the inner
    // Flickable must stay at 0.
    ASSERT_TRUE(test::becomes([&] { return contentY(page) > 0; }, true)) << "the empty field kept the wheel";
    EXPECT_EQ(contentY(fieldFlickable), 0);

    // Longer than it shows: the field itself scrolls.
    page->setProperty("contentY", 0);
    // Forty lines are far taller than the 120-pixel view, so the field now overflows.
    field->setProperty("text", QString(QStringLiteral("line\n")).repeated(40));
    // Waits for the text to be laid out before turning the wheel; sent earlier, the wheel would
    // still find a field that fits and pass on to the page.
    ASSERT_TRUE(test::becomes([&] { return fieldFlickable->property("contentHeight").toReal() > fieldScroll->height(); },
                              true));
    turnWheelDown(window, fieldScroll->mapToScene(QPointF(150, 60)));
    ASSERT_TRUE(test::becomes([&] { return contentY(fieldFlickable) > 0; }, true));
    // The page was reset to 0 beforehand, so 0 here shows the field took the wheel.
    EXPECT_EQ(contentY(page), 0);
}

} // namespace
} // namespace quorin
