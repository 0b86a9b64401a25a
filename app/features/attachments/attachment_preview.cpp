/*
 * Backs a full-screen attachment preview: loadFlow resolves the bytes once, then on a worker
 * either decodes the picture or reads the PDF's page sizes, and publishes the result. Pictures
 * reach QML as entries in the DecryptedImageProvider, key_ for the image and one revisioned id per
 * rendered PDF page, and dropImages removes them when the screen is left or the object is
 * destroyed. PDF pages are rendered on demand by requestPage and renderFlow and dropped by
 * releasePage. Each coroutine checks its guard after every await; recognizeFlow sends the picture
 * or the first PDF page to OCR and emits closeRequested with the text the user accepts.
 */
#include "features/attachments/attachment_preview.h"

#include "core/ocr/ocr_service.h"
#include "core/storage/run_in_background.h"
#include "features/attachments/attachment_images.h"
#include "features/attachments/pdf_pages.h"
#include "widgets/decrypted_image_provider.h"
#include "widgets/dialog_host.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QUuid>

#include <exception>

namespace quorin {

namespace {

const QUrl ocrDialogUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/attachments/OcrReviewDialog.qml"));

void snack(const QString& text)
{
    SnackBarService::instance()->show(text);
}

} // namespace

AttachmentPreview::AttachmentPreview(Kind kind, PreviewRequest request, QObject* parent)
    : ScreenState(parent), kind_(kind), request_(std::move(request)),
      key_(QStringLiteral("preview-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

AttachmentPreview::~AttachmentPreview()
{
    dropImages();
}

void AttachmentPreview::readServices(const ScreenServices& services)
{
    provider_ = services.get<DecryptedImageProvider>();
    dialogs_ = services.get<DialogHost>();
    navigation_ = services.get<NavigationService>();
}

void AttachmentPreview::left()
{
    dropImages();
    // With the bytes gone, requestPage, export and recognition find nothing to work on and return.
    bytes_.reset();
}

void AttachmentPreview::dropImages()
{
    // Without a provider nothing was inserted: loadFlow and renderFlow insert only when provider_
    // is set.
    if (!provider_)
        return;
    provider_->remove(key_);
    for (const RenderedPage& page : std::as_const(pages_)) {
        // An entry whose render is still pending has no id yet.
        if (!page.id.isEmpty())
            provider_->remove(page.id);
    }
    pages_.clear();
}

bool AttachmentPreview::hasContent() const
{
    return kind_ == Kind::pdf ? !pageSizes_.isEmpty() : !imageUrl_.isEmpty();
}

QVariantList AttachmentPreview::pageAspects() const
{
    QVariantList aspects;
    for (const QSizeF& size : pageSizes_)
        aspects.append(size.height() / size.width());
    return aspects;
}

void AttachmentPreview::setCurrentPage(int page)
{
    // With 10 pages, 0 becomes 1 and 12 becomes 10; with no pages the value stays 1.
    page = std::clamp(page, 1, std::max(1, pageCount()));
    if (currentPage_ == page)
        return;
    currentPage_ = page;
    Q_EMIT currentPageChanged();
}

QVariantList AttachmentPreview::pageUrls() const
{
    QVariantList urls;
    for (int i = 0; i < pageCount(); ++i) {
        const auto found = pages_.constFind(i);
        // An empty string tells QML the page has no picture yet, also for a pending entry without
        // an id.
        urls.append(found == pages_.constEnd() || found->id.isEmpty()
                        ? QString()
                        : QStringLiteral("image://%1/%2").arg(QLatin1String(DecryptedImageProvider::providerId), found->id));
    }
    return urls;
}

void AttachmentPreview::setRecognizing(bool on)
{
    if (recognizing_ == on)
        return;
    recognizing_ = on;
    Q_EMIT recognizingChanged();
}

QCoro::Task<> AttachmentPreview::loadFlow()
{
    // self is checked after each await; once it is false the coroutine returns without touching
    // members.
    auto self = guard(this);
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await resolveAttachment(request_.bytes, request_.load);
    } catch (const std::exception&) {
        // A failed load counts as no bytes: the page still becomes loaded, with nothing to show.
        bytes.reset();
    }
    if (!self)
        co_return;
    bytes_ = bytes;
    if (bytes && !bytes->isEmpty()) {
        // The worker gets its own copy, so it never reads bytes_, which left() may reset on the
        // main thread.
        const QByteArray data = *bytes;
        if (kind_ == Kind::image) {
            auto decode = [data] { return AttachmentImages::preview(data); };
            const QImage image = co_await runInBackground(std::move(decode));
            if (!self)
                co_return;
            if (!image.isNull() && provider_)
                imageUrl_ = provider_->insert(key_, image);
        } else {
            auto read = [data] { return PdfPages::outline(data); };
            const std::optional<PdfOutline> outline = co_await runInBackground(std::move(read));
            if (!self)
                co_return;
            if (outline)
                pageSizes_ = outline->pageSizes;
        }
    }
    // loaded turns true on every path that reaches here, so the spinner gives way to the content
    // or to the empty state.
    loaded_ = true;
    Q_EMIT loadedChanged();
    Q_EMIT pagesChanged();
}

void AttachmentPreview::requestPage(int index, int width)
{
    if (!bytes_ || index < 0 || index >= pageCount() || width < 1)
        return;
    RenderedPage& page = pages_[index];
    // Rendered again only when the view grew well beyond the picture it has.
    if (page.pending || (!page.id.isEmpty() && width <= page.width * 5 / 4))
        return;
    // Marked pending before the render starts, so repeated requests are ignored and releasePage
    // keeps the entry for renderFlow's result.
    page.pending = true;
    start(renderFlow(index, width));
}

void AttachmentPreview::releasePage(int index)
{
    const auto found = pages_.find(index);
    if (found == pages_.end() || found->pending)
        return;
    if (provider_ && !found->id.isEmpty())
        provider_->remove(found->id);
    pages_.erase(found);
    Q_EMIT pagesChanged();
}

QCoro::Task<> AttachmentPreview::renderFlow(int index, int width)
{
    auto self = guard(this);
    const QByteArray data = *bytes_;
    auto render = [data, index, width] { return PdfPages::renderPage(data, index, width); };
    QImage image;
    try {
        image = co_await runInBackground(std::move(render));
    } catch (const std::exception&) {
        image = {};
    }
    if (!self)
        co_return;
    RenderedPage& page = pages_[index];
    page.pending = false;
    if (image.isNull() || !provider_)
        co_return;
    // The old picture is removed before the new one goes in, so the provider holds one picture per
    // page.
    if (!page.id.isEmpty())
        provider_->remove(page.id);
    // revision_ grows across all pages, so each render gets a new URL, for example key-p3-r7, and
    // QML loads the new picture.
    page.id = QStringLiteral("%1-p%2-r%3").arg(key_).arg(index).arg(++revision_);
    page.width = width;
    provider_->insert(page.id, image);
    Q_EMIT pagesChanged();
}

QCoro::Task<> AttachmentPreview::exportFlow()
{
    if (!bytes_ || !dialogs_)
        co_return;
    co_await shareBytes(this, *dialogs_, *bytes_, request_.fileName);
}

QCoro::Task<> AttachmentPreview::recognizeFlow()
{
    if (!request_.enableOcr || !bytes_ || recognizing_)
        co_return;
    auto self = guard(this);
    // Shown at once: rendering the first page is part of the wait.
    setRecognizing(true);
    std::optional<QByteArray> picture;
    if (kind_ == Kind::image) {
        // A picture is sent to OCR as its bytes; a PDF first has its first page rendered to PNG.
        picture = bytes_;
    } else {
        const QByteArray data = *bytes_;
        auto render = [data] { return PdfPages::firstPagePng(data); };
        try {
            picture = co_await runInBackground(std::move(render));
        } catch (const std::exception&) {
            picture.reset();
        }
        if (!self)
            co_return;
    }
    // No picture covers both a PDF that did not render and a render that threw.
    if (!picture) {
        setRecognizing(false);
        //% "Text recognition failed."
        snack(qtTrId("attachments.ocrFailed"));
        co_return;
    }
    // The service lives in the coroutine frame, so it stays alive across the await on recognize().
    const std::unique_ptr<OcrService> service = OcrService::forPlatform();
    QString text;
    bool failed = false;
    try {
        text = co_await service->recognize(*picture);
    } catch (const std::exception&) {
        failed = true;
    }
    if (!self)
        co_return;
    // Recognition is switched off before any result is shown, so the progress goes away on every
    // path that reaches here.
    self->setRecognizing(false);
    if (failed) {
        snack(qtTrId("attachments.ocrFailed"));
        co_return;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        //% "No text was recognized."
        snack(qtTrId("attachments.ocrEmpty"));
        co_return;
    }
    if (!navigation_)
        co_return;
    NavigationService* navigation = navigation_;
    QVariantMap properties;
    properties.insert(QStringLiteral("text"), trimmed);
    const QVariant answer = co_await navigation->showPopup(ocrDialogUrl, properties);
    // Only a string answer means the user accepted the text; any other close of the dialog gives
    // nothing.
    if (!self || answer.typeId() != QMetaType::QString)
        co_return;
    Q_EMIT self->closeRequested(answer.toString());
}

} // namespace quorin
