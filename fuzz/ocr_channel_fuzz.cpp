// The text-recognition channel's argument, through the host's real handler and its real image
// decoding, with a stand-in engine (Tesseract takes seconds per picture): the input is the
// picture's bytes. Beyond not crashing:
// - the reply is the stand-in's text for a picture within the size limits, or "bad_image" with
//   its fixed message; nothing else, and exactly one reply;
// - the same input sent as text, or inside a map, is "bad_image".

#include "fuzz_support.h"

#include "core/platform/method_channel.h"
#include "core/platform/platform_exception.h"
#include "ocr_handler.h"

#include <QVariantMap>

#include <cstdint>

namespace {

using namespace quorin;
using namespace quorin::host;

/// The reply's text, or the error code and message.
QString recognize(const QVariant& argument)
{
    try {
        const QVariant reply = fuzz::await(
            MethodChannel(QString::fromLatin1(OcrHandler::channelName)).invokeMethod(QStringLiteral("recognize"), argument));
        FUZZ_CHECK(reply.typeId() == QMetaType::QString);
        return reply.toString();
    } catch (const PlatformException& e) {
        FUZZ_CHECK(e.code() == u"bad_image" && e.message() == OcrHandler::badImageMessage);
        FUZZ_CHECK(e.details().isNull());
        return QStringLiteral("bad_image");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    OcrHandler::install();
    OcrHandler::setEngine([](const QImage& image) {
        return OcrHandler::Recognition{QStringList{QStringLiteral("%1x%2").arg(image.width()).arg(image.height())}, {}};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString reply = recognize(bytes);
    if (reply != u"bad_image") {
        const QStringList sides = reply.split(u'x');
        FUZZ_CHECK(sides.size() == 2);
        const qint64 width = sides[0].toLongLong();
        const qint64 height = sides[1].toLongLong();
        FUZZ_CHECK(width > 0 && height > 0 && width <= OcrHandler::maxSide && height <= OcrHandler::maxSide);
        FUZZ_CHECK(width * height <= OcrHandler::maxPixels);
    }
    FUZZ_CHECK(recognize(QString::fromLatin1(bytes)) == u"bad_image");
    FUZZ_CHECK(recognize(QVariantMap{{QStringLiteral("bytes"), bytes}}) == u"bad_image");
    return 0;
}
