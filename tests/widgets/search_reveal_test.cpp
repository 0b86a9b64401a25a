// Bringing the first search hit of an editor's long text into view.

#include "widgets/search_reveal.h"

#include "support/qml_harness.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// A page taller than the window with a content field (its own scrolling view) in the middle.
const QByteArray page = R"(
    import QtQuick
    import Quorin
    Window {
        width: 400; height: 300
        property alias pageScroll: pageScroll
        property alias fieldScroll: fieldScroll
        property alias edit: edit
        Flickable {
            id: pageScroll
            objectName: "page"
            anchors.fill: parent
            contentHeight: column.height
            Column {
                id: column
                width: pageScroll.width
                Rectangle { width: parent.width; height: 800; color: "#eeeeee" }
                Item {
                    objectName: "contentField"
                    width: parent.width
                    height: 120
                    Flickable {
                        id: fieldScroll
                        anchors.fill: parent
                        contentHeight: edit.height
                        clip: true
                        TextEdit { id: edit; width: parent.width; font.pixelSize: 14 }
                    }
                }
                Rectangle { width: parent.width; height: 400 }
            }
        }
    }
)";

QString longText()
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << (i == 25 ? QStringLiteral("the needle is here") : QStringLiteral("line %1").arg(i));
    return lines.join(QLatin1Char('\n'));
}

// Each test loads a fresh page, reaches the three items through the window's alias properties and
// fills the editor with the long text before any reveal is asked for.
class SearchRevealTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = harness.load(page);
        ASSERT_NE(window, nullptr);
        pageScroll = window->property("pageScroll").value<QQuickItem*>();
        fieldScroll = window->property("fieldScroll").value<QQuickItem*>();
        edit = window->property("edit").value<QQuickItem*>();
        // The text is set before any reveal so the TextEdit's height, and with it the field's
        // contentHeight, already covers all 40 lines when positions are measured.
        edit->setProperty("text", longText());
    }

    test::QmlHarness harness;
    QQuickWindow* window = nullptr;
    QQuickItem* pageScroll = nullptr;
    QQuickItem* fieldScroll = nullptr;
    QQuickItem* edit = nullptr;
    // Declared last, so it is destroyed before the harness and the items it was handed.
    SearchReveal reveal;
};

TEST_F(SearchRevealTest, scrollsThePageToTheFieldAndTheFieldToTheHitsLine)
{
    QSignalSpy finished(&reveal, &SearchReveal::revealFinished);
    const QString text = edit->property("text").toString();
    // The query is "NEEDLE" while the text holds "needle", so this test also depends on the match
    // ignoring case.
    reveal.revealFirstMatch(QStringLiteral("contentField"), fieldScroll, pageScroll, QStringLiteral("NEEDLE"), text);
    // Checked straight after the call; finished.wait then spins the event loop for up to 5000 ms
    // until revealFinished arrives.
    EXPECT_EQ(pageScroll->property("contentY").toReal(), 0.0) << "returns before scrolling";
    ASSERT_TRUE(finished.wait(5000));

    // The field's top (800) at 15 % of the page's 300 visible pixels.
    EXPECT_NEAR(pageScroll->property("contentY").toReal(), 800 - 0.15 * 300, 0.5);

    // The hit's line is the second visible line of the field.
    QRectF caret;
    // positionToRectangle gives the caret rectangle of the hit's first character in the edit's own
    // coordinates; mapping it into fieldScroll gives where it now sits in the field's visible
    // area.
    QMetaObject::invokeMethod(edit, "positionToRectangle", Q_RETURN_ARG(QRectF, caret),
                              Q_ARG(int, static_cast<int>(text.indexOf(QStringLiteral("needle")))));
    const QRectF visible = edit->mapRectToItem(fieldScroll, caret);
    // A positive contentY shows the field itself scrolled, not only the page.
    EXPECT_GT(fieldScroll->property("contentY").toReal(), 0.0);
    EXPECT_NEAR(visible.top(), caret.height(), 0.5);
    // Neither the caret nor the selection moved.
    EXPECT_EQ(edit->property("cursorPosition").toInt(), 0);
    EXPECT_EQ(edit->property("selectedText").toString(), QString());
}

TEST_F(SearchRevealTest, aHitNearTheTopScrollsTheFieldNoFurtherThanItsStart)
{
    QSignalSpy finished(&reveal, &SearchReveal::revealFinished);
    reveal.revealFirstMatch(QStringLiteral("contentField"), fieldScroll, pageScroll, QStringLiteral("line 0"),
                            edit->property("text").toString());
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(fieldScroll->property("contentY").toReal(), 0.0);
}

TEST_F(SearchRevealTest, noHitInTheFieldsTextScrollsNothing)
{
    QSignalSpy finished(&reveal, &SearchReveal::revealFinished);
    // The query occurs only in the title, not in the text handed in.
    reveal.revealFirstMatch(QStringLiteral("contentField"), fieldScroll, pageScroll, QStringLiteral("title word"),
                            edit->property("text").toString());
    // A query of only spaces is the second case that must do nothing.
    reveal.revealFirstMatch(QStringLiteral("contentField"), fieldScroll, pageScroll, QStringLiteral("  "),
                            edit->property("text").toString());
    // Waiting 400 ms runs the event loop long enough for any deferred scroll from either call to
    // happen before both positions are checked.
    EXPECT_FALSE(finished.wait(400));
    EXPECT_EQ(pageScroll->property("contentY").toReal(), 0.0);
    EXPECT_EQ(fieldScroll->property("contentY").toReal(), 0.0);
}

} // namespace
} // namespace quorin
