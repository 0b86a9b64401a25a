// What the views hold of the vault's secrets is dropped at a wipe: typed passwords and the
// decrypted images of the in-memory provider.

#include "widgets/decrypted_image_provider.h"
#include "widgets/screen_secrets.h"

#include "support/qml_harness.h"

#include <QImage>

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(ScreenSecrets, wipeClearsPasswordFieldsAndDecryptedImages)
{
    test::QmlHarness harness;
    // The engine takes ownership of the provider; ScreenSecrets tracks it so that a wipe can empty
    // it.
    auto* provider = new DecryptedImageProvider();
    harness.engine()->addImageProvider(QString::fromLatin1(DecryptedImageProvider::providerId), provider);
    ScreenSecrets::instance()->track(provider);

    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QUrl url = provider->insert(QStringLiteral("att-1"), red);
    // The provider serves under the "decrypted" id, with the key as the path.
    EXPECT_EQ(url, QUrl(QStringLiteral("image://decrypted/att-1")));

    harness.engine()->rootContext()->setContextProperty(QStringLiteral("imageUrl"), url);
    harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        import Quorin
        QQC2.ApplicationWindow {
            width: 300; height: 200
            Column {
                QuorinPasswordField { objectName: "password"; width: 200 }
                Image { objectName: "image"; source: imageUrl; cache: false }
            }
        }
    )");
    QQuickItem* image = harness.find(QStringLiteral("image"));
    ASSERT_TRUE(harness.waitFor([&] { return image->property("status").toInt() == 1; })); // Image.Ready
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(4, 3));

    QQuickItem* password = harness.find(QStringLiteral("password"));
    harness.type(password, QStringLiteral("hunter2"));
    EXPECT_EQ(password->property("text").toString(), QStringLiteral("hunter2"));

    // One wipe clears the typed password and every image the tracked provider holds.
    ScreenSecrets::instance()->wipe();
    EXPECT_EQ(password->property("text").toString(), QString());
    EXPECT_EQ(provider->count(), 0);
    // Reloading finds nothing: no copy was kept anywhere.
    image->setProperty("source", QUrl());
    image->setProperty("source", url);
    EXPECT_TRUE(harness.waitFor([&] { return image->property("status").toInt() == 3; })); // Image.Error
}

TEST(DecryptedImageProvider, scalesToTheRequestedSizeAndForgets)
{
    DecryptedImageProvider provider;
    QImage big(400, 200, QImage::Format_RGB32);
    big.fill(Qt::blue);
    provider.insert(QStringLiteral("a"), big);
    QSize size;
    // The image is scaled to fit the requested size with its aspect ratio kept: 400×200 into
    // 100×100 gives 100×50. An empty requested size returns the image as stored, and after remove
    // the result is null.
    EXPECT_EQ(provider.requestImage(QStringLiteral("a"), &size, QSize(100, 100)).size(), QSize(100, 50));
    EXPECT_EQ(size, QSize(100, 50));
    EXPECT_EQ(provider.requestImage(QStringLiteral("a"), &size, QSize()).size(), QSize(400, 200));
    provider.remove(QStringLiteral("a"));
    EXPECT_TRUE(provider.requestImage(QStringLiteral("a"), &size, QSize()).isNull());
}

} // namespace
} // namespace quorin
