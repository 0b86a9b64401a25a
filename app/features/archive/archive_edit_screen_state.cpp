#include "features/archive/archive_edit_screen_state.h"

#include "core/ocr/merge_ocr_text.h"
#include "core/util/hashtags.h"
#include "core/validation/file_rules.h"
#include "state/vault_controller.h"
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
    servicesRead_ = true;
    load();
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
    Q_EMIT attachmentsChanged();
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
                                     {QStringLiteral("pending"), false}});
    }
    for (const PendingItem& p : pending_) {
        if (isImageExt(p.pending.ext))
            tiles.append(QVariantMap{{QStringLiteral("key"), p.key},
                                     {QStringLiteral("name"), p.pending.name},
                                     {QStringLiteral("pending"), true}});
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
                                    {QStringLiteral("pending"), false},
                                    {QStringLiteral("tappable"), true}});
    }
    for (const PendingItem& p : pending_) {
        if (!isImageExt(p.pending.ext))
            rows.append(QVariantMap{{QStringLiteral("key"), p.key},
                                    {QStringLiteral("name"), p.pending.name},
                                    {QStringLiteral("ext"), p.pending.ext.toUpper()},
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
    Q_EMIT attachmentsChanged();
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
            record = ArchiveEntry(title, description, category, attachments);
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
