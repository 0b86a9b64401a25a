#include "ocr_handler.h"

#include "core/util/picture_decode_limit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMetaObject>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QThreadPool>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <memory>
#include <unordered_map>

namespace quorin::host::OcrHandler {

namespace {

QMutex engineMutex;
Engine& installedEngine()
{
    static Engine engine;
    return engine;
}

Engine currentEngine()
{
    const QMutexLocker lock(&engineMutex);
    return installedEngine() ? installedEngine() : Engine(&recognizeWithTesseract);
}

QThreadPool& pool()
{
    // Each recognition is CPU-heavy and holds its own engine; two at a time keep the desktop usable.
    static QThreadPool* threads = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return *threads;
}

/// Calls waiting for their worker, by call number. Touched on the UI thread only: a reply is never
/// made, nor dropped, on a worker thread.
std::unordered_map<quint64, MethodResult>& pending()
{
    static std::unordered_map<quint64, MethodResult> calls;
    return calls;
}
quint64 lastCall = 0;

/// What a worker hands back to the UI thread.
struct Outcome
{
    QString code;
    QString message;
    QString text;
};

Outcome run(const QByteArray& bytes, const Engine& engine)
{
    const std::optional<QImage> image = decodeImage(bytes);
    if (!image)
        return {QStringLiteral("bad_image"), badImageMessage, {}};
    Recognition recognition;
    try {
        recognition = engine(*image);
    } catch (const std::exception& e) {
        recognition = {std::nullopt, QString::fromUtf8(e.what())};
    } catch (...) {
        recognition = {std::nullopt, QStringLiteral("Text recognition failed")};
    }
    if (!recognition.lines)
        return {QStringLiteral("ocr_failed"),
                recognition.error.isEmpty() ? QStringLiteral("Text recognition failed") : recognition.error, {}};
    return {{}, {}, recognition.lines->join(u'\n')};
}

const QSet<QByteArray>& pictureFormats()
{
    static const QSet<QByteArray> formats{"png", "jpeg", "jpg", "gif", "bmp", "webp", "tiff", "tif",
                                          "ppm", "pgm", "pbm", "xbm", "xpm"};
    return formats;
}

/// A GIF decodes to the size of its logical screen, which Qt does not report before decoding (it
/// gives the first frame's).
QSize gifScreenSize(const QByteArray& bytes)
{
    if (bytes.size() < 10)
        return {};
    const auto byte = [&bytes](int i) { return int(static_cast<unsigned char>(bytes[i])); };
    return {byte(6) | byte(7) << 8, byte(8) | byte(9) << 8};
}

bool withinLimits(const QSize& size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= maxSide && size.height() <= maxSide
        && qint64(size.width()) * size.height() <= maxPixels;
}

} // namespace

std::optional<QImage> decodeImage(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Pictures only: Qt's plug-ins also read PDF and SVG documents, which render whole pages (and
    // leak inside the PDF plug-in); the library renders a PDF's first page itself.
    if (!pictureFormats().contains(reader.format()))
        return std::nullopt;
    // The size from the header first: a small file that claims a huge picture is never decoded.
    if (!withinLimits(reader.size()) || (reader.format() == "gif" && !withinLimits(gifScreenSize(bytes))))
        return std::nullopt;
    // The decoder's own cap as well, for a format whose header tells less than the picture holds;
    // the same for every reader of pictures, as Qt keeps one for the process.
    PictureDecodeLimit::apply();
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    // A GIF may decode larger than its first frame said.
    if (!withinLimits(image.size()))
        return std::nullopt;
    return image;
}

Recognition recognizeWithTesseract(const QImage& image)
{
    // Grey is what the recogniser binarises from anyway; a transparent background is white paper.
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.drawImage(0, 0, image);
    }
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);

    tesseract::TessBaseAPI api;
    if (api.Init(nullptr, "kor+eng", tesseract::OEM_LSTM_ONLY) != 0)
        return {std::nullopt, QStringLiteral("The Korean and English recognition data could not be loaded")};
    api.SetPageSegMode(tesseract::PSM_AUTO);
    api.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    api.SetSourceResolution(300);

    tesseract::ETEXT_DESC monitor;
    monitor.set_deadline_msecs(deadlineMs);
    if (api.Recognize(&monitor) != 0)
        return {std::nullopt, monitor.deadline_exceeded() ? QStringLiteral("Text recognition took too long")
                                                          : QStringLiteral("Text recognition failed")};

    QStringList lines;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it) {
        do {
            const std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            if (!text)
                continue;
            const QString line = QString::fromUtf8(text.get()).trimmed();
            // Blank lines are the recogniser's reading of noise, not text.
            if (!line.isEmpty())
                lines << line;
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    api.End();
    return {lines, {}};
}

void setEngine(Engine engine)
{
    const QMutexLocker lock(&engineMutex);
    installedEngine() = std::move(engine);
}

void handle(const MethodCall& call, MethodResult result)
{
    if (call.method != u"recognize") {
        result.notImplemented();
        return;
    }
    if (call.arguments.typeId() != QMetaType::QByteArray || call.arguments.toByteArray().isEmpty()) {
        result.error(QStringLiteral("bad_image"), badImageMessage);
        return;
    }
    const quint64 id = ++lastCall;
    pending().emplace(id, std::move(result));
    auto work = [bytes = call.arguments.toByteArray(), engine = currentEngine(), id] {
        const Outcome outcome = run(bytes, engine);
        // The reply goes out on the UI thread, where the channel lives.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [outcome, id] {
                const auto waiting = pending().find(id);
                if (waiting == pending().end())
                    return;
                const MethodResult reply = waiting->second;
                pending().erase(waiting);
                if (outcome.code.isEmpty())
                    reply.success(outcome.text);
                else
                    reply.error(outcome.code, outcome.message);
            },
            Qt::QueuedConnection);
    };
    pool().start(std::move(work));
}

void install()
{
    MethodChannel(QString::fromLatin1(channelName)).setMethodCallHandler(&handle);
}

} // namespace quorin::host::OcrHandler
