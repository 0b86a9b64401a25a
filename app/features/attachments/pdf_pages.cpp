/*
 * Reads PDFs with QPdfDocument under one process-wide mutex: outline lists the page point sizes,
 * renderPage draws one page at a requested width, and firstPagePng draws page 0 at twice its point
 * width and encodes it as PNG. Each call opens its own OpenDocument over a copy of the bytes, and
 * that document is closed before the lock is released. Pages outside 1 to maxPageSide points are
 * refused, and renderSize keeps each picture within maxPixels.
 */
#include "features/attachments/pdf_pages.h"

#include <QBuffer>
#include <QMutex>
#include <QMutexLocker>
#include <QPdfDocument>
#include <QPainter>
#include <QPdfDocumentRenderOptions>

#include <cmath>

namespace quorin {

namespace {

/// PDFium is not thread-safe: one document at a time is opened, read and closed, on any thread.
QMutex& pdfiumLock()
{
    static QMutex lock;
    return lock;
}

/// A document open over its own buffer; the buffer is declared first, so it outlives the document.
struct OpenDocument
{
    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument document;

    explicit OpenDocument(const QByteArray& data) : bytes(data), buffer(&bytes)
    {
        buffer.open(QIODevice::ReadOnly);
        document.load(&buffer);
    }
    ~OpenDocument() { document.close(); }

    [[nodiscard]] bool ready() const { return document.status() == QPdfDocument::Status::Ready; }
};

bool acceptable(const QSizeF& size)
{
    // A minimum of 1 on each side keeps renderSize's division by the width away from zero.
    return size.width() >= 1 && size.height() >= 1 && size.width() <= PdfPages::maxPageSide
           && size.height() <= PdfPages::maxPageSide;
}

QImage renderAt(OpenDocument& open, int page, QSize size)
{
    if (size.isEmpty())
        return {};
    QImage image = open.document.render(page, size);
    if (image.isNull())
        return {};
    // Pages are drawn on a transparent background; shown and recognised on white.
    QImage page_(image.size(), QImage::Format_RGB32);
    page_.fill(Qt::white);
    QPainter painter(&page_);
    painter.drawImage(0, 0, image);
    painter.end();
    return page_;
}

} // namespace

QSize PdfPages::renderSize(const QSizeF& pointSize, int width)
{
    if (!acceptable(pointSize) || width < 1)
        return {};
    qreal w = width;
    // A 612x792-point page at width 1000 gives a height of about 1294.
    qreal h = w * pointSize.height() / pointSize.width();
    const qreal pixels = w * h;
    if (pixels > qreal(maxPixels)) {
        // Both sides are scaled by the square root, so the area falls to maxPixels and the aspect
        // ratio stays; four times too many pixels halves each side.
        const qreal shrink = std::sqrt(qreal(maxPixels) / pixels);
        w *= shrink;
        h *= shrink;
    }
    // Rounding down keeps the area within maxPixels, and the minimum of 1 keeps a very thin page
    // from giving an empty size.
    return QSize(std::max(1, int(std::floor(w))), std::max(1, int(std::floor(h))));
}

std::optional<PdfOutline> PdfPages::outline(const QByteArray& bytes)
{
    const QMutexLocker locked(&pdfiumLock());
    if (bytes.isEmpty())
        return std::nullopt;
    OpenDocument open(bytes);
    if (!open.ready() || open.document.pageCount() < 1)
        return std::nullopt;
    PdfOutline outline;
    for (int i = 0; i < open.document.pageCount(); ++i) {
        const QSizeF size = open.document.pagePointSize(i);
        // One unacceptable page refuses the whole document, so a caller never gets a size that
        // renderSize would reject.
        if (!acceptable(size))
            return std::nullopt;
        outline.pageSizes.append(size);
    }
    return outline;
}

QImage PdfPages::renderPage(const QByteArray& bytes, int page, int width)
{
    const QMutexLocker locked(&pdfiumLock());
    OpenDocument open(bytes);
    if (!open.ready() || page < 0 || page >= open.document.pageCount())
        return {};
    return renderAt(open, page, renderSize(open.document.pagePointSize(page), width));
}

std::optional<QByteArray> PdfPages::firstPagePng(const QByteArray& bytes)
{
    const QMutexLocker locked(&pdfiumLock());
    if (bytes.isEmpty())
        return std::nullopt;
    OpenDocument open(bytes);
    if (!open.ready() || open.document.pageCount() < 1)
        return std::nullopt;
    const QSizeF points = open.document.pagePointSize(0);
    // PDF points are 1/72 inch, so twice the point width renders at about 144 dots per inch.
    const QImage image = renderAt(open, 0, renderSize(points, int(std::ceil(points.width() * 2))));
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG"))
        return std::nullopt;
    return png;
}

} // namespace quorin
