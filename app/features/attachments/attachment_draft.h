#pragma once

// The attachments an editor shows: those its record keeps and those picked but not stored yet,
// each known to the screen by a key, with the pictures among them decoded once per editor into
// the image provider. Picks are checked and held in memory; the save stores them (storePicked),
// and a save that fails afterwards deletes what it stored (deleteStored). Nothing on disk changes
// before then: removing a kept attachment only drops it from the form.

#include "data/models/attachment.h"
#include "features/attachments/attachment_actions.h"
#include "features/attachments/attachment_picks.h"
#include "features/attachments/pending_attachment.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <functional>
#include <optional>

namespace quorin {

class DecryptedImageProvider;
class ScreenState;
class VaultController;

class AttachmentDraft
{
public:
    /// An attachment picked but not stored yet, with the key the screen knows it by.
    struct Picked
    {
        QString key;
        PendingAttachment attachment;
    };

    struct Options
    {
        /// The side the pictures are decoded at, in pixels.
        int thumbSide = 192;
        /// Starts the keys of kept attachments (followed by the attachment's id) and of picked ones
        /// (followed by a running number).
        QString keptPrefix;
        QString pickedPrefix;
        /// Whether an attachment shows as a picture (a tile) rather than a file row.
        std::function<bool(const QString& ext, AttachmentKind kind)> isImage;
        /// The message for a file pick that failed as a whole.
        std::function<QString(const std::exception& failure)> pickFailedText;
    };

    /// `owner` is the editor's screen: work that resumes after it has gone ends silently, and
    /// `changed` is called whenever the attachments or their pictures change.
    AttachmentDraft(ScreenState* owner, Options options, std::function<void()> changed);
    ~AttachmentDraft();
    AttachmentDraft(const AttachmentDraft&) = delete;
    AttachmentDraft& operator=(const AttachmentDraft&) = delete;

    /// The vault the attachments are read from and stored in, and the provider their pictures go to.
    void setServices(VaultController* vault, DecryptedImageProvider* images);

    /// The record's attachments, as the editor opens; the picks so far are dropped.
    void reset(QList<Attachment> kept);
    /// The editor has gone: its pictures leave the provider and the picks are dropped.
    void clear();
    /// After a save: what the record now keeps; the picks have been stored.
    void keepSaved(QList<Attachment> kept);

    void add(QList<PendingAttachment> picked);
    /// Drops an attachment from the form; false for an unknown key.
    bool remove(const QString& key);

    [[nodiscard]] const QList<Attachment>& kept() const { return kept_; }
    [[nodiscard]] const QList<Picked>& picked() const { return picked_; }
    [[nodiscard]] QString keyOf(const Attachment& attachment) const { return options_.keptPrefix + attachment.id; }
    [[nodiscard]] const Attachment* keptOf(const QString& key) const;
    [[nodiscard]] const Picked* pickedOf(const QString& key) const;
    [[nodiscard]] bool isImage(const Attachment& attachment) const;
    [[nodiscard]] bool isImage(const PendingAttachment& attachment) const;
    /// The decoded picture's address; empty while it loads or when it cannot be read.
    [[nodiscard]] QUrl pictureOf(const QString& key) const { return pictures_.value(key); }
    /// The picture cannot be shown: its file is missing or does not open, or it does not decode.
    [[nodiscard]] bool pictureUnreadable(const QString& key) const { return unreadable_.contains(key); }
    /// Reads a kept attachment's bytes from the vault.
    [[nodiscard]] AttachmentLoader loaderOf(const QString& attachmentId) const;
    /// How many times a kept attachment's bytes were asked of the vault for its picture.
    [[nodiscard]] int loadsOf(const QString& attachmentId) const { return loads_.value(attachmentId); }

    /// "Tap to choose files": several files through the open dialog, each checked; refusals and a
    /// failed pick are told in snack bars.
    QCoro::Task<> pickFiles(DialogHost& dialogs);
    /// One photo from the chosen source.
    QCoro::Task<> pickPhoto(DialogHost& dialogs, PhotoSource source);

    /// Stores the picked attachments' bytes under the vault's key: the stored attachments, in pick
    /// order. A failure deletes what it stored and rethrows; `lockedText` is its message when the
    /// vault is locked.
    QCoro::Task<QList<Attachment>> storePicked(QString lockedText);
    /// Deletes files a save stored before it failed; what cannot be deleted is swept by the next
    /// clean-up of unreferenced files.
    static QCoro::Task<> deleteStored(QPointer<VaultController> vault, QStringList ids);

private:
    void requestPictures();
    QCoro::Task<> pictureFlow(QString key, std::optional<QByteArray> bytes, QString attachmentId);
    void dropPicture(const QString& key);
    void markUnreadable(const QString& key);
    [[nodiscard]] QString pictureName(const QString& key) const;
    void addPick(const QStringList& refusals, QList<PendingAttachment> accepted);

    QPointer<ScreenState> owner_;
    Options options_;
    std::function<void()> changed_;
    QPointer<VaultController> vault_;
    QPointer<DecryptedImageProvider> images_;

    QList<Attachment> kept_;
    QList<Picked> picked_;
    int nextPicked_ = 0;
    /// The pictures asked for (each once) and the address of those decoded.
    QSet<QString> requested_;
    QHash<QString, QUrl> pictures_;
    QSet<QString> unreadable_;
    QHash<QString, int> loads_;
};

} // namespace quorin
