#include "widgets/decrypted_image_provider.h"

#include <QMutexLocker>

namespace quorin {

DecryptedImageProvider::DecryptedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QUrl DecryptedImageProvider::insert(const QString& id, const QImage& image)
{
    {
        const QMutexLocker guard(&lock_);
        // An id that is already present has its image replaced.
        images_.insert(id, image);
    }
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(QString::fromLatin1(providerId));
    url.setPath(QLatin1Char('/') + id);
    return url;
}

void DecryptedImageProvider::remove(const QString& id)
{
    const QMutexLocker guard(&lock_);
    images_.remove(id);
}

void DecryptedImageProvider::clear()
{
    const QMutexLocker guard(&lock_);
    images_.clear();
}

int DecryptedImageProvider::count() const
{
    const QMutexLocker guard(&lock_);
    return static_cast<int>(images_.size());
}

QImage DecryptedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image;
    {
        const QMutexLocker guard(&lock_);
        // The image is copied out under the lock, so scaling runs without holding it. An unknown
        // id gives a null image.
        image = images_.value(id);
    }
    // Any requested size with a zero side, such as 200x0, returns the image at its own size.
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace quorin
