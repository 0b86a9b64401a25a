#include "features/archive/archive_edit_screen_state.h"

#include "features/attachments/ocr_text_merge.h"
#include "core/storage/run_in_background.h"
#include "core/util/hashtags.h"
#include "data/models/record_id.h"
#include "core/validation/file_rules.h"
#include "features/attachments/attachment_actions.h"
#include "features/attachments/attachment_images.h"
#include "features/attachments/attachment_picks.h"
#include "features/attachments/attachment_previews.h"
#include "features/attachments/size_label.h"
#include "state/vault_controller.h"
#include "widgets/decrypted_image_provider.h"
#include "widgets/dialog_host.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QVariantMap>

#include <exception>

namespace quorin {

namespace {

void snack(const QString& text)
{
    SnackBarService::instance()->show(text);
}

QString failureText(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

const QString existingPrefix = QStringLiteral("kept:");
const QString pendingPrefix = QStringLiteral("new:");

} // namespace

ArchiveEditScreenState::ArchiveEditScreenState(QObject* parent) : ScreenState(parent) {}

ArchiveEditScreenState::~ArchiveEditScreenState() = default;

bool ArchiveEditScreenState::isImageExt(const QString& ext)
{
    const QString lower = ext.toLower();
    return lower == QLatin1String("jpg") || lower == QLatin1String("jpeg") || lower == QLatin1String("png");
}

void ArchiveEditScreenState::readServices(const ScreenServices& services)
{
    vault_ = services.get<VaultController>();
    dialogs_ = services.get<DialogHost>();
    services_ = const_cast<ScreenServices*>(&services);
    images_ = services.get<DecryptedImageProvider>();
    servicesRead_ = true;
    load();
}

void ArchiveEditScreenState::left()
{
    // The decrypted pictures go with the screen.
    for (auto it = thumbUrls_.cbegin(); it != thumbUrls_.cend(); ++it)
        dropThumb(it.key());
    thumbUrls_.clear();
    pending_.clear();
}

void ArchiveEditScreenState::setItemId(const QString& id)
{
    if (itemId_ == id)
        return;
    itemId_ = id;
    if (servicesRead_)
        load();
}

void ArchiveEditScreenState::load()
{
    entry_.reset();
    if (vault_ && vault_->isOpen() && !itemId_.isEmpty())
        entry_ = vault_->archiveById(itemId_);
    title_ = entry_ ? entry_->title : QString();
    description_ = entry_ ? entry_->description : QString();
    categoryId_ = entry_ ? entry_->categoryId.value_or(QString()) : QString();
    existing_ = entry_ ? entry_->attachments : QList<Attachment>();
    pending_.clear();
    Q_EMIT loaded();
    Q_EMIT fieldsChanged();
    requestThumbs();
    Q_EMIT attachmentsChanged();
}

QString ArchiveEditScreenState::thumbId(const QString& key) const
{
    return QStringLiteral("archive-%1-%2").arg(reinterpret_cast<quintptr>(this), 0, 16).arg(key);
}

void ArchiveEditScreenState::requestThumbs()
{
    if (!images_)
        return;
    for (const Attachment& a : existing_) {
        const QString key = existingPrefix + a.id;
        if (isImageExt(a.ext) && !thumbRequested_.contains(key)) {
            thumbRequested_.insert(key);
            start(thumbFlow(key, std::nullopt, a.id));
        }
    }
    for (const PendingItem& p : pending_) {
        if (isImageExt(p.pending.ext) && !thumbRequested_.contains(p.key)) {
            thumbRequested_.insert(p.key);
            start(thumbFlow(p.key, p.pending.bytes, QString()));
        }
    }
}

QCoro::Task<> ArchiveEditScreenState::thumbFlow(QString key, std::optional<QByteArray> bytes, QString attachmentId)
{
    auto self = guard(this);
    VaultController* vault = vault_;
    if (!bytes && vault) {
        ++loads_[attachmentId];
        try {
            bytes = co_await vault->loadAttachment(attachmentId);
        } catch (const std::exception&) {
            bytes.reset();
        }
    }
    // A missing or unreadable file leaves the tile empty.
    if (!self || !bytes)
        co_return;
    auto decode = [data = std::move(*bytes)] { return AttachmentImages::thumbnail(data, thumbSide); };
    const QImage image = co_await runInBackground(std::move(decode));
    if (!self || image.isNull() || !self->thumbRequested_.contains(key) || !self->images_)
        co_return;
    self->thumbUrls_.insert(key, self->images_->insert(self->thumbId(key), image));
    Q_EMIT self->attachmentsChanged();
}

void ArchiveEditScreenState::dropThumb(const QString& key)
{
    if (images_ && thumbUrls_.contains(key))
        images_->remove(thumbId(key));
}

void ArchiveEditScreenState::setHighlight(const QString& text)
{
    if (highlight_ == text)
        return;
    highlight_ = text;
    Q_EMIT highlightChanged();
}

void ArchiveEditScreenState::setTitle(const QString& text)
{
    if (title_ == text)
        return;
    title_ = text;
    Q_EMIT fieldsChanged();
}

void ArchiveEditScreenState::setDescription(const QString& text)
{
    if (description_ == text)
        return;
    description_ = text;
    Q_EMIT fieldsChanged();
}

QStringList ArchiveEditScreenState::tags() const
{
    return parseHashtags(description_);
}

void ArchiveEditScreenState::setCategoryId(const QString& id)
{
    if (categoryId_ == id)
        return;
    categoryId_ = id;
    Q_EMIT fieldsChanged();
}

QVariantList ArchiveEditScreenState::images() const
{
    QVariantList tiles;
    for (const Attachment& a : existing_) {
        if (isImageExt(a.ext))
            tiles.append(QVariantMap{{QStringLiteral("key"), existingPrefix + a.id},
                                     {QStringLiteral("name"), a.fileName},
                                     {QStringLiteral("pending"), false},
                                     {QStringLiteral("source"), thumbUrls_.value(existingPrefix + a.id)}});
    }
    for (const PendingItem& p : pending_) {
        if (isImageExt(p.pending.ext))
            tiles.append(QVariantMap{{QStringLiteral("key"), p.key},
                                     {QStringLiteral("name"), p.pending.name},
                                     {QStringLiteral("pending"), true},
                                     {QStringLiteral("source"), thumbUrls_.value(p.key)}});
    }
    return tiles;
}

QVariantList ArchiveEditScreenState::files() const
{
    QVariantList rows;
    for (const Attachment& a : existing_) {
        if (!isImageExt(a.ext))
            rows.append(QVariantMap{{QStringLiteral("key"), existingPrefix + a.id},
                                    {QStringLiteral("name"), a.fileName},
                                    {QStringLiteral("ext"), a.ext.toUpper()},
                                    {QStringLiteral("size"), sizeLabel(a.sizeBytes)},
                                    {QStringLiteral("pending"), false},
                                    {QStringLiteral("tappable"), true}});
    }
    for (const PendingItem& p : pending_) {
        if (!isImageExt(p.pending.ext))
            rows.append(QVariantMap{{QStringLiteral("key"), p.key},
                                    {QStringLiteral("name"), p.pending.name},
                                    {QStringLiteral("ext"), p.pending.ext.toUpper()},
                                    {QStringLiteral("size"), sizeLabel(p.pending.size)},
                                    {QStringLiteral("pending"), true},
                                    {QStringLiteral("tappable"), p.pending.ext == QLatin1String("pdf")}});
    }
    return rows;
}

QList<ArchiveEditScreenState::Pending> ArchiveEditScreenState::pending() const
{
    QList<Pending> out;
    out.reserve(pending_.size());
    for (const PendingItem& p : pending_)
        out.append(p.pending);
    return out;
}

void ArchiveEditScreenState::addPending(Pending pending)
{
    pending_.append(PendingItem{pendingPrefix + QString::number(nextPendingKey_++), std::move(pending)});
    requestThumbs();
    Q_EMIT attachmentsChanged();
}

void ArchiveEditScreenState::removeAttachment(const QString& key)
{
    if (key.startsWith(pendingPrefix)) {
        pending_.removeIf([&key](const PendingItem& p) { return p.key == key; });
    } else if (key.startsWith(existingPrefix)) {
        const QString id = key.mid(existingPrefix.size());
        existing_.removeIf([&id](const Attachment& a) { return a.id == id; });
    } else {
        return;
    }
    dropThumb(key);
    thumbUrls_.remove(key);
    thumbRequested_.remove(key);
    Q_EMIT attachmentsChanged();
}

const Attachment* ArchiveEditScreenState::existingOf(const QString& key) const
{
    if (!key.startsWith(existingPrefix))
        return nullptr;
    const QString id = key.mid(existingPrefix.size());
    for (const Attachment& a : existing_) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

const ArchiveEditScreenState::PendingItem* ArchiveEditScreenState::pendingOf(const QString& key) const
{
    for (const PendingItem& p : pending_) {
        if (p.key == key)
            return &p;
    }
    return nullptr;
}

std::function<QCoro::Task<std::optional<QByteArray>>()> ArchiveEditScreenState::loaderOf(const QString& attachmentId)
{
    QPointer<VaultController> vault = vault_;
    return [vault, attachmentId]() -> QCoro::Task<std::optional<QByteArray>> {
        if (!vault)
            co_return std::nullopt;
        co_return co_await vault->loadAttachment(attachmentId);
    };
}

QCoro::Task<> ArchiveEditScreenState::pickFilesFlow()
{
    if (!dialogs_)
        co_return;
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    AttachmentPick pick;
    try {
        pick = co_await pickFileAttachments(*dialogs);
    } catch (const std::exception& failure) {
        if (self)
            snack(qtTrId("archive.pickFailed").arg(failureText(failure)));
        co_return;
    }
    if (!self)
        co_return;
    for (const QString& text : pick.refusals)
        snack(text);
    for (PendingAttachment& accepted : pick.accepted)
        self->addPending(std::move(accepted));
}

QCoro::Task<> ArchiveEditScreenState::choosePhotoFlow()
{
    if (!dialogs_)
        co_return;
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    const std::optional<PhotoSource> source = co_await photoSourceSheet(*dialogs);
    if (!self || !source)
        co_return;
    co_await self->pickPhotoFlow(*source == PhotoSource::camera);
}

QCoro::Task<> ArchiveEditScreenState::pickPhotoFlow(bool camera)
{
    if (!dialogs_)
        co_return;
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    AttachmentPick pick;
    bool failed = false;
    try {
        pick = co_await pickPhotoAttachment(*dialogs, camera ? PhotoSource::camera : PhotoSource::library);
    } catch (const std::exception&) {
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        snack(qtTrId("attachments.photoLoadFailed"));
        co_return;
    }
    for (const QString& text : pick.refusals)
        snack(text);
    for (PendingAttachment& accepted : pick.accepted)
        self->addPending(std::move(accepted));
}

QCoro::Task<> ArchiveEditScreenState::openFlow(QString key)
{
    if (!services_)
        co_return;
    auto self = guard(this);
    const ScreenServices& services = *services_;
    std::optional<QString> accepted;
    if (const Attachment* kept = existingOf(key)) {
        const Attachment attachment = *kept;
        const QString ext = attachment.ext.toLower();
        if (isImageExt(ext) || ext == QLatin1String("pdf")) {
            PreviewRequest request{.fileName = attachment.fileName, .title = attachment.fileName,
                                   .load = loaderOf(attachment.id), .bytes = std::nullopt, .enableOcr = true};
            // Not one conditional expression with an await in each branch: GCC 12 runs both.
            if (isImageExt(ext))
                accepted = co_await showImagePreview(services, std::move(request));
            else
                accepted = co_await showPdfPreview(services, std::move(request));
        } else {
            if (!vault_)
                co_return;
            VaultController* vault = vault_;
            std::optional<QByteArray> bytes;
            try {
                bytes = co_await vault->loadAttachment(attachment.id);
            } catch (const std::exception&) {
                bytes.reset();
            }
            // A missing file opens nothing.
            if (self && bytes)
                (void)co_await openWithDefaultApplication(std::move(*bytes), attachment.fileName);
            co_return;
        }
    } else if (const PendingItem* picked = pendingOf(key)) {
        const Pending p = picked->pending;
        // A picked file other than a PDF is not opened before it is stored.
        if (!isImageExt(p.ext) && p.ext != QLatin1String("pdf"))
            co_return;
        PreviewRequest request{.fileName = p.name, .title = p.name, .load = {}, .bytes = p.bytes, .enableOcr = true};
        if (isImageExt(p.ext))
            accepted = co_await showImagePreview(services, std::move(request));
        else
            accepted = co_await showPdfPreview(services, std::move(request));
    }
    if (self && accepted)
        self->applyOcrText(*accepted);
}

QCoro::Task<> ArchiveEditScreenState::exportFlow(QString key)
{
    if (!dialogs_)
        co_return;
    DialogHost* dialogs = dialogs_;
    if (const Attachment* kept = existingOf(key)) {
        co_await shareAttachment(this, *dialogs, loaderOf(kept->id), kept->fileName);
    } else if (const PendingItem* picked = pendingOf(key)) {
        co_await shareBytes(this, *dialogs, picked->pending.bytes, picked->pending.name);
    }
}

void ArchiveEditScreenState::applyOcrText(const QString& text)
{
    if (text.trimmed().isEmpty() || !shown())
        return;
    setDescription(mergeOcrText(description_, text));
}

void ArchiveEditScreenState::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

namespace {

QCoro::Task<> deleteStored(VaultController* vault, QStringList ids)
{
    AttachmentStore& store = vault->attachmentStore();
    for (const QString& id : ids) {
        try {
            co_await store.deleteAttachment(id);
        } catch (...) {
            // What stays behind is swept by the next clean-up of unreferenced files.
        }
    }
}

} // namespace

QCoro::Task<> ArchiveEditScreenState::saveFlow()
{
    if (busy_ || !vault_)
        co_return;
    if (title_.trimmed().isEmpty()) {
        snack(qtTrId("archive.titleMissing"));
        co_return;
    }
    // Set before the first await, so a second press (app bar, footer or Enter) finds it set.
    setBusy(true);
    auto self = guard(this);
    VaultController* vault = vault_;
    const QString title = title_.trimmed();
    const QString description = description_.trimmed();
    const std::optional<QString> category = categoryId_.isEmpty() ? std::nullopt : std::optional(categoryId_);
    const QList<PendingItem> picked = pending_;
    const std::optional<QString> editedId = entry_ ? std::optional(entry_->id) : std::nullopt;
    if (!editedId && newId_.isEmpty())
        newId_ = newRecordId();
    const QString newId = newId_;

    QList<Attachment> attachments = existing_;
    QStringList stored;
    std::optional<QString> failed;
    try {
        if (!vault->key())
            throw std::runtime_error(qtTrId("archive.locked").toStdString());
        const SecretKey key = *vault->key();
        for (const PendingItem& item : picked) {
            const Pending& p = item.pending;
            Attachment attachment;
            attachment.id = co_await vault->attachmentStore().save(p.bytes, key);
            stored.append(attachment.id);
            attachment.fileName = p.name;
            attachment.mime = FileRules::mimeFor(p.ext);
            attachment.ext = p.ext;
            attachment.sizeBytes = p.size;
            attachment.kind = p.kind;
            attachments.append(attachment);
        }

        std::optional<ArchiveEntry> record;
        if (!editedId) {
            // One id for every attempt: a retry after a failed save replaces what that attempt left.
            record = ArchiveEntry(title, description, category, attachments, {.id = newId});
        } else {
            // The vault's copy as it is now keeps the history written meanwhile.
            const std::optional<ArchiveEntry> current = vault->archiveById(*editedId);
            if (!current)
                throw std::runtime_error(qtTrId("archive.deletedMeanwhile").toStdString());
            record = current->copyWith(title, description, attachments, category, !category.has_value());
        }
        co_await vault->upsertArchive(*record);
        if (self && !editedId) {
            // The item now exists: should the editor stay, a further save updates it.
            self->entry_ = vault->archiveById(record->id);
            self->itemId_ = record->id;
        }
    } catch (const std::exception& failure) {
        failed = qtTrId("archive.saveFailed").arg(failureText(failure));
    }
    if (failed) {
        // The files stored for this save belong to no saved item.
        co_await deleteStored(vault, stored);
        if (self) {
            snack(*failed);
            self->setBusy(false);
        }
        co_return;
    }
    if (!self)
        co_return;
    self->pending_.clear();
    self->existing_ = attachments;
    Q_EMIT self->closeRequested();
}

QCoro::Task<> ArchiveEditScreenState::deleteFlow()
{
    if (busy_ || !vault_ || !dialogs_ || isNew())
        co_return;
    setBusy(true);
    auto self = guard(this);
    VaultController* vault = vault_;
    DialogHost* dialogs = dialogs_;
    const QString id = entry_->id;
    ConfirmRequest request;
    request.title = qtTrId("archive.deleteTitle");
    request.message = qtTrId("archive.deleteMessage").arg(entry_->title);
    request.confirmText = qtTrId("archive.delete");
    request.destructive = true;
    const bool sure = co_await dialogs->confirm(request);
    if (!self)
        co_return;
    if (!sure) {
        self->setBusy(false);
        co_return;
    }
    try {
        co_await vault->deleteArchive(id);
    } catch (const std::exception& failure) {
        if (self) {
            snack(qtTrId("archive.deleteFailed").arg(failureText(failure)));
            self->setBusy(false);
        }
        co_return;
    }
    if (self)
        Q_EMIT self->closeRequested();
}

} // namespace quorin
