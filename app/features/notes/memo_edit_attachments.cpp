// The memo editor's photo and file sections: picks held in memory until save, thumbnails of kept
// photos decrypted once per editor, previews, export and opening with another application.

#include "features/notes/memo_edit_state.h"

#include "core/storage/run_in_background.h"
#include "core/validation/file_rules.h"
#include "features/attachments/attachment_actions.h"
#include "features/attachments/attachment_images.h"
#include "features/attachments/attachment_picks.h"
#include "features/attachments/size_label.h"
#include "state/vault_controller.h"
#include "widgets/decrypted_image_provider.h"
#include "widgets/dialog_host.h"
#include "widgets/snack_bar_service.h"

#include <QPointer>

#include <exception>

namespace quorin {

namespace {

/// Thumbnails are decoded at twice the tile's size.
constexpr int thumbSide = 192;

void snack(const QString& text)
{
    SnackBarService::instance()->show(text);
}

QCoro::Task<std::optional<QByteArray>> loadKept(QPointer<VaultController> vault, QString id)
{
    if (!vault)
        co_return std::nullopt;
    co_return co_await vault->loadAttachment(id);
}

AttachmentLoader loaderFor(VaultController* vault, const QString& id)
{
    return [vault = QPointer<VaultController>(vault), id] { return loadKept(vault, id); };
}

/// Deletes attachment files a failed save wrote; a failure leaves an orphan, pruned later.
QCoro::Task<> deleteQuietly(QPointer<VaultController> vault, QStringList ids)
{
    for (const QString& id : ids) {
        if (!vault)
            co_return;
        try {
            co_await vault->attachmentStore().deleteAttachment(id);
        } catch (...) {
        }
    }
}

QUrl insertImage(DecryptedImageProvider* images, const QString& id, const QImage& image)
{
    return images && !image.isNull() ? images->insert(id, image) : QUrl();
}

} // namespace

QVariantList MemoEditState::photos() const
{
    QVariantList tiles;
    for (const Attachment& a : existing_) {
        if (a.kind != AttachmentKind::image)
            continue;
        const auto thumb = thumbs_.constFind(a.id);
        tiles.append(QVariantMap{{QStringLiteral("key"), a.id},
                                 {QStringLiteral("url"), thumb == thumbs_.constEnd() ? QUrl() : thumb->url},
                                 {QStringLiteral("pending"), false}});
    }
    for (const PendingItem& item : pending_) {
        if (item.attachment.kind != AttachmentKind::image)
            continue;
        tiles.append(QVariantMap{{QStringLiteral("key"), item.key},
                                 {QStringLiteral("url"), item.thumb},
                                 {QStringLiteral("pending"), true}});
    }
    return tiles;
}

QVariantList MemoEditState::files() const
{
    QVariantList chips;
    for (const Attachment& a : existing_) {
        if (a.kind == AttachmentKind::image)
            continue;
        chips.append(QVariantMap{{QStringLiteral("key"), a.id},
                                 {QStringLiteral("ext"), FileRules::extOf(a.fileName)},
                                 {QStringLiteral("fileName"), a.fileName},
                                 {QStringLiteral("sizeText"), sizeLabel(a.sizeBytes)},
                                 {QStringLiteral("pending"), false}});
    }
    for (const PendingItem& item : pending_) {
        if (item.attachment.kind != AttachmentKind::file)
            continue;
        chips.append(QVariantMap{{QStringLiteral("key"), item.key},
                                 {QStringLiteral("ext"), item.attachment.ext},
                                 {QStringLiteral("fileName"), item.attachment.name},
                                 {QStringLiteral("sizeText"), sizeLabel(item.attachment.size)},
                                 {QStringLiteral("pending"), true}});
    }
    return chips;
}

void MemoEditState::thumbFutures()
{
    for (const Attachment& a : existing_) {
        if (a.kind != AttachmentKind::image || thumbs_.contains(a.id))
            continue;
        thumbs_.insert(a.id, Thumb{});
        start(loadThumb(a.id));
    }
}

QCoro::Task<> MemoEditState::loadThumb(QString id)
{
    auto self = guard(this);
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await loadKept(vault_, id);
    } catch (const std::exception&) {
        bytes.reset();
    }
    // A missing file leaves the tile an empty square.
    if (!self || !bytes)
        co_return;
    auto decode = [data = std::move(*bytes)] { return AttachmentImages::thumbnail(data, thumbSide); };
    const QImage image = co_await runInBackground(std::move(decode));
    // Removed meanwhile: its entry has gone with it.
    if (!self || !self->thumbs_.contains(id))
        co_return;
    self->thumbs_[id].url = insertImage(self->images_, self->imagePrefix_ + id, image);
    Q_EMIT self->attachmentsChanged();
}

QCoro::Task<> MemoEditState::decodePendingThumb(QString key, QByteArray bytes)
{
    auto self = guard(this);
    auto decode = [data = std::move(bytes)] { return AttachmentImages::thumbnail(data, thumbSide); };
    const QImage image = co_await runInBackground(std::move(decode));
    if (!self)
        co_return;
    for (PendingItem& item : self->pending_) {
        if (item.key == key) {
            item.thumb = insertImage(self->images_, self->imagePrefix_ + key, image);
            Q_EMIT self->attachmentsChanged();
        }
    }
}

void MemoEditState::addPending(QList<PendingAttachment> picked)
{
    if (picked.isEmpty())
        return;
    for (PendingAttachment& attachment : picked) {
        PendingItem item{.attachment = std::move(attachment),
                         .key = QStringLiteral("pending-%1").arg(++nextPending_),
                         .thumb = {}};
        if (item.attachment.kind == AttachmentKind::image)
            start(decodePendingThumb(item.key, item.attachment.bytes));
        pending_.append(std::move(item));
    }
    Q_EMIT attachmentsChanged();
}

void MemoEditState::removeAttachment(const QString& key)
{
    for (qsizetype i = 0; i < pending_.size(); ++i) {
        if (pending_.at(i).key == key) {
            if (images_)
                images_->remove(imagePrefix_ + key);
            pending_.removeAt(i);
            Q_EMIT attachmentsChanged();
            return;
        }
    }
    for (qsizetype i = 0; i < existing_.size(); ++i) {
        if (existing_.at(i).id == key) {
            existing_.removeAt(i);
            thumbs_.remove(key);
            if (images_)
                images_->remove(imagePrefix_ + key);
            Q_EMIT attachmentsChanged();
            return;
        }
    }
}

void MemoEditState::dropThumbs()
{
    if (images_) {
        for (auto it = thumbs_.cbegin(); it != thumbs_.cend(); ++it)
            images_->remove(imagePrefix_ + it.key());
        for (const PendingItem& item : std::as_const(pending_))
            images_->remove(imagePrefix_ + item.key);
    }
    thumbs_.clear();
}

std::optional<Attachment> MemoEditState::keptAttachment(const QString& key) const
{
    for (const Attachment& a : existing_) {
        if (a.id == key)
            return a;
    }
    return std::nullopt;
}

QCoro::Task<> MemoEditState::addPhotoFlow()
{
    if (!dialogs_)
        co_return;
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    const std::optional<PhotoSource> source = co_await photoSourceSheet(*dialogs);
    if (!self || !source)
        co_return;
    AttachmentPick pick;
    try {
        pick = co_await pickPhotoAttachment(*dialogs, *source);
    } catch (const std::exception&) {
        if (self)
            snack(qtTrId("attachments.photoLoadFailed"));
        co_return;
    }
    if (!self)
        co_return;
    for (const QString& refusal : pick.refusals)
        snack(refusal);
    self->addPending(std::move(pick.accepted));
}

QCoro::Task<> MemoEditState::pickFilesFlow()
{
    if (!dialogs_)
        co_return;
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    AttachmentPick pick;
    try {
        pick = co_await pickFileAttachments(*dialogs);
    } catch (const std::exception&) {
        if (self)
            snack(qtTrId("attachments.readFailed"));
        co_return;
    }
    if (!self)
        co_return;
    for (const QString& refusal : pick.refusals)
        snack(refusal);
    self->addPending(std::move(pick.accepted));
}

QCoro::Task<> MemoEditState::openAttachmentFlow(QString key)
{
    const std::optional<Attachment> attachment = keptAttachment(key);
    if (!attachment || !services_)
        co_return;
    // The previews of the memo editor offer no text recognition.
    (void)co_await quorin::openAttachment(*services_, this, *attachment, loaderFor(vault_, attachment->id), false);
}

QCoro::Task<> MemoEditState::exportAttachmentFlow(QString key)
{
    const std::optional<Attachment> attachment = keptAttachment(key);
    if (!attachment || !dialogs_)
        co_return;
    co_await shareAttachment(this, *dialogs_, loaderFor(vault_, attachment->id), attachment->fileName);
}

QCoro::Task<QList<Attachment>> MemoEditState::storePending(VaultController* vault, QList<PendingItem> pending)
{
    QList<Attachment> stored;
    if (pending.isEmpty())
        co_return stored;
    QPointer<VaultController> guardVault(vault);
    std::exception_ptr failure;
    try {
        if (!vault->key())
            throw std::runtime_error("the vault is locked");
        const SecretKey key = *vault->key();
        for (const PendingItem& item : pending) {
            const QString id = co_await vault->attachmentStore().save(item.attachment.bytes, key);
            stored.append(Attachment{.id = id,
                                     .fileName = item.attachment.name,
                                     .mime = FileRules::mimeFor(item.attachment.ext),
                                     .ext = item.attachment.ext,
                                     .sizeBytes = item.attachment.size,
                                     .kind = item.attachment.kind});
            if (!guardVault)
                throw std::runtime_error("the vault has gone");
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await deleteQuietly(guardVault, attachmentIdsOf(stored));
        std::rethrow_exception(failure);
    }
    co_return stored;
}

QCoro::Task<> MemoEditState::discardStored(VaultController* vault, QList<Attachment> stored)
{
    co_await deleteQuietly(vault, attachmentIdsOf(stored));
}

} // namespace quorin
