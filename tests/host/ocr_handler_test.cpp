/*
 * Drives OcrHandler end to end over its MethodChannel: the fixture installs the handler, sends
 * image bytes as the "recognize" argument and blocks on the reply, and errorOf turns a failing
 * call into one "code:message" string. Pages rendered with QPainter exercise the real recognition
 * engine. Engines swapped in through the static OcrHandler::setEngine cover failures and
 * overlapping calls. Because that engine and the channel handler outlive a single test, TearDown
 * undoes both after each test.
 */
#include "ocr_handler.h"

#include "core/platform/platform_exception.h"

#include "support/dropped_replies.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <atomic>

using namespace quorin;
using namespace quorin::host;

namespace {

// Serialises the image in memory through a QBuffer over the returned array, as PNG unless another
// Qt image format name is given.
QByteArray encode(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// Black text on white at about 12 pt in 300 dpi, one line per entry.
QByteArray page(const QStringList& lines)
{
    // Leaves 200 px above the first line and 150 px per line, so three lines give a 1700 x 650
    // image.
    QImage image(1700, 200 + 150 * int(lines.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // A CJK font, so the Korean line is drawn with Hangul glyphs next to the Latin ones.
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    font.setPixelSize(60);
    painter.setFont(font);
    // The y of drawText is the baseline, so with three lines the baselines fall at 200, 350 and
    // 500 px, each 60 px line well clear of the next.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(100, 200 + 150 * i, lines[i]);
    // Ends painting before the image is encoded, so the saved bytes hold every line.
    painter.end();
    return encode(image);
}

class OcrHandlerTest : public ::testing::Test
{
protected:
    MethodChannel channel{QString::fromLatin1(OcrHandler::channelName)};
    void SetUp() override { OcrHandler::install(); }
    void TearDown() override
    {
        channel.setMethodCallHandler({});
        // Passes setEngine an empty function, so a fake engine one test installed is not left in
        // place for the next.
        OcrHandler::setEngine({});
    }
    QVariant recognize(const QVariant& argument, const QString& method = QStringLiteral("recognize"))
    {
        // Blocks until the channel answers; a failing call surfaces here as a thrown
        // PlatformException, and an unknown method as MissingPluginException.
        return test::await(channel.invokeMethod(method, argument));
    }
    /// The error code of a call that must fail.
    QString errorOf(const QVariant& argument)
    {
        try {
            recognize(argument);
        } catch (const PlatformException& e) {
            // Every failure checked here must carry no details, only a code and a message.
            EXPECT_TRUE(e.details().isNull());
            return e.code() + u':' + e.message();
        }
        // A value no real error can take, so a call that wrongly succeeds fails the comparison
        // with a readable string.
        return QStringLiteral("<no error>");
    }
};

TEST_F(OcrHandlerTest, APageOfKoreanAndEnglishComesBackLineByLine)
{
    const QVariant reply = recognize(page({QStringLiteral("Quorin keeps records"), QStringLiteral("Backup at midnight"),
                                           QStringLiteral("안녕하세요 여러분")}));
    // The reply is one string holding the recognised lines joined by '\n', top to bottom.
    ASSERT_EQ(reply.typeId(), QMetaType::QString);
    EXPECT_EQ(reply.toString().split(u'\n'),
              (QStringList{QStringLiteral("Quorin keeps records"), QStringLiteral("Backup at midnight"),
                           QStringLiteral("안녕하세요 여러분")}))
        << reply.toString().toStdString();
}

TEST_F(OcrHandlerTest, APictureWithoutTextGivesTheEmptyText)
{
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // JPEG rather than PNG, so a second format passes through decoding; the reply is still a
    // string, just an empty one.
    const QVariant reply = recognize(encode(blank, "JPEG"));
    EXPECT_EQ(reply.typeId(), QMetaType::QString);
    EXPECT_EQ(reply.toString(), QString());
}

TEST_F(OcrHandlerTest, WhatIsNotAPictureIsABadImage)
{
    const QString bad = QStringLiteral("bad_image:이미지를 해석할 수 없습니다");
    // A PNG header that claims 60000 x 60000 pixels: refused before it is decoded.
    QByteArray bomb = encode(QImage(1, 1, QImage::Format_RGB32));
    // Bytes 16 to 23 of a PNG are the IHDR width and height, which sit after the 8-byte signature
    // and the chunk's length and type fields.
    bomb.replace(16, 8, QByteArray::fromHex("0000ea600000ea60"));
    // Each case must give the same bad_image code and message: no argument, empty bytes, a string,
    // valid bytes wrapped in a map, a PNG signature followed by garbage, a PNG cut to 200 bytes,
    // and oversized or non-raster images.
    const QVariant cases[] = {
        QVariant(),
        QByteArray(),
        QStringLiteral("not bytes"),
        QVariantMap{{QStringLiteral("bytes"), page({QStringLiteral("x")})}},
        QByteArray("\x89PNG\r\n\x1a\n garbage"),
        page({QStringLiteral("Truncated")}).left(200),
        bomb,
        // A PDF and an SVG, which Qt's plug-ins would render as pictures.
        QByteArray("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n"),
        QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\"/></svg>"),
        // A GIF whose first frame is 1 x 1 and whose screen, which the decoder fills, is 32769 wide.
        QByteArray::fromBase64("R0lGODlhAYABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOwAA////AAAAIfkEAQAAAAEAAAICRAEAOw=="),
    };
    for (const QVariant& argument : cases)
        EXPECT_EQ(errorOf(argument), bad) << argument.typeName();
}

TEST_F(OcrHandlerTest, OtherMethodsAreNotImplemented)
{
    // Method names match only exactly, so other capitalisations, other names and the empty name
    // all go unimplemented.
    for (const char* method : {"Recognize", "RECOGNIZE", "ocr", ""})
        EXPECT_THROW(recognize(page({QStringLiteral("x")}), QString::fromLatin1(method)), MissingPluginException)
            << method;
}

TEST_F(OcrHandlerTest, AFailingEngineGivesOneErrorReplyAndNothingAfter)
{
    std::atomic<int> runs{0};
    OcrHandler::setEngine([&runs](const QImage&) -> OcrHandler::Recognition {
        ++runs;
        throw std::runtime_error("engine broke");
    });
    const test::DroppedReplies dropped;
    // A thrown exception becomes the ocr_failed code with its what() text as the message.
    EXPECT_EQ(errorOf(encode(QImage(8, 8, QImage::Format_RGB32))), QStringLiteral("ocr_failed:engine broke"));
    // A Recognition with no lines and an error text is also reported as ocr_failed with that text
    // as the message.
    OcrHandler::setEngine([](const QImage&) { return OcrHandler::Recognition{std::nullopt, QStringLiteral("no data")}; });
    EXPECT_EQ(errorOf(encode(QImage(8, 8, QImage::Format_RGB32))), QStringLiteral("ocr_failed:no data"));
    // Only the throwing engine bumps the count, so 1 shows it ran exactly once for the first call.
    EXPECT_EQ(runs.load(), 1);
    // A second reply to the first call comes in before the second call's reply.
    EXPECT_TRUE(test::DroppedReplies::logged().isEmpty())
        << test::DroppedReplies::logged().join(u'\n').toStdString();
}

// All three calls go out before any is awaited and are awaited in the order c, a, b; since the
// fake engine answers with the image width, replies of 33, 11 and 22 show each reply reached its
// own call.
TEST_F(OcrHandlerTest, CallsAtOnceEachGetTheirOwnReply)
{
    OcrHandler::setEngine([](const QImage& image) {
        return OcrHandler::Recognition{QStringList{QString::number(image.width())}, {}};
    });
    auto a = channel.invokeMethod(QStringLiteral("recognize"), encode(QImage(11, 5, QImage::Format_RGB32)));
    auto b = channel.invokeMethod(QStringLiteral("recognize"), encode(QImage(22, 5, QImage::Format_RGB32)));
    auto c = channel.invokeMethod(QStringLiteral("recognize"), encode(QImage(33, 5, QImage::Format_RGB32)));
    EXPECT_EQ(test::await(std::move(c)).toString(), QStringLiteral("33"));
    EXPECT_EQ(test::await(std::move(a)).toString(), QStringLiteral("11"));
    EXPECT_EQ(test::await(std::move(b)).toString(), QStringLiteral("22"));
}

} // namespace
