/*
 * Opens the image or PDF preview page. showPreview creates an AttachmentPreview, gives it the
 * screen services, starts its loading without waiting, pushes the matching QML page with the
 * preview as a property, and waits for the page to close. The result is the page's string answer,
 * or none.
 */
#include "features/attachments/attachment_previews.h"

#include "features/attachments/attachment_preview.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"

#include <QPointer>

namespace quorin {

namespace {

const QUrl imagePageUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/attachments/ImagePreviewPage.qml"));
const QUrl pdfPageUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/attachments/PdfPreviewPage.qml"));

QCoro::Task<std::optional<QString>> showPreview(const ScreenServices& services, AttachmentPreview::Kind kind,
                                                PreviewRequest request)
{
    NavigationService* navigation = services.get<NavigationService>();
    // Without navigation no preview is created and no page is shown.
    if (!navigation)
        co_return std::nullopt;
    // The preview has no parent; the QPointer lets the code after the await check whether it still
    // exists.
    QPointer<AttachmentPreview> preview = new AttachmentPreview(kind, std::move(request));
    preview->useServices(services);
    // Loading runs detached, so the page appears at once and shows its spinner.
    startDetached(preview->loadFlow());
    QVariantMap properties;
    properties.insert(QStringLiteral("preview"), QVariant::fromValue<QObject*>(preview.data()));
    const QUrl page = kind == AttachmentPreview::Kind::pdf ? pdfPageUrl : imagePageUrl;
    const QVariant result = co_await navigation->pushPage(page, properties);
    if (preview) {
        preview->leave();
        // deleteLater frees the preview on a later turn of the event loop rather than inside this
        // coroutine.
        preview->deleteLater();
    }
    if (result.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return result.toString();
}

} // namespace

QCoro::Task<std::optional<QString>> showImagePreview(const ScreenServices& services, PreviewRequest request)
{
    return showPreview(services, AttachmentPreview::Kind::image, std::move(request));
}

QCoro::Task<std::optional<QString>> showPdfPreview(const ScreenServices& services, PreviewRequest request)
{
    return showPreview(services, AttachmentPreview::Kind::pdf, std::move(request));
}

} // namespace quorin
