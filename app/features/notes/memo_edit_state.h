#pragma once

// The logic of the memo editor: the form's fields taken from the memo when it opens, the sign-in
// area with its owner-checked reveal, copy and edit, the rule-based suggestion, the event date kept
// as month, day and year integers, the history, and saving and deleting. Save and delete run one
// at a time; a failure is told in a snack bar and the form stays as it was.

#include "data/models/password_entry.h"
#include "features/attachments/attachment_draft.h"
#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quorin {

class DialogHost;
class NavigationService;
class DecryptedImageProvider;
class OwnerAuthenticator;
class ScreenServices;
class VaultController;

class MemoEditState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The memo's id; "" for a new memo. Set once, before the form is read.
    Q_PROPERTY(QString memoId READ memoId WRITE setMemoId NOTIFY loaded)
    /// The search text whose matches the content shows highlighted.
    Q_PROPERTY(QString highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)
    /// No memo is edited: the form adds one.
    Q_PROPERTY(bool isNew READ isNew NOTIFY loaded)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY fieldsChanged)
    /// The hashtags of the content, in order.
    Q_PROPERTY(QStringList tags READ tags NOTIFY fieldsChanged)
    /// The chosen category's id; "" for none.
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY fieldsChanged)
    Q_PROPERTY(QString site READ site WRITE setSite NOTIFY fieldsChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY fieldsChanged)

    /// The password that saving stores: the typing field of a new memo, the "New password" field of
    /// an existing one while an edit is open, else the committed password.
    Q_PROPERTY(QString passwordBuffer READ passwordBuffer WRITE setPasswordBuffer NOTIFY passwordChanged)
    /// The existing memo's password as the form holds it; what the read-only field shows.
    Q_PROPERTY(QString committedPassword READ committedPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordHidden READ passwordHidden NOTIFY passwordChanged)
    Q_PROPERTY(bool editingPassword READ editingPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool newPasswordHidden READ newPasswordHidden NOTIFY passwordChanged)

    Q_PROPERTY(bool siteOpen READ siteOpen NOTIFY sectionsChanged)
    Q_PROPERTY(bool photoOpen READ photoOpen NOTIFY sectionsChanged)
    Q_PROPERTY(bool eventOpen READ eventOpen NOTIFY sectionsChanged)
    Q_PROPERTY(bool fileOpen READ fileOpen NOTIFY sectionsChanged)

    Q_PROPERTY(Kind eventKind READ eventKind WRITE setEventKind NOTIFY eventChanged)
    Q_PROPERTY(bool lunar READ lunar WRITE setLunar NOTIFY eventChanged)
    Q_PROPERTY(bool repeatYearly READ repeatYearly WRITE setRepeatYearly NOTIFY eventChanged)
    /// The ticked pre-alarms in the order they were ticked: 0 one month, 1 one week, 2 one day.
    Q_PROPERTY(QVariantList preAlarms READ preAlarms NOTIFY eventChanged)
    Q_PROPERTY(bool hasEventDate READ hasEventDate NOTIFY eventChanged)
    /// The date button's text: the date in the language's short form, "" while none is chosen.
    Q_PROPERTY(QString eventDateText READ eventDateText NOTIFY eventChanged)

    /// The photo tiles: kept photos, then pending ones in pick order. Maps with "key" (what
    /// removeAttachment and openAttachment take), "url" ("" while loading or when unreadable) and
    /// "pending".
    Q_PROPERTY(QVariantList photos READ photos NOTIFY attachmentsChanged)
    /// The file chips: kept files, then pending ones. Maps with "key", "ext", "fileName",
    /// "sizeText" and "pending".
    Q_PROPERTY(QVariantList files READ files NOTIFY attachmentsChanged)

    /// A save or deletion runs; the buttons that start one are disabled.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString createdText READ createdText NOTIFY loaded)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY loaded)
    /// Newest first: maps with "when", "fields" (display labels joined) and "hasPassword".
    Q_PROPERTY(QVariantList history READ history NOTIFY loaded)

public:
    enum class Kind {
        Birthday, ///< EventKind::birthday
        Anniversary, ///< EventKind::anniversary
        Expiry, ///< EventKind::expiry (a due date)
    };
    Q_ENUM(Kind)

    explicit MemoEditState(QObject* parent = nullptr);
    ~MemoEditState() override;

    [[nodiscard]] const QString& memoId() const { return memoId_; }
    void setMemoId(const QString& id);
    [[nodiscard]] const QString& highlight() const { return highlight_; }
    void setHighlight(const QString& text);
    [[nodiscard]] bool isNew() const { return !entry_.has_value(); }

    [[nodiscard]] const QString& title() const { return title_; }
    void setTitle(const QString& text);
    [[nodiscard]] const QString& content() const { return content_; }
    void setContent(const QString& text);
    [[nodiscard]] QStringList tags() const;
    [[nodiscard]] const QString& categoryId() const { return categoryId_; }
    void setCategoryId(const QString& id);
    [[nodiscard]] const QString& site() const { return site_; }
    void setSite(const QString& text);
    [[nodiscard]] const QString& userId() const { return userId_; }
    void setUserId(const QString& text);

    [[nodiscard]] const QString& passwordBuffer() const { return passwordBuffer_; }
    void setPasswordBuffer(const QString& text);
    [[nodiscard]] const QString& committedPassword() const { return committed_; }
    [[nodiscard]] bool passwordHidden() const { return passwordHidden_; }
    [[nodiscard]] bool editingPassword() const { return editingPassword_; }
    [[nodiscard]] bool newPasswordHidden() const { return newPasswordHidden_; }

    [[nodiscard]] bool siteOpen() const { return siteOpen_; }
    [[nodiscard]] bool photoOpen() const { return photoOpen_; }
    [[nodiscard]] bool eventOpen() const { return eventOpen_; }
    [[nodiscard]] bool fileOpen() const { return fileOpen_; }

    [[nodiscard]] Kind eventKind() const { return kind_; }
    void setEventKind(Kind kind);
    [[nodiscard]] bool lunar() const { return lunar_; }
    void setLunar(bool lunar);
    [[nodiscard]] bool repeatYearly() const { return repeatYearly_; }
    void setRepeatYearly(bool repeat);
    [[nodiscard]] QVariantList preAlarms() const;
    [[nodiscard]] bool hasEventDate() const { return eventMonth_.has_value(); }
    [[nodiscard]] QString eventDateText() const;

    [[nodiscard]] QVariantList photos() const;
    [[nodiscard]] QVariantList files() const;

    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] QString createdText() const;
    [[nodiscard]] QString updatedText() const;
    [[nodiscard]] QVariantList history() const;

    /// Opens a section ("site", "photo", "event", "file"); an open one stays open.
    Q_INVOKABLE void openSection(const QString& name);
    /// Ticks or unticks a pre-alarm (0 one month, 1 one week, 2 one day).
    Q_INVOKABLE void togglePreAlarm(int alarm);
    /// The new memo's own eye button: no owner check, the text is the user's typing.
    Q_INVOKABLE void flipPasswordHidden();
    Q_INVOKABLE void flipNewPasswordHidden();
    Q_INVOKABLE void confirmEditPassword();
    Q_INVOKABLE void cancelEditPassword();

    // The flows, started without waiting from QML.
    Q_INVOKABLE void save() { start(saveFlow()); }
    Q_INVOKABLE void remove() { start(deleteFlow()); }
    Q_INVOKABLE void toggleReveal() { start(toggleRevealFlow()); }
    Q_INVOKABLE void copyPassword() { start(copyPasswordFlow()); }
    Q_INVOKABLE void startEditPassword() { start(startEditFlow()); }
    Q_INVOKABLE void suggestPassword() { start(suggestFlow()); }
    Q_INVOKABLE void openSite() { start(openSiteFlow()); }
    Q_INVOKABLE void pickEventDate() { start(pickDateFlow()); }
    Q_INVOKABLE void viewOldPassword(int historyIndex) { start(viewOldPasswordFlow(historyIndex)); }
    Q_INVOKABLE void copyOldPassword(int historyIndex) { start(copyOldPasswordFlow(historyIndex)); }
    Q_INVOKABLE void showHistory() { start(showHistoryFlow()); }
    /// The photo sheet, then a photo from the chosen source.
    Q_INVOKABLE void addPhoto() { start(addPhotoFlow()); }
    /// The file picker: several files at once.
    Q_INVOKABLE void pickFiles() { start(pickFilesFlow()); }
    /// Drops a pending attachment, or takes a kept one out of the memo (its file goes at save).
    Q_INVOKABLE void removeAttachment(const QString& key);
    /// A kept photo or file name tapped: a preview, or the default application.
    Q_INVOKABLE void openAttachment(const QString& key) { start(openAttachmentFlow(key)); }
    /// A kept file's export button.
    Q_INVOKABLE void exportAttachment(const QString& key) { start(exportAttachmentFlow(key)); }
    /// Ctrl+C or the context menu's Copy in a password field: text the screen already shows.
    Q_INVOKABLE void copyShownSecret(const QString& text) { start(copyShownFlow(text)); }

    QCoro::Task<> saveFlow();
    QCoro::Task<> deleteFlow();
    QCoro::Task<> toggleRevealFlow();
    QCoro::Task<> copyPasswordFlow();
    QCoro::Task<> startEditFlow();
    QCoro::Task<> suggestFlow();
    QCoro::Task<> openSiteFlow();
    QCoro::Task<> pickDateFlow();
    QCoro::Task<> viewOldPasswordFlow(int historyIndex);
    QCoro::Task<> copyOldPasswordFlow(int historyIndex);
    QCoro::Task<> showHistoryFlow();
    QCoro::Task<> copyShownFlow(QString text);
    QCoro::Task<> addPhotoFlow();
    QCoro::Task<> pickFilesFlow();
    QCoro::Task<> openAttachmentFlow(QString key);
    QCoro::Task<> exportAttachmentFlow(QString key);

    /// The form's event date as the integers it keeps (tests).
    [[nodiscard]] std::optional<int> eventMonth() const { return eventMonth_; }
    [[nodiscard]] std::optional<int> eventDay() const { return eventDay_; }
    [[nodiscard]] std::optional<int> eventYear() const { return eventYear_; }

Q_SIGNALS:
    void loaded();
    void highlightChanged();
    void fieldsChanged();
    void passwordChanged();
    void sectionsChanged();
    void eventChanged();
    void busyChanged();
    void attachmentsChanged();
    /// The editor is done (saved, deleted or left): its page closes or its pane empties.
    void closeRequested();
    /// A section was opened by its button: the page scrolls it into view.
    void sectionRevealed(const QString& name);

protected:
    void readServices(const ScreenServices& services) override;
    void left() override;

private:
    void load();
    void setBusy(bool busy);
    void touchEvent();
    /// The owner check before a stored or previous password is shown, copied or edited.
    QCoro::Task<bool> authIfAvailable();
    QCoro::Task<> copySecret(QString text);
    QCoro::Task<bool> promptDefineRule();
    [[nodiscard]] std::optional<EventDate> formEventDate(const std::optional<EventDate>& stored) const;
    [[nodiscard]] std::optional<QString> historyPassword(int historyIndex) const;
    [[nodiscard]] QDate formDate() const;
    [[nodiscard]] QString momentText(const QDateTime& moment) const;

    /// The photos and files: kept ones by their attachment id, picked ones by "pending-<n>".
    AttachmentDraft draft_;
    const ScreenServices* services_ = nullptr;

    VaultController* vault_ = nullptr;
    DialogHost* dialogs_ = nullptr;
    NavigationService* navigation_ = nullptr;
    OwnerAuthenticator* owner_ = nullptr;
    bool servicesRead_ = false;

    QString memoId_;
    QString highlight_;
    /// The memo as it was when the editor opened; none for a new memo.
    std::optional<PasswordEntry> entry_;
    QString title_;
    QString content_;
    QString categoryId_;
    QString site_;
    QString userId_;
    QString passwordBuffer_;
    QString committed_;
    bool passwordHidden_ = false;
    bool editingPassword_ = true;
    bool newPasswordHidden_ = false;
    std::optional<int> ruleYear_;
    std::optional<int> ruleMonth_;
    bool siteOpen_ = false;
    bool photoOpen_ = false;
    bool eventOpen_ = false;
    bool fileOpen_ = false;

    Kind kind_ = Kind::Anniversary;
    bool lunar_ = false;
    bool repeatYearly_ = false;
    QList<PreAlarm> preAlarms_;
    std::optional<int> eventMonth_;
    std::optional<int> eventDay_;
    std::optional<int> eventYear_;
    /// Any event choice was made: the stored event date is then rebuilt from the form.
    bool eventTouched_ = false;

    bool busy_ = false;

    /// The delete question is open.

    bool confirming_ = false;
};

} // namespace quorin
