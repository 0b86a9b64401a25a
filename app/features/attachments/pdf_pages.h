#pragma once

// PDF documents read from memory: QPdfDocument over a QBuffer that outlives it, never a file.
// Every render is capped in pixels. Safe to call on a worker thread (each call has its own
// document).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>

#include <optional>

namespace quorin {

struct PdfOutline
{
    /// Each page's size in points, in page order (never empty).
    QList<QSizeF> pageSizes;
};

class PdfPages
{
public:
    /// A page larger than this on either side (in points; 200 inches, what PDF allows) is not shown.
    static constexpr qreal maxPageSide = 14400;
    /// No rendered page holds more pixels than this.
    static constexpr qint64 maxPixels = 16LL * 1000 * 1000;

    /// The pages of a document; none when the bytes do not load as a PDF, it has no pages, or a
    /// page is empty or larger than maxPageSide.
    [[nodiscard]] static std::optional<PdfOutline> outline(const QByteArray& bytes);

    /// One page (0-based) rendered width pixels wide (smaller when the pixel cap needs it), on
    /// white; a null image when it cannot be rendered.
    [[nodiscard]] static QImage renderPage(const QByteArray& bytes, int page, int width);

    /// The first page at twice its size in points (within the cap), as PNG bytes; none when the
    /// document or the page cannot be rendered.
    [[nodiscard]] static std::optional<QByteArray> firstPagePng(const QByteArray& bytes);

    /// The size a page of pointSize is rendered at for that width, within the pixel cap.
    [[nodiscard]] static QSize renderSize(const QSizeF& pointSize, int width);
};

} // namespace quorin
