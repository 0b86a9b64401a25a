// The memo editor's photo and file sections: picks held in memory until save, thumbnails of kept
// photos decrypted once per editor, previews, export and opening with another application.

#include "features/notes/memo_edit_state.h"

#include "core/validation/file_rules.h"
#include "features/attachments/attachment_actions.h"
#include "features/attachments/attachment_picks.h"
#include "features/attachments/size_label.h"
#include "widgets/dialog_host.h"

#include <QVariantMap>

namespace quorin {

// Builds the photo tiles: kept attachments come first, then the ones picked in this editor, and
// only those that draft_.isImage accepts. Each tile carries its key, the picture URL and
// unreadable flag that the draft reports for that key, and pending, which is false for kept photos
// and true for picks not yet stored.
QVariantList MemoEditState::photos() const
{
    QVariantList tiles;
    for (const Attachment& a : draft_.kept()) {
        if (draft_.isImage(a))
            tiles.append(QVariantMap{{QStringLiteral("key"), draft_.keyOf(a)},
                                     {QStringLiteral("url"), draft_.pictureOf(draft_.keyOf(a))},
                                     {QStringLiteral("unreadable"), draft_.pictureUnreadable(draft_.keyOf(a))},
                                     {QStringLiteral("pending"), false}});
    }
    for (const AttachmentDraft::Picked& item : draft_.picked()) {
        if (draft_.isImage(item.attachment))
            tiles.append(QVariantMap{{QStringLiteral("key"), item.key},
                                     {QStringLiteral("url"), draft_.pictureOf(item.key)},
                                     {QStringLiteral("unreadable"), draft_.pictureUnreadable(item.key)},
                                     {QStringLiteral("pending"), true}});
    }
    return tiles;
}

// Builds the file chips in the same order, kept first and then picked, with the non-images. A kept
// file's extension is derived from its file name; a pick uses the extension stored with it. As an
// example of the size text, 1,536 bytes read as "2KB".
QVariantList MemoEditState::files() const
{
    QVariantList chips;
    for (const Attachment& a : draft_.kept()) {
        if (!draft_.isImage(a))
            chips.append(QVariantMap{{QStringLiteral("key"), draft_.keyOf(a)},
                                     {QStringLiteral("ext"), FileRules::extOf(a.fileName)},
                                     {QStringLiteral("fileName"), a.fileName},
                                     {QStringLiteral("sizeText"), sizeLabel(a.sizeBytes)},
                                     {QStringLiteral("pending"), false}});
    }
    for (const AttachmentDraft::Picked& item : draft_.picked()) {
        if (!draft_.isImage(item.attachment))
            chips.append(QVariantMap{{QStringLiteral("key"), item.key},
                                     {QStringLiteral("ext"), item.attachment.ext},
                                     {QStringLiteral("fileName"), item.attachment.name},
                                     {QStringLiteral("sizeText"), sizeLabel(item.attachment.size)},
                                     {QStringLiteral("pending"), true}});
    }
    return chips;
}

// Removes either a kept or a picked attachment by the key the tiles and chips carry.
void MemoEditState::removeAttachment(const QString& key)
{
    draft_.remove(key);
}

QCoro::Task<> MemoEditState::addPhotoFlow()
{
    if (!dialogs_)
        co_return;
    // The guard tells, after the sheet closes, whether the editor still exists; dialogs_ is copied
    // so the pointer used after the await is the one checked above.
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    const std::optional<PhotoSource> source = co_await photoSourceSheet(*dialogs);
    // A dismissed sheet yields no source and nothing is picked.
    if (!self || !source)
        co_return;
    co_await self->draft_.pickPhoto(*dialogs, *source);
}

QCoro::Task<> MemoEditState::pickFilesFlow()
{
    // Nothing after the await touches the editor, so no guard is taken.
    if (dialogs_)
        co_await draft_.pickFiles(*dialogs_);
}

QCoro::Task<> MemoEditState::openAttachmentFlow(QString key)
{
    // Only kept attachments can be opened; a pending key finds none and the flow ends.
    const Attachment* kept = draft_.keptOf(key);
    if (!kept || !services_)
        co_return;
    // A copy, so the attachment stays valid even if the draft's list changes during the await.
    const Attachment attachment = *kept;
    // The previews of the memo editor offer no text recognition.
    (void)co_await quorin::openAttachment(*services_, this, attachment, draft_.loaderOf(attachment.id), false);
}

QCoro::Task<> MemoEditState::exportAttachmentFlow(QString key)
{
    // Like opening, export works only for kept attachments; picks not yet saved are ignored.
    const Attachment* kept = draft_.keptOf(key);
    if (!kept || !dialogs_)
        co_return;
    const Attachment attachment = *kept;
    co_await shareAttachment(this, *dialogs_, draft_.loaderOf(attachment.id), attachment.fileName);
}

} // namespace quorin
