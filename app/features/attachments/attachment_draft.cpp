/*
 * Keeps an editor's attachment form. kept_ holds the record's stored attachments and picked_ holds
 * new picks with running keys. requestPictures starts one detached pictureFlow per image key; that
 * flow loads the bytes of kept attachments, decodes a thumbnail in the background and publishes it
 * to the image provider. requested_ holds the keys that are still wanted; remove and clear take
 * keys out of it, so a flow that finishes late throws its result away. storePicked writes the
 * picks to the vault's store at save time, and deleteStored undoes a partial write.
 */
#include "features/attachments/attachment_draft.h"

#include "core/storage/run_in_background.h"
#include "core/validation/file_rules.h"
#include "features/attachments/attachment_images.h"
#include "state/vault_controller.h"
#include "widgets/decrypted_image_provider.h"
#include "widgets/screen_state.h"
#include "widgets/snack_bar_service.h"

#include <stdexcept>

namespace quorin {

namespace {

void snack(const QString& text)
{
    SnackBarService::instance()->show(text);
}

// Taking a QPointer means a vault destroyed while a call waited gives none instead of a call on a
// deleted object.
QCoro::Task<std::optional<QByteArray>> loadKept(QPointer<VaultController> vault, QString id)
{
    if (!vault)
        co_return std::nullopt;
    co_return co_await vault->loadAttachment(id);
}

} // namespace

AttachmentDraft::AttachmentDraft(ScreenState* owner, Options options, std::function<void()> changed)
    : owner_(owner), options_(std::move(options)), changed_(std::move(changed))
{
}

AttachmentDraft::~AttachmentDraft()
{
    // Takes this editor's pictures out of the shared provider.
    clear();
}

void AttachmentDraft::setServices(VaultController* vault, DecryptedImageProvider* images)
{
    vault_ = vault;
    images_ = images;
}

bool AttachmentDraft::isImage(const Attachment& attachment) const
{
    return options_.isImage(attachment.ext, attachment.kind);
}

bool AttachmentDraft::isImage(const PendingAttachment& attachment) const
{
    return options_.isImage(attachment.ext, attachment.kind);
}

// The object's address in hex comes before the key, so two editors that both use key "p0" get
// different names.
QString AttachmentDraft::pictureName(const QString& key) const
{
    // One name space per editor in the shared provider.
    return QStringLiteral("draft-%1-%2").arg(reinterpret_cast<quintptr>(this), 0, 16).arg(key);
}

void AttachmentDraft::reset(QList<Attachment> kept)
{
    // Clearing first drops the old pictures, requests and picks before the new kept list asks for
    // its own pictures.
    clear();
    kept_ = std::move(kept);
    requestPictures();
    changed_();
}

void AttachmentDraft::clear()
{
    // This runs before pictures_.clear because dropPicture only removes keys that pictures_ still
    // holds.
    for (auto it = pictures_.cbegin(); it != pictures_.cend(); ++it)
        dropPicture(it.key());
    pictures_.clear();
    unreadable_.clear();
    requested_.clear();
    picked_.clear();
}

void AttachmentDraft::keepSaved(QList<Attachment> kept)
{
    // Only the two lists change. Pictures, requests and the changed callback are left as they are.
    picked_.clear();
    kept_ = std::move(kept);
}

void AttachmentDraft::add(QList<PendingAttachment> picked)
{
    if (picked.isEmpty())
        return;
    for (PendingAttachment& attachment : picked)
        picked_.append(Picked{options_.pickedPrefix + QString::number(nextPicked_++), std::move(attachment)});
    requestPictures();
    changed_();
}

bool AttachmentDraft::remove(const QString& key)
{
    // A key can match in either list. Comparing the total sizes tells whether anything was
    // removed.
    const qsizetype before = picked_.size() + kept_.size();
    picked_.removeIf([&key](const Picked& p) { return p.key == key; });
    kept_.removeIf([this, &key](const Attachment& a) { return keyOf(a) == key; });
    if (picked_.size() + kept_.size() == before)
        return false;
    // dropPicture must run before pictures_.remove because it checks pictures_. Taking the key out
    // of requested_ makes a flow still running for it discard its result.
    dropPicture(key);
    pictures_.remove(key);
    unreadable_.remove(key);
    requested_.remove(key);
    changed_();
    return true;
}

const Attachment* AttachmentDraft::keptOf(const QString& key) const
{
    for (const Attachment& a : kept_) {
        if (keyOf(a) == key)
            return &a;
    }
    return nullptr;
}

const AttachmentDraft::Picked* AttachmentDraft::pickedOf(const QString& key) const
{
    for (const Picked& p : picked_) {
        if (p.key == key)
            return &p;
    }
    return nullptr;
}

AttachmentLoader AttachmentDraft::loaderOf(const QString& attachmentId) const
{
    // The loader captures the vault as a QPointer and reads only when it is called.
    return [vault = vault_, attachmentId] { return loadKept(vault, attachmentId); };
}

void AttachmentDraft::requestPictures()
{
    // Without a provider nothing is marked as requested.
    if (!images_)
        return;
    for (const Attachment& a : kept_) {
        const QString key = keyOf(a);
        // requested_ makes sure each key starts at most one flow.
        if (isImage(a) && !requested_.contains(key)) {
            requested_.insert(key);
            startDetached(pictureFlow(key, std::nullopt, a.id));
        }
    }
    for (const Picked& p : picked_) {
        if (isImage(p.attachment) && !requested_.contains(p.key)) {
            requested_.insert(p.key);
            // Picks already hold their bytes, so no vault load and no attachment id are needed.
            startDetached(pictureFlow(p.key, p.attachment.bytes, QString()));
        }
    }
}

QCoro::Task<> AttachmentDraft::pictureFlow(QString key, std::optional<QByteArray> bytes, QString attachmentId)
{
    // This object lives as long as its screen: the screen's guard tells whether it still does.
    const ScreenState::Guard<ScreenState> owner(owner_.data());
    if (!bytes) {
        // Counted before loading, so failed loads are counted too.
        ++loads_[attachmentId];
        try {
            bytes = co_await loadKept(vault_, attachmentId);
        } catch (const std::exception&) {
            bytes.reset();
        }
    }
    // After each await the owner is checked before any member is touched.
    if (!owner)
        co_return;
    // A missing or unreadable file: the tile says it cannot be shown.
    if (!bytes) {
        markUnreadable(key);
        co_return;
    }
    // The bytes are moved into the background job, which decodes them at options_.thumbSide.
    auto decode = [data = std::move(*bytes), side = options_.thumbSide] {
        return AttachmentImages::thumbnail(data, side);
    };
    const QImage image = co_await runInBackground(std::move(decode));
    if (!owner)
        co_return;
    if (image.isNull()) {
        markUnreadable(key);
        co_return;
    }
    // Removed meanwhile: its request has gone with it.
    if (!requested_.contains(key) || !images_)
        co_return;
    // The provider's insert gives the address that pictureOf returns.
    pictures_.insert(key, images_->insert(pictureName(key), image));
    changed_();
}

void AttachmentDraft::markUnreadable(const QString& key)
{
    // Removed meanwhile: its request has gone with it.
    if (!requested_.contains(key))
        return;
    unreadable_.insert(key);
    changed_();
}

void AttachmentDraft::dropPicture(const QString& key)
{
    // Only a picture that was actually inserted is removed, and only while a provider is set.
    if (images_ && pictures_.contains(key))
        images_->remove(pictureName(key));
}

void AttachmentDraft::addPick(const QStringList& refusals, QList<PendingAttachment> accepted)
{
    // Each refusal gets its own snack bar, and the accepted files are still added.
    for (const QString& text : refusals)
        snack(text);
    add(std::move(accepted));
}

QCoro::Task<> AttachmentDraft::pickFiles(DialogHost& dialogs)
{
    const ScreenState::Guard<ScreenState> owner(owner_.data());
    AttachmentPick pick;
    try {
        pick = co_await pickFileAttachments(dialogs);
    } catch (const std::exception& failure) {
        if (owner)
            snack(options_.pickFailedText(failure));
        co_return;
    }
    if (owner)
        addPick(pick.refusals, std::move(pick.accepted));
}

QCoro::Task<> AttachmentDraft::pickPhoto(DialogHost& dialogs, PhotoSource source)
{
    const ScreenState::Guard<ScreenState> owner(owner_.data());
    AttachmentPick pick;
    // The failure is noted and reported only after the owner check, so a screen that has gone
    // stays silent.
    bool failed = false;
    try {
        pick = co_await pickPhotoAttachment(dialogs, source);
    } catch (const std::exception&) {
        failed = true;
    }
    if (!owner)
        co_return;
    if (failed) {
        snack(qtTrId("attachments.photoLoadFailed"));
        co_return;
    }
    addPick(pick.refusals, std::move(pick.accepted));
}

QCoro::Task<QList<Attachment>> AttachmentDraft::storePicked(QString lockedText)
{
    QList<Attachment> stored;
    // A copy, so that picks added or removed during the awaits below do not change what is stored.
    const QList<Picked> picked = picked_;
    if (picked.isEmpty())
        co_return stored;
    QPointer<VaultController> vault = vault_;
    std::exception_ptr failure;
    try {
        // A missing vault or a missing key throws with lockedText before anything is stored.
        if (!vault || !vault->key())
            throw std::runtime_error(lockedText.toStdString());
        const SecretKey key = *vault->key();
        for (const Picked& item : picked) {
            const QString id = co_await vault->attachmentStore().save(item.attachment.bytes, key);
            stored.append(Attachment{.id = id,
                                     .fileName = item.attachment.name,
                                     .mime = FileRules::mimeFor(item.attachment.ext),
                                     .ext = item.attachment.ext,
                                     .sizeBytes = item.attachment.size,
                                     .kind = item.attachment.kind});
            // The vault can be destroyed during the save await, so it is checked after each file.
            // If the second of three saves throws, the first file's id is deleted and the error is
            // rethrown.
            if (!vault)
                throw std::runtime_error(lockedText.toStdString());
        }
    } catch (...) {
        // The error is saved because co_await is not allowed inside a catch handler, and the
        // clean-up below has to await.
        failure = std::current_exception();
    }
    if (failure) {
        // Only the ids stored before the failure are deleted.
        co_await deleteStored(vault, attachmentIdsOf(stored));
        std::rethrow_exception(failure);
    }
    co_return stored;
}

QCoro::Task<> AttachmentDraft::deleteStored(QPointer<VaultController> vault, QStringList ids)
{
    for (const QString& id : ids) {
        // Once the vault is gone, the remaining files are left for the later clean-up.
        if (!vault)
            co_return;
        try {
            co_await vault->attachmentStore().deleteAttachment(id);
        } catch (...) {
            // Swept by the next clean-up of unreferenced files.
        }
    }
}

} // namespace quorin
