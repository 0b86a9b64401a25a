#pragma once

// The logic behind ImagePreviewPage and PdfPreviewPage: the contents resolved once, the picture or
// the PDF's pages handed to QML through the in-memory image provider (never a file), export, and
// text recognition of the picture or the PDF's first page through the host's channel.

#include "features/attachments/attachment_previews.h"
#include "widgets/screen_state.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quorin {

class DecryptedImageProvider;
class DialogHost;
class NavigationService;

class AttachmentPreview : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by showImagePreview and showPdfPreview")

    Q_PROPERTY(QString title READ title CONSTANT)
    /// The PDF preview (else the image preview).
    Q_PROPERTY(bool pdf READ pdf CONSTANT)
    /// The text-recognition action is offered.
    Q_PROPERTY(bool enableOcr READ enableOcr CONSTANT)
    /// The contents were resolved (and decoded); until then the page shows a spinner.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    /// There is something to show; false once loaded means "Can't preview this file.".
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY loadedChanged)
    /// Export and recognition need the bytes.
    Q_PROPERTY(bool hasBytes READ hasBytes NOTIFY loadedChanged)
    /// The image preview's picture ("image://decrypted/...", show with cache: false).
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY loadedChanged)
    /// The PDF's page count, 0 until the document has told it.
    Q_PROPERTY(int pageCount READ pageCount NOTIFY loadedChanged)
    /// Each page's height divided by its width, in page order.
    Q_PROPERTY(QVariantList pageAspects READ pageAspects NOTIFY loadedChanged)
    /// The page in view, from 1.
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    /// Each page's rendered picture, "" while it is not rendered.
    Q_PROPERTY(QVariantList pageUrls READ pageUrls NOTIFY pagesChanged)
    /// Text recognition runs: the page shows its modal progress.
    Q_PROPERTY(bool recognizing READ recognizing NOTIFY recognizingChanged)

public:
    enum class Kind { image, pdf };

    AttachmentPreview(Kind kind, PreviewRequest request, QObject* parent = nullptr);
    ~AttachmentPreview() override;

    [[nodiscard]] QString title() const { return request_.title; }
    [[nodiscard]] bool pdf() const { return kind_ == Kind::pdf; }
    [[nodiscard]] bool enableOcr() const { return request_.enableOcr; }
    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] bool hasContent() const;
    [[nodiscard]] bool hasBytes() const { return bytes_.has_value(); }
    [[nodiscard]] QUrl imageUrl() const { return imageUrl_; }
    [[nodiscard]] int pageCount() const { return int(pageSizes_.size()); }
    [[nodiscard]] QVariantList pageAspects() const;
    [[nodiscard]] int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    [[nodiscard]] QVariantList pageUrls() const;
    [[nodiscard]] bool recognizing() const { return recognizing_; }

    /// A page (0-based) came into view at that width in device pixels: render it when needed.
    Q_INVOKABLE void requestPage(int index, int width);
    /// A page left the view: its picture is dropped.
    Q_INVOKABLE void releasePage(int index);
    Q_INVOKABLE void exportFile() { start(exportFlow()); }
    Q_INVOKABLE void recognize() { start(recognizeFlow()); }

    QCoro::Task<> loadFlow();
    QCoro::Task<> exportFlow();
    QCoro::Task<> recognizeFlow();

Q_SIGNALS:
    void loadedChanged();
    void currentPageChanged();
    void pagesChanged();
    void recognizingChanged();
    /// The accepted recognised text: the page closes and hands it to its caller.
    void closeRequested(const QString& text);

protected:
    void readServices(const ScreenServices& services) override;
    void left() override;

private:
    struct RenderedPage
    {
        QString id;
        int width = 0;
        bool pending = false;
    };

    QCoro::Task<> renderFlow(int index, int width);
    void dropImages();
    void setRecognizing(bool on);

    Kind kind_;
    PreviewRequest request_;
    QString key_;
    // The engine owns the provider; a preview that outlives its engine (closed at teardown) must
    // not reach a deleted one.
    QPointer<DecryptedImageProvider> provider_;
    DialogHost* dialogs_ = nullptr;
    NavigationService* navigation_ = nullptr;

    bool loaded_ = false;
    std::optional<QByteArray> bytes_;
    QUrl imageUrl_;
    QList<QSizeF> pageSizes_;
    QHash<int, RenderedPage> pages_;
    int currentPage_ = 1;
    int revision_ = 0;
    bool recognizing_ = false;
};

} // namespace quorin
