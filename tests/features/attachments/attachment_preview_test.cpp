// The image and PDF previews over the app's navigation offscreen, with text recognition through
// the host's real channel handler (Tesseract).

#include "features/attachments/attachment_previews.h"
#include "features/notes/memo_editor_harness.h"
#include "ocr_handler.h"
#include "support/wait_until.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QUrl>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

/// A PDF of A4 pages, each with its lines at a readable size.
QByteArray pdfOf(const QList<QStringList>& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 300 dots per inch an A4 page is about 2480 by 3508 device pixels, so the 60 px font and
    // 150 px line step keep the text large enough for recognition.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    font.setPixelSize(60);
    painter.setFont(font);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Every page after the first starts with newPage, so N lists give N pages.
        if (i > 0)
            writer.newPage();
        for (qsizetype line = 0; line < pages[i].size(); ++line)
            painter.drawText(150, 300 + 150 * int(line), pages[i][line]);
    }
    painter.end();
    return bytes;
}

// A PNG of one solid colour, used where only its pixel size or a cut-off encoding matters.
QByteArray pngOf(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each test opens one preview and waits on it; the members below carry the preview's answer back
// to the test.
class AttachmentPreviewTest : public EditorScreenFixture
{
protected:
    void SetUp() override
    {
        EditorScreenFixture::SetUp();
        // The host's recognition handler is installed after the base set-up, so the preview can
        // reach it over its channel.
        host::OcrHandler::install();
    }
    void TearDown() override
    {
        // The preview's flow ends before the fixture it writes into goes.
        if (run && !closed) {
            // run is set only by show, so a test that never opened a preview skips this wait.
            navigation()->closeAll();
            EXPECT_TRUE(becomes([&] { return closed; }, true));
        }
        // The channel handler and any engine a test set are cleared so neither reaches the next
        // test.
        MethodChannel(QString::fromLatin1(host::OcrHandler::channelName)).setMethodCallHandler({});
        host::OcrHandler::setEngine({});
        EditorScreenFixture::TearDown();
    }

    /// Opens a preview; result() holds its answer once the page has closed.
    void show(bool pdf, PreviewRequest request, const QString& pageName)
    {
        // The coroutine lambda is kept in run rather than called as a temporary: a lambda
        // coroutine reaches its captures through the lambda object, which must outlive the
        // detached task.
        run = [this, pdf, request]() -> QCoro::Task<> {
            if (pdf)
                result = co_await showPdfPreview(singletons->services(), request);
            else
                result = co_await showImagePreview(singletons->services(), request);
            // closed is set only after result, so a test that sees closed can read the answer.
            closed = true;
        };
        startDetached(run());
        // A fatal failure here only returns from show, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(becomes([&] { return find(pageName) != nullptr; }, true));
    }
    [[nodiscard]] QQuickItem* page(const QString& name) const { return find(name); }
    // The page indicator's text, current page over page count.
    [[nodiscard]] QString pill() const { return text(QStringLiteral("pagePillText")); }

    std::function<QCoro::Task<>()> run;
    std::optional<QString> result;
    bool closed = false;
};

TEST_F(AttachmentPreviewTest, PdfShowsItsPagesAndItsFirstPageIsRecognisedThroughTheChannel)
{
    const QByteArray pdf = pdfOf({{QStringLiteral("Quorin invoice"), QStringLiteral("Total due 4200")},
                                  {QStringLiteral("second page")},
                                  {QStringLiteral("third page")}});
    ASSERT_NO_FATAL_FAILURE(show(
        true, {.fileName = "invoice.pdf", .title = "invoice.pdf", .load = {}, .bytes = pdf, .enableOcr = true},
        "pdfPreviewPage"));
    // Three lists give three pages, so the indicator should read 1 / 3 once loading is done.
    ASSERT_TRUE(becomes([&] { return pill(); }, QStringLiteral("1 / 3")));
    EXPECT_EQ(text("previewTitle"), QStringLiteral("invoice.pdf"));
    EXPECT_FALSE(shown("previewUnavailable"));
    // The first page is drawn from memory through the image provider.
    ASSERT_TRUE(becomes(
        [&] { return find("pdfPage0") && !find("pdfPage0")->findChild<QQuickItem*>("pdfPageImage")->property("source").toUrl().isEmpty(); },
        true));
    EXPECT_EQ(find("pdfPage0")->findChild<QQuickItem*>("pdfPageImage")->property("source").toUrl().scheme(),
              QStringLiteral("image"));

    click("previewOcrButton");
    // Recognition runs the real engine on the rendered page, so the wait allows up to 60 seconds.
    ASSERT_TRUE(becomes([&] { return find("ocrTextField") != nullptr; }, true, 60000));
    const QString recognised = text("ocrTextField");
    // Only the first page's two lines are expected, one per line, so the second and third pages
    // are not part of the recognised text.
    EXPECT_EQ(recognised.split(u'\n'), (QStringList{QStringLiteral("Quorin invoice"), QStringLiteral("Total due 4200")}))
        << recognised.toStdString();
    // What the user edits is what the caller gets.
    type("ocrTextField", "Total 4200");
    click("ocrAccept");
    ASSERT_TRUE(becomes([&] { return closed; }, true));
    EXPECT_EQ(result, QStringLiteral("Total 4200"));
}

TEST_F(AttachmentPreviewTest, APdfReadBeforeThePageHasItsSizeOpensAtItsFirstPage)
{
    // A busy machine can read the PDF before the page is laid out; its pages then come before
    // the list has a size.
    window->resize(0, 0);
    ASSERT_NO_FATAL_FAILURE(show(true, {.fileName = "three.pdf", .title = "three.pdf", .load = {},
                                        .bytes = pdfOf({{QStringLiteral("one")}, {QStringLiteral("two")}, {QStringLiteral("three")}})},
                                 "pdfPreviewPage"));
    // loaded is read off the preview object behind the page, so the pages are known while the
    // window is still zero sized.
    ASSERT_TRUE(becomes([&] { return page("pdfPreviewPage")->property("preview").value<QObject*>()->property("loaded").toBool(); }, true));
    // A frame is rendered at zero size before the resize, so the list first lays out with no room.
    nextFrame();
    // At 640 wide the pages are 608 wide; an A4 page that wide is 608 × 297 / 210 ≈ 860 high, and
    // three of them about 2580, which the next check waits for.
    window->resize(640, 1600);
    // Three A4 pages 608 wide stand about 2600 high.
    ASSERT_TRUE(becomes([&] { return find("pdfPages")->property("contentHeight").toReal() > 2500; }, true));
    nextFrame();
    EXPECT_EQ(pill(), QStringLiteral("1 / 3"));
    EXPECT_EQ(find("pdfPages")->property("contentY").toReal(), -12.0); // the top margin above the first page
}

TEST_F(AttachmentPreviewTest, UnreadableContentsSayTheyCannotBeShownAndOfferNothing)
{
    const QByteArray pdf = pdfOf({{QStringLiteral("page")}});
    struct Case
    {
        bool pdf;
        QByteArray bytes;
        const char* what;
    };
    // A third of a PDF, a header with no pages, the first 60 bytes of a PNG and no bytes at all
    // each give contents that cannot be shown.
    const Case cases[] = {
        {true, pdf.left(pdf.size() / 3), "truncated PDF"},
        {true, QByteArray("%PDF-1.4\n%%EOF\n"), "PDF without pages"},
        {false, pngOf({40, 40}, Qt::red).left(60), "damaged PNG"},
        {false, QByteArray(), "empty file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // show does not reset closed and the previous case left it true, so it is cleared before
        // waiting on this case's page.
        closed = false;
        const QString name = c.pdf ? QStringLiteral("pdfPreviewPage") : QStringLiteral("imagePreviewPage");
        ASSERT_NO_FATAL_FAILURE(
            show(c.pdf, {.fileName = "f", .title = "f", .load = {}, .bytes = c.bytes, .enableOcr = true}, name));
        ASSERT_TRUE(becomes([&] { return shown("previewUnavailable"); }, true));
        EXPECT_EQ(text("previewUnavailable"), QStringLiteral("Can't preview this file."));
        EXPECT_FALSE(shown("pagePill"));
        // Closing with the button is expected to give no answer, so result is checked for nullopt
        // on every case.
        click("previewCloseButton");
        ASSERT_TRUE(becomes([&] { return closed; }, true));
        EXPECT_EQ(result, std::nullopt);
    }
}

TEST_F(AttachmentPreviewTest, MissingFileShowsNothingAndKeepsExportAndRecognitionOff)
{
    // bytes is empty, so the preview has to call load, which reports the file as gone by returning
    // nothing.
    PreviewRequest request{.fileName = "gone.png", .title = "gone.png",
                           .load = []() -> QCoro::Task<std::optional<QByteArray>> { co_return std::nullopt; },
                           .bytes = std::nullopt, .enableOcr = true};
    ASSERT_NO_FATAL_FAILURE(show(false, request, "imagePreviewPage"));
    ASSERT_TRUE(becomes([&] { return shown("previewUnavailable"); }, true));
    // Recognition stays off even though enableOcr asks for it, as there is nothing to read;
    // TearDown closes the page this test leaves open.
    EXPECT_FALSE(find("previewExportButton")->isEnabled());
    EXPECT_FALSE(find("previewOcrButton")->isEnabled());
}

TEST_F(AttachmentPreviewTest, ImageZoomsByKeyboardAndDoubleClickBetweenFitAndFive)
{
    ASSERT_NO_FATAL_FAILURE(show(
        false, {.fileName = "p.png", .title = "p.png", .load = {}, .bytes = pngOf({800, 600}, Qt::darkCyan)},
        "imagePreviewPage"));
    ASSERT_TRUE(becomes(
        [&] { return find("previewImage") && find("previewImage")->property("status").toInt() == 1 /* Ready */; },
        true));
    EXPECT_FALSE(shown("previewOcrButton")); // not asked for
    QQuickItem* view = find("imageView");
    EXPECT_EQ(view->property("zoom").toReal(), 1.0);
    // The zoom stops at 5 however many presses follow.
    for (int i = 0; i < 20; ++i)
        pressKey(Qt::Key_Plus);
    EXPECT_EQ(view->property("zoom").toReal(), 5.0);
    // The 0 key returns to the fitted view, which is zoom 1.
    pressKey(Qt::Key_0);
    EXPECT_EQ(view->property("zoom").toReal(), 1.0);
    // A frame is rendered before the double click so the view's position in the scene is current
    // for mapToScene.
    nextFrame();
    // The point 200, 200 in the view's own coordinates is mapped to the window for the click.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, view->mapToScene(QPointF(200, 200)).toPoint());
    ASSERT_TRUE(becomes([&] { return view->property("zoom").toReal() > 1.0; }, true));
    // Escape closes the preview without an answer.
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(becomes([&] { return closed; }, true));
    EXPECT_EQ(result, std::nullopt);
}

TEST_F(AttachmentPreviewTest, RecognitionThatFailsOrFindsNothingKeepsThePreviewOpen)
{
    const QByteArray png = pngOf({200, 200}, Qt::white);
    // The engine is replaced by one that returns no lines and an error, so the failure path runs
    // without the real engine.
    host::OcrHandler::setEngine([](const QImage&) { return host::OcrHandler::Recognition{std::nullopt, "engine down"}; });
    ASSERT_NO_FATAL_FAILURE(show(
        false, {.fileName = "p.png", .title = "p.png", .load = {}, .bytes = png, .enableOcr = true}, "imagePreviewPage"));
    ASSERT_TRUE(becomes([&] { return find("previewOcrButton")->isEnabled(); }, true));
    click("previewOcrButton");
    ASSERT_TRUE(becomes([&] { return snack(); }, QStringLiteral("Text recognition failed.")));
    // The progress indicator is gone after the failure rather than left showing.
    EXPECT_FALSE(shown("ocrProgress"));

    // The snack bar is cleared so the next check cannot match the earlier message.
    SnackBarService::instance()->clear();
    // This engine succeeds but returns only a space and an empty line, which counts as finding no
    // text.
    host::OcrHandler::setEngine([](const QImage&) { return host::OcrHandler::Recognition{QStringList{" ", ""}, {}}; });
    click("previewOcrButton");
    ASSERT_TRUE(becomes([&] { return snack(); }, QStringLiteral("No text was recognized.")));
    EXPECT_TRUE(find("imagePreviewPage") != nullptr);
    // The page stays open after both messages; TearDown closes it.
    EXPECT_FALSE(closed);
}

} // namespace
