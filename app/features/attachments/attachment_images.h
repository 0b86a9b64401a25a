#pragma once

// Decoding attachment pictures from memory for the screens, within limits: a picture whose header
// names more pixels than maxPixels (a decompression bomb) is not decoded at all, nor one whose
// pixels would take more than PictureDecodeLimit's memory. Safe on a worker thread.

#include <QByteArray>
#include <QImage>

namespace quorin {

class AttachmentImages
{
public:
    /// Larger pictures are not shown (a 10 MiB file can name far more).
    static constexpr qint64 maxPixels = 100LL * 1000 * 1000;
    /// The preview shows at most this many pixels on the longer side.
    static constexpr int maxPreviewSide = 4096;

    /// The picture for the preview, scaled down to maxPreviewSide; null when the bytes are not a
    /// readable picture within maxPixels.
    [[nodiscard]] static QImage preview(const QByteArray& bytes);
    /// The picture scaled so that its shorter side is about side pixels (never enlarged), for a
    /// square thumbnail; null like preview().
    [[nodiscard]] static QImage thumbnail(const QByteArray& bytes, int side);
};

} // namespace quorin
