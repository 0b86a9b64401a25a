#pragma once

// Decrypted images for QML, held in memory only (never written to disk). Images that show them
// must set `cache: false`, so that clear() leaves no copy in QML's pixmap cache.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

namespace quorin {

class DecryptedImageProvider : public QQuickImageProvider
{
    Q_OBJECT

public:
    /// The provider's name in "image://decrypted/<id>".
    static constexpr const char* providerId = "decrypted";

    DecryptedImageProvider();

    /// Makes the image available under id and returns the URL to show it with.
    QUrl insert(const QString& id, const QImage& image);
    void remove(const QString& id);
    /// Forgets every image.
    void clear();
    [[nodiscard]] int count() const;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    mutable QMutex lock_; // the engine may ask from its image loader thread
    QHash<QString, QImage> images_;
};

} // namespace quorin
