/*
 * Decodes attachment pictures from in-memory bytes with QImageReader, reading only the header size
 * first and refusing empty, unreadable or over-maxPixels pictures before any pixel is decoded.
 * preview() and thumbnail() differ only in the fit function given to decode(), which maps the
 * picture's size to the size the reader scales to while decoding.
 */
#include "features/attachments/attachment_images.h"

#include "core/util/picture_decode_limit.h"

#include <QBuffer>
#include <QImageReader>

namespace quorin {

namespace {

/// Decodes to at most the size fit() gives for the picture's own size.
template <typename Fit>
QImage decode(const QByteArray& bytes, Fit fit)
{
    if (bytes.isEmpty())
        return {};
    PictureDecodeLimit::apply();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The product is taken in 64 bits, so sides such as 100000 by 100000 cannot overflow int
    // before the comparison.
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > AttachmentImages::maxPixels)
        return {};
    const QSize wanted = fit(size);
    if (wanted != size)
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image;
}

QSize within(QSize size, int longest)
{
    if (std::max(size.width(), size.height()) <= longest)
        return size;
    return size.scaled(longest, longest, Qt::KeepAspectRatio);
}

} // namespace

QImage AttachmentImages::preview(const QByteArray& bytes)
{
    return decode(bytes, [](QSize size) { return within(size, maxPreviewSide); });
}

QImage AttachmentImages::thumbnail(const QByteArray& bytes, int side)
{
    return decode(bytes, [side](QSize size) {
        if (std::min(size.width(), size.height()) <= side)
            return size;
        // The shorter side becomes side: 800x400 with side 200 gives 400x200.
        return size.scaled(side, side, Qt::KeepAspectRatioByExpanding);
    });
}

} // namespace quorin
