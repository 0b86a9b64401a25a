// The shared focus rules of forms: the first field takes the focus when its form appears (even
// when another control held it), a Flickable or a ScrollView keeps the field that Tab focuses in
// view, and a text area can let Tab go on.

#include "support/focus_in_view.h"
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

// Twelve fields in a window that shows about six, in a Flickable or a ScrollView that follows the
// focus; the sixth field is fifthField (a field with a scroller of its own, in one case).
QByteArray scrollingForm(const char* view, const char* fifthField)
{
    return QByteArray(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 360; height: 360
            )") + view + R"( {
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
                        model: 5
                        QuorinTextField { required property int index; objectName: "field" + index; width: 300 }
                    }
                    )" + fifthField + R"(
                    Repeater {
                        model: 6
                        QuorinTextField { required property int index; objectName: "field" + (index + 6); width: 300 }
                    }
                }
            }
        })";
}

constexpr char plainField[] = R"(QuorinTextField { objectName: "field5"; width: 300 })";

// A long text scrolled to its end inside its own scroller: what shows of it is that scroller.
constexpr char scrolledTextField[] = R"(
    Flickable {
        objectName: "inner"
        width: 300; height: 100
        contentWidth: width
        contentHeight: longText.implicitHeight
        clip: true
        QQC2.TextArea.flickable: QQC2.TextArea {
            id: longText
            objectName: "field5"
            FormFocus.tabMovesFocus: true
            text: Array.from({ length: 30 }, (_, i) => "line " + i).join("\n")
        }
    })";

struct ScrollingFormCase
{
    const char* name;
    const char* view;
    const char* fifthField;
};

class TabInAScrollingForm : public ::testing::TestWithParam<ScrollingFormCase>
{
};

TEST_P(TabInAScrollingForm, bringsEachFieldIntoViewBothWays)
{
    QmlHarness harness;
    ASSERT_NE(harness.load(scrollingForm(GetParam().view, GetParam().fifthField)), nullptr);
    QQuickItem* scroller = harness.find(QStringLiteral("scroller"));
    ASSERT_NE(scroller, nullptr);
    if (QQuickItem* inner = harness.find(QStringLiteral("inner")))
        inner->setProperty("contentY", inner->property("contentHeight").toReal() - inner->height());
    // The ScrollView's position is that of its Flickable.
    QObject* flickable = scroller->inherits("QQuickFlickable") ? scroller : scroller->property("contentItem").value<QObject*>();
    ASSERT_NE(flickable, nullptr);

    harness.find(QStringLiteral("field0"))->forceActiveFocus(Qt::TabFocusReason);
    for (int i = 1; i < 12; ++i) {
        harness.pressKey(Qt::Key_Tab);
        QQuickItem* field = harness.find(QStringLiteral("field") + QString::number(i));
        ASSERT_TRUE(field->hasActiveFocus()) << i;
        EXPECT_TRUE(test::focusInView(scroller)) << i;
    }
    EXPECT_GT(flickable->property("contentY").toReal(), 0);
    EXPECT_LE(flickable->property("contentY").toReal(),
              flickable->property("contentHeight").toReal() - scroller->height() + 0.5);
    for (int i = 10; i >= 0; --i) {
        QTest::keyClick(harness.window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QQuickItem* field = harness.find(QStringLiteral("field") + QString::number(i));
        ASSERT_TRUE(field->hasActiveFocus()) << i;
        EXPECT_TRUE(test::focusInView(scroller)) << i;
    }
    EXPECT_GE(flickable->property("contentY").toReal(), -0.5);
}

INSTANTIATE_TEST_SUITE_P(Views, TabInAScrollingForm,
                         ::testing::Values(ScrollingFormCase{"Flickable", "Flickable", plainField},
                                           ScrollingFormCase{"ScrollView", "QQC2.ScrollView", plainField},
                                           ScrollingFormCase{"FieldWithItsOwnScroller", "Flickable", scrolledTextField}),
                         [](const auto& info) { return std::string(info.param.name); });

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
