// Hashtag colouring and search highlighting of the editors' long text field.

#include "widgets/hashtag_editing_controller.h"

#include "support/qml_harness.h"
#include "support/wait_until.h"

#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Piece = HashtagEditingController::Piece;

TEST(HashtagEditingController, piecesOfTagsAndSearchHits)
{
    struct Case
    {
        QString text;
        QString highlight;
        QList<Piece> expected;
    };
    const Case cases[] = {
        {QStringLiteral("plain text"), {}, {{0, 10, false, false}}},
        {QStringLiteral(""), {}, {{0, 0, false, false}}},
        // A "#" before a blank is no tag.
        {QStringLiteral("# x"), {}, {{0, 3, false, false}}},
        {QStringLiteral("see #abc now"), {},
         {{0, 4, false, false}, {4, 8, true, false}, {8, 12, false, false}}},
        // Part of a tag searched: only those letters get the background; "#" and "c" keep the tag style.
        {QStringLiteral("#abc"), QStringLiteral("ab"),
         {{0, 1, true, false}, {1, 3, true, true}, {3, 4, true, false}}},
        // A tag search marks whole equal tags only, in any case.
        {QStringLiteral("#Tag #tags #TAG"), QStringLiteral("#tag"),
         {{0, 4, true, true}, {4, 5, false, false}, {5, 10, true, false}, {10, 11, false, false}, {11, 15, true, true}}},
        // A hit outside any tag.
        {QStringLiteral("Bank pin"), QStringLiteral("pin"), {{0, 5, false, false}, {5, 8, false, true}}},
        {QStringLiteral("#한글 text"), QStringLiteral("TEXT"),
         {{0, 3, true, false}, {3, 4, false, false}, {4, 8, false, true}}},
        // Blanks only highlight nothing.
        {QStringLiteral("abc"), QStringLiteral("   "), {{0, 3, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.text + QStringLiteral(" / ") + c.highlight).toStdString());
        EXPECT_EQ(HashtagEditingController::pieces(c.text, c.highlight), c.expected);
    }
}

TEST(HashtagEditingController, theSameHighlightNotifiesOnce)
{
    HashtagEditingController controller;
    QSignalSpy changed(&controller, &HashtagEditingController::highlightChanged);
    controller.setHighlight(QStringLiteral("ab"));
    controller.setHighlight(QStringLiteral("ab"));
    EXPECT_EQ(changed.count(), 1);
    controller.setHighlight(QString());
    EXPECT_EQ(changed.count(), 2);
}

struct Span
{
    int start;
    int length;
    QColor foreground;
    QColor background;
    int weight;
};

// What the field draws: the formats the highlighter laid on each block, in document positions.
QList<Span> drawnSpans(QTextDocument* document)
{
    QList<Span> spans;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            const QTextCharFormat& f = range.format;
            spans.append({block.position() + range.start, range.length,
                          f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(),
                          f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor(),
                          f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : 0});
        }
    }
    return spans;
}

TEST(HashtagEditingController, stylesTheFieldAsTheUserTypes)
{
    test::QmlHarness harness;
    harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 400; height: 300
            QQC2.TextArea { id: area; objectName: "area"; anchors.fill: parent }
            HashtagEditingController { objectName: "controller"; textDocument: area.textDocument }
        }
    )");
    QQuickItem* area = harness.find(QStringLiteral("area"));
    auto* controller = harness.find<HashtagEditingController>(QStringLiteral("controller"));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(controller, nullptr);
    QTextDocument* document = area->property("textDocument").value<QQuickTextDocument*>()->textDocument();

    harness.type(area, QStringLiteral("#ab"));
    auto spans = drawnSpans(document);
    ASSERT_EQ(spans.size(), 1);
    EXPECT_EQ(spans[0].start, 0);
    EXPECT_EQ(spans[0].length, 3);
    EXPECT_EQ(spans[0].foreground, HashtagEditingController::tagColor);
    EXPECT_EQ(spans[0].weight, 600);

    // A blank ends the tag; a "#" before a blank is not coloured.
    harness.type(area, QStringLiteral("c # x"));
    spans = drawnSpans(document);
    ASSERT_EQ(spans.size(), 1);
    EXPECT_EQ(spans[0].length, 4);

    // Second line, then a search for part of the first tag.
    harness.pressKey(Qt::Key_Return);
    harness.type(area, QStringLiteral("more #abc"));
    controller->setHighlight(QStringLiteral("ab"));
    spans = drawnSpans(document);
    ASSERT_EQ(spans.size(), 6);
    // First line: "#", then "ab" amber over indigo, then "c".
    EXPECT_EQ(spans[0].start, 0);
    EXPECT_EQ(spans[0].background, QColor());
    EXPECT_EQ(spans[1].start, 1);
    EXPECT_EQ(spans[1].length, 2);
    EXPECT_EQ(spans[1].background, HashtagEditingController::highlightBackground);
    EXPECT_EQ(spans[1].foreground, HashtagEditingController::tagColor);
    EXPECT_EQ(spans[2].start, 3);
    EXPECT_EQ(spans[2].background, QColor());
    // Second line's tag starts after "#abc # x\nmore ".
    EXPECT_EQ(spans[3].start, 14);
    EXPECT_EQ(spans[4].start, 15);
    EXPECT_EQ(spans[4].background, HashtagEditingController::highlightBackground);

    // Clearing the highlight leaves the tags alone; the text is never changed.
    controller->setHighlight(QString());
    spans = drawnSpans(document);
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(area->property("text").toString(), QStringLiteral("#abc # x\nmore #abc"));
}

// A field drawn in a window whose amber pixels can be counted.
QQuickWindow* loadAmberField(test::QmlHarness& harness, const char* initialText)
{
    return harness.load(QByteArray(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 300; height: 120
            color: "white"
            TextEdit {
                id: edit
                objectName: "edit"
                x: 10; y: 10
                font.pixelSize: 40
                text: ")") + initialText + R"("
            }
            HashtagEditingController { textDocument: edit.textDocument; highlight: "#" }
        }
    )");
}

int amberPixels(QQuickWindow* window)
{
    const QImage image = window->grabWindow();
    int amber = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - 0xFD) < 6 && qAbs(c.green() - 0xE6) < 6 && qAbs(c.blue() - 0x8A) < 6)
                ++amber;
        }
    }
    return amber;
}

// Text that was in the field before the controller came gets its colours on screen too.
TEST(HashtagEditingController, drawsTheTextTheFieldAlreadyHeld)
{
    test::QmlHarness harness;
    QQuickWindow* window = loadAmberField(harness, "#########");
    ASSERT_NE(window, nullptr);
    if (window->grabWindow().isNull())
        GTEST_SKIP() << "this platform cannot grab the window";
    // "#" alone is a plain search: every "#" gets the amber background.
    EXPECT_TRUE(harness.waitFor([&] { return amberPixels(window) > 200; }, 3000));
}

// Text put in at once, as merged recognised text is, is drawn styled without a key pressed.
TEST(HashtagEditingController, drawsTextSetFromOutside)
{
    test::QmlHarness harness;
    QQuickWindow* window = loadAmberField(harness, "plain");
    ASSERT_NE(window, nullptr);
    if (window->grabWindow().isNull())
        GTEST_SKIP() << "this platform cannot grab the window";
    // The first frame is out (and its restyle done) before the text changes.
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(test::becomes([&] {
        window->update();
        return swapped.count() >= 2;
    }, true));
    ASSERT_EQ(amberPixels(window), 0);
    harness.find<QQuickItem>(QStringLiteral("edit"))->setProperty("text", QStringLiteral("#########"));
    EXPECT_TRUE(test::becomes([&] { return amberPixels(window) > 200; }, true));
}

} // namespace
} // namespace quorin
