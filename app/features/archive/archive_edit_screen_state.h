#pragma once

// The logic of the archive editor: title, description and category taken from the item when it
// opens, the attachments kept and those picked but not stored yet, and saving and deleting.
// Picked files stay in memory until the save stores them. Save and delete run one at a time; a
// failure is told in a snack bar, the form stays, and files a failed save stored are deleted.

#include "data/models/archive_entry.h"
#include "features/attachments/attachment_draft.h"
#include "features/attachments/pending_attachment.h"
#include "widgets/screen_state.h"

#include <QPointer>

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quorin {

class DecryptedImageProvider;
class DialogHost;
class ScreenServices;
class VaultController;

class ArchiveEditScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The item's id; "" for a new item. Set once, before the form is read.
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY loaded)
    /// The search text whose matches the description shows marked.
    Q_PROPERTY(QString highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)
    /// No item is edited: the form adds one.
    Q_PROPERTY(bool isNew READ isNew NOTIFY loaded)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY fieldsChanged)
    /// The hashtags of the description, in order.
    Q_PROPERTY(QStringList tags READ tags NOTIFY fieldsChanged)
    /// The chosen category's id; "" for none.
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY fieldsChanged)
    /// The image tiles, kept ones first: maps with "key", "name", "pending" and "source" (the
    /// decrypted picture's address, "" while it loads or when it cannot be read).
    Q_PROPERTY(QVariantList images READ images NOTIFY attachmentsChanged)
    /// The file rows, kept ones first: maps with "key", "name", "ext" (upper case), "size" (the
    /// size label), "pending" and "tappable" (a kept file, or a picked PDF).
    Q_PROPERTY(QVariantList files READ files NOTIFY attachmentsChanged)
    /// A save or deletion runs; the buttons that start one are disabled.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    /// An attachment picked but not stored yet.
    using Pending = PendingAttachment;
    /// The side of the decoded thumbnails, in pixels.
    static constexpr int thumbSide = 480;

    explicit ArchiveEditScreenState(QObject* parent = nullptr);
    ~ArchiveEditScreenState() override;

    /// Whether an extension counts as an image here (the kind is not consulted).
    [[nodiscard]] static bool isImageExt(const QString& ext);

    [[nodiscard]] const QString& itemId() const { return itemId_; }
    void setItemId(const QString& id);
    [[nodiscard]] const QString& highlight() const { return highlight_; }
    void setHighlight(const QString& text);
    [[nodiscard]] bool isNew() const { return !entry_.has_value(); }
    [[nodiscard]] const QString& title() const { return title_; }
    void setTitle(const QString& text);
    [[nodiscard]] const QString& description() const { return description_; }
    void setDescription(const QString& text);
    [[nodiscard]] QStringList tags() const;
    [[nodiscard]] const QString& categoryId() const { return categoryId_; }
    void setCategoryId(const QString& id);
    [[nodiscard]] QVariantList images() const;
    [[nodiscard]] QVariantList files() const;
    [[nodiscard]] bool busy() const { return busy_; }

    /// The kept attachments and those picked, in the order they are shown and stored.
    [[nodiscard]] const QList<Attachment>& existing() const { return draft_.kept(); }
    [[nodiscard]] QList<Pending> pending() const;

    /// Appends a picked attachment (the pick flows, tests).
    void addPending(Pending pending);
    /// Drops an attachment from the form (a tile's or row's remove button); nothing on disk changes.
    Q_INVOKABLE void removeAttachment(const QString& key);
    /// Recognised text accepted in a preview: merged into the description unless blank.
    Q_INVOKABLE void applyOcrText(const QString& text);

    /// "Tap to choose files": several files through the open dialog.
    Q_INVOKABLE void pickFiles() { start(pickFilesFlow()); }
    /// The add tile: the photo sheet, then one photo from the chosen source.
    Q_INVOKABLE void choosePhoto() { start(choosePhotoFlow()); }
    /// A tapped tile or file name: the preview (with text recognition) or the default application.
    Q_INVOKABLE void openAttachment(const QString& key) { start(openFlow(key)); }
    /// A file row's export button.
    Q_INVOKABLE void exportAttachment(const QString& key) { start(exportFlow(key)); }
    Q_INVOKABLE void save() { start(saveFlow()); }
    Q_INVOKABLE void remove() { start(deleteFlow()); }

    QCoro::Task<> pickFilesFlow();
    QCoro::Task<> choosePhotoFlow();
    QCoro::Task<> pickPhotoFlow(bool camera);
    QCoro::Task<> openFlow(QString key);
    QCoro::Task<> exportFlow(QString key);
    QCoro::Task<> saveFlow();
    QCoro::Task<> deleteFlow();

    /// How many times a kept attachment's bytes were asked of the vault (tests: once per editor).
    [[nodiscard]] int loadsOf(const QString& attachmentId) const { return draft_.loadsOf(attachmentId); }

Q_SIGNALS:
    void loaded();
    void highlightChanged();
    void fieldsChanged();
    void attachmentsChanged();
    void busyChanged();
    /// The editor is done (saved or deleted): its page closes or its pane empties.
    void closeRequested();

protected:
    void readServices(const ScreenServices& services) override;
    void left() override;

private:
    void load();
    void setBusy(bool busy);

    VaultController* vault_ = nullptr;
    DialogHost* dialogs_ = nullptr;
    QPointer<ScreenServices> services_;
    bool servicesRead_ = false;

    QString itemId_;
    QString highlight_;
    /// The item as it was when the editor opened; none for a new item.
    std::optional<ArchiveEntry> entry_;
    QString title_;
    QString description_;
    QString categoryId_;
    AttachmentDraft draft_;
    /// The id a new item is saved under, made at its first save.
    QString newId_;
    bool busy_ = false;
    /// The delete question is open.
    bool confirming_ = false;
};

} // namespace quorin
