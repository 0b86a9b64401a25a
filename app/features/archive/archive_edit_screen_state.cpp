/*
 * Drives the archive editor. readServices takes the vault, dialog host and services, then load
 * copies the item named by itemId_ (or nothing, for a new item) into the editable fields and
 * resets the AttachmentDraft, which holds the kept attachments and the picked ones not stored yet.
 * images and files split both lists into image tiles and file rows for QML. The coroutine flows
 * copy what they need into locals and check a guard on this before touching members after an
 * await. saveFlow stores the picked files, builds or updates the record and upserts it, deleting
 * the stored files again on failure, while busy_ and confirming_ keep save and delete from
 * overlapping.
 */
#include "features/archive/archive_edit_screen_state.h"

#include "features/attachments/ocr_text_merge.h"
#include "core/util/hashtags.h"
#include "data/models/record_id.h"
#include "features/attachments/attachment_actions.h"
#include "features/attachments/attachment_picks.h"
#include "features/attachments/attachment_previews.h"
#include "features/attachments/size_label.h"
#include "l10n/failure_messages.h"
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


} // namespace

// The draft is told the thumbnail side, the key prefixes that tell kept attachments from picked
// ones, an image test that looks only at the extension, and the pick-failure text. Its change
// callback re-emits attachmentsChanged, so images and files refresh together.
ArchiveEditScreenState::ArchiveEditScreenState(QObject* parent)
    : ScreenState(parent),
      draft_(this,
             {.thumbSide = thumbSide,
              .keptPrefix = QStringLiteral("kept:"),
              .pickedPrefix = QStringLiteral("new:"),
              .isImage = [](const QString& ext, AttachmentKind) { return isImageExt(ext); },
              .pickFailedText = [](const std::exception& failure) {
                  return qtTrId("archive.pickFailed").arg(FailureMessages::describe(failure));
              }},
             [this] { Q_EMIT attachmentsChanged(); })
{
}

ArchiveEditScreenState::~ArchiveEditScreenState() = default;

// The comparison ignores case, so "JPG" counts; any other extension, such as "gif", is not an
// image here.
bool ArchiveEditScreenState::isImageExt(const QString& ext)
{
    const QString lower = ext.toLower();
    return lower == QLatin1String("jpg") || lower == QLatin1String("jpeg") || lower == QLatin1String("png");
}

// servicesRead_ is set before load so that later itemId changes reload at once; the first load
// runs here whatever itemId already holds.
void ArchiveEditScreenState::readServices(const ScreenServices& services)
{
    vault_ = services.get<VaultController>();
    dialogs_ = services.get<DialogHost>();
    services_ = const_cast<ScreenServices*>(&services);
    draft_.setServices(vault_, services.get<DecryptedImageProvider>());
    servicesRead_ = true;
    load();
}

void ArchiveEditScreenState::left()
{
    // The decrypted pictures go with the screen.
    draft_.clear();
}

// Before the services are read only the id is stored, and readServices does the load; setting the
// same id again does nothing.
void ArchiveEditScreenState::setItemId(const QString& id)
{
    if (itemId_ == id)
        return;
    itemId_ = id;
    if (servicesRead_)
        load();
}

// entry_ is cleared first, so a closed vault, an empty id or an id the vault does not find leaves
// a new-item form with empty fields and no attachments.
void ArchiveEditScreenState::load()
{
    entry_.reset();
    if (vault_ && vault_->isOpen() && !itemId_.isEmpty())
        entry_ = vault_->archiveById(itemId_);
    title_ = entry_ ? entry_->title : QString();
    description_ = entry_ ? entry_->description : QString();
    categoryId_ = entry_ ? entry_->categoryId.value_or(QString()) : QString();
    Q_EMIT loaded();
    Q_EMIT fieldsChanged();
    draft_.reset(entry_ ? entry_->attachments : QList<Attachment>());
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

// Kept images come first with pending false, then picked ones with pending true; both use the
// draft's key, which removeAttachment and openAttachment take back.
QVariantList ArchiveEditScreenState::images() const
{
    QVariantList tiles;
    for (const Attachment& a : draft_.kept()) {
        if (draft_.isImage(a))
            tiles.append(QVariantMap{{QStringLiteral("key"), draft_.keyOf(a)},
                                     {QStringLiteral("name"), a.fileName},
                                     {QStringLiteral("pending"), false},
                                     {QStringLiteral("source"), draft_.pictureOf(draft_.keyOf(a))},
                                     {QStringLiteral("unreadable"), draft_.pictureUnreadable(draft_.keyOf(a))}});
    }
    for (const AttachmentDraft::Picked& p : draft_.picked()) {
        if (draft_.isImage(p.attachment))
            tiles.append(QVariantMap{{QStringLiteral("key"), p.key},
                                     {QStringLiteral("name"), p.attachment.name},
                                     {QStringLiteral("pending"), true},
                                     {QStringLiteral("source"), draft_.pictureOf(p.key)},
                                     {QStringLiteral("unreadable"), draft_.pictureUnreadable(p.key)}});
    }
    return tiles;
}

// A kept row is always tappable; a picked one only when its extension is exactly "pdf", a
// case-sensitive test unlike isImageExt.
QVariantList ArchiveEditScreenState::files() const
{
    QVariantList rows;
    for (const Attachment& a : draft_.kept()) {
        if (!draft_.isImage(a))
            rows.append(QVariantMap{{QStringLiteral("key"), draft_.keyOf(a)},
                                    {QStringLiteral("name"), a.fileName},
                                    {QStringLiteral("ext"), a.ext.toUpper()},
                                    {QStringLiteral("size"), sizeLabel(a.sizeBytes)},
                                    {QStringLiteral("pending"), false},
                                    {QStringLiteral("tappable"), true}});
    }
    for (const AttachmentDraft::Picked& p : draft_.picked()) {
        if (!draft_.isImage(p.attachment))
            rows.append(QVariantMap{{QStringLiteral("key"), p.key},
                                    {QStringLiteral("name"), p.attachment.name},
                                    {QStringLiteral("ext"), p.attachment.ext.toUpper()},
                                    {QStringLiteral("size"), sizeLabel(p.attachment.size)},
                                    {QStringLiteral("pending"), true},
                                    {QStringLiteral("tappable"), p.attachment.ext == QLatin1String("pdf")}});
    }
    return rows;
}

QList<ArchiveEditScreenState::Pending> ArchiveEditScreenState::pending() const
{
    QList<Pending> out;
    out.reserve(draft_.picked().size());
    for (const AttachmentDraft::Picked& p : draft_.picked())
        out.append(p.attachment);
    return out;
}

void ArchiveEditScreenState::addPending(Pending pending)
{
    draft_.add({std::move(pending)});
}

void ArchiveEditScreenState::removeAttachment(const QString& key)
{
    draft_.remove(key);
}

QCoro::Task<> ArchiveEditScreenState::pickFilesFlow()
{
    if (dialogs_)
        co_await draft_.pickFiles(*dialogs_);
}

// dialogs is copied to a local so the call after the sheet closes does not read a member; a
// cancelled sheet or a destroyed editor ends the flow there.
QCoro::Task<> ArchiveEditScreenState::choosePhotoFlow()
{
    if (!dialogs_)
        co_return;
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    const std::optional<PhotoSource> source = co_await photoSourceSheet(*dialogs);
    if (!self || !source)
        co_return;
    co_await self->draft_.pickPhoto(*dialogs, *source);
}

QCoro::Task<> ArchiveEditScreenState::pickPhotoFlow(bool camera)
{
    if (dialogs_)
        co_await draft_.pickPhoto(*dialogs_, camera ? PhotoSource::camera : PhotoSource::library);
}

// A key that matches neither list opens nothing. Recognised text accepted in a preview is merged
// into the description only if the editor still exists.
QCoro::Task<> ArchiveEditScreenState::openFlow(QString key)
{
    if (!services_)
        co_return;
    auto self = guard(this);
    const ScreenServices& services = *services_;
    std::optional<QString> accepted;
    if (const Attachment* kept = draft_.keptOf(key)) {
        // The attachment is copied before the await, since the pointer into the draft may not
        // outlive a change to its list.
        const Attachment attachment = *kept;
        accepted = co_await quorin::openAttachment(services, this, attachment, draft_.loaderOf(attachment.id), true);
    } else if (const AttachmentDraft::Picked* picked = draft_.pickedOf(key)) {
        const Pending p = picked->attachment;
        // A picked file other than a PDF is not opened before it is stored.
        if (!isImageExt(p.ext) && p.ext != QLatin1String("pdf"))
            co_return;
        PreviewRequest request{.fileName = p.name, .title = p.name, .load = {}, .bytes = p.bytes, .enableOcr = true};
        // Not one conditional expression with an await in each branch: GCC 12 runs both.
        if (isImageExt(p.ext))
            accepted = co_await showImagePreview(services, std::move(request));
        else
            accepted = co_await showPdfPreview(services, std::move(request));
    }
    if (self && accepted)
        self->applyOcrText(*accepted);
}

// Kept files are read through the draft's loader; picked ones are shared straight from their bytes
// in memory, and any other key does nothing.
QCoro::Task<> ArchiveEditScreenState::exportFlow(QString key)
{
    if (!dialogs_)
        co_return;
    DialogHost* dialogs = dialogs_;
    if (const Attachment* kept = draft_.keptOf(key)) {
        co_await shareAttachment(this, *dialogs, draft_.loaderOf(kept->id), kept->fileName);
    } else if (const AttachmentDraft::Picked* picked = draft_.pickedOf(key)) {
        co_await shareBytes(this, *dialogs, picked->attachment.bytes, picked->attachment.name);
    }
}

// Blank text, or text arriving while the screen is not shown, leaves the description as it is.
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

// Everything the save needs is read into locals before the first await, so edits made while it
// runs do not change what is stored.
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
    // An empty category id is stored as no category.
    const std::optional<QString> category = categoryId_.isEmpty() ? std::nullopt : std::optional(categoryId_);
    const std::optional<QString> editedId = entry_ ? std::optional(entry_->id) : std::nullopt;
    if (!editedId && newId_.isEmpty())
        newId_ = newRecordId();
    const QString newId = newId_;

    QList<Attachment> attachments = draft_.kept();
    QStringList stored;
    // The failure message is kept and handled after the try block, because C++ allows no co_await
    // inside a catch handler and the cleanup has to await.
    std::optional<QString> failed;
    try {
        // A failure here deletes what it stored before it rethrows.
        const QList<Attachment> added = co_await draft_.storePicked(qtTrId("archive.locked"));
        stored = attachmentIdsOf(added);
        attachments.append(added);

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
        // For an edit, entry_ stays the copy from when the editor opened; only a new item switches
        // the editor over to the stored record.
        if (self && !editedId) {
            // The item now exists: should the editor stay, a further save updates it.
            self->entry_ = vault->archiveById(record->id);
            self->itemId_ = record->id;
        }
    } catch (const std::exception& failure) {
        failed = qtTrId("archive.saveFailed").arg(FailureMessages::describe(failure));
    }
    // The stored files are deleted through the local vault pointer even if the editor is gone; the
    // snack bar and busy reset need the editor.
    if (failed) {
        // The files stored for this save belong to no saved item.
        co_await AttachmentDraft::deleteStored(vault, stored);
        if (self) {
            snack(*failed);
            self->setBusy(false);
        }
        co_return;
    }
    if (!self)
        co_return;
    // The saved attachments become the kept list, so the picked ones stored by this save are no
    // longer pending.
    self->draft_.keepSaved(attachments);
    Q_EMIT self->closeRequested();
}

// A new item has nothing to delete, and entry_ is read before the await because the editor may not
// survive the dialog.
QCoro::Task<> ArchiveEditScreenState::deleteFlow()
{
    if (busy_ || confirming_ || !vault_ || !dialogs_ || isNew())
        co_return;
    // Nothing is under way while the question is open: Save stays as it is.
    confirming_ = true;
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
    // If the editor is destroyed while the question is open, the flow ends without deleting
    // anything.
    if (!self)
        co_return;
    self->confirming_ = false;
    // Cancelling only clears confirming_; busy was never set, so nothing else needs resetting.
    if (!sure)
        co_return;
    self->setBusy(true);
    try {
        co_await vault->deleteArchive(id);
    } catch (const std::exception& failure) {
        if (self) {
            snack(qtTrId("archive.deleteFailed").arg(FailureMessages::describe(failure)));
            self->setBusy(false);
        }
        co_return;
    }
    if (self)
        Q_EMIT self->closeRequested();
}

} // namespace quorin
