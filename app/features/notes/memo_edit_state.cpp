// The memo editor: the form (title, content, category, sections), saving and deleting, the
// record's times and its edit history.

#include "features/notes/memo_edit_state.h"

#include "core/util/hashtags.h"
#include "features/notes/memo_edit_helpers.h"
#include "l10n/failure_messages.h"
#include "l10n/l10n_helpers.h"
#include "l10n/localized_dates.h"
#include "state/owner_authenticator.h"
#include "state/vault_controller.h"
#include "widgets/decrypted_image_provider.h"
#include "widgets/dialog_host.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"

#include <exception>

namespace quorin {

using memo_edit::fromEventKind;
using memo_edit::language;
using memo_edit::snack;

namespace {

// The sheet listing the memo's edit history, given this editor as "editor".
const QUrl historySheetUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/MemoHistorySheet.qml"));
// The dialog that shows one old password from the history.
const QUrl oldPasswordDialogUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/OldPasswordDialog.qml"));

} // namespace

// Thumbnails decode at 192 pixels. Kept keys have no prefix, while picked keys start with
// "pending-". An attachment counts as an image by its kind alone, since the name is ignored, and
// every change in the draft emits attachmentsChanged.
MemoEditState::MemoEditState(QObject* parent)
    : ScreenState(parent),
      draft_(this,
             {// Decoded at twice the tile's size.
              .thumbSide = 192,
              .keptPrefix = QString(),
              .pickedPrefix = QStringLiteral("pending-"),
              .isImage = [](const QString&, AttachmentKind kind) { return kind == AttachmentKind::image; },
              .pickFailedText = [](const std::exception&) { return qtTrId("attachments.readFailed"); }},
             [this] { Q_EMIT attachmentsChanged(); })
{
}

MemoEditState::~MemoEditState() = default;

// services_ keeps a pointer, so the services must outlive the editor. servicesRead_ is set before
// load so that a later setMemoId loads at once.
void MemoEditState::readServices(const ScreenServices& services)
{
    vault_ = services.get<VaultController>();
    dialogs_ = services.get<DialogHost>();
    navigation_ = services.get<NavigationService>();
    owner_ = services.get<OwnerAuthenticator>();
    services_ = &services;
    draft_.setServices(vault_, services.get<DecryptedImageProvider>());
    servicesRead_ = true;
    load();
}

void MemoEditState::left()
{
    // What the form held of the memo's secrets goes with the screen.
    passwordBuffer_.clear();
    committed_.clear();
    Q_EMIT passwordChanged();
    // Decrypted pictures and picked bytes go too.
    draft_.clear();
}

// Before readServices only the id is stored; readServices then loads it.
void MemoEditState::setMemoId(const QString& id)
{
    if (memoId_ == id)
        return;
    memoId_ = id;
    if (servicesRead_)
        load();
}

// Resets every form field from the record, or to empty when there is none. A new memo starts in
// edit mode with the password shown, while an existing one starts hidden and outside edit mode.
void MemoEditState::load()
{
    entry_.reset();
    // An empty id, no vault, or an id the vault does not find all give a new memo.
    if (vault_ && !memoId_.isEmpty())
        entry_ = vault_->passwordById(memoId_);
    const bool existing = entry_.has_value();
    title_ = existing ? entry_->title : QString();
    content_ = existing ? entry_->note : QString();
    categoryId_ = existing ? entry_->categoryId.value_or(QString()) : QString();
    passwordBuffer_ = existing ? entry_->password : QString();
    committed_ = passwordBuffer_;
    passwordHidden_ = existing;
    editingPassword_ = !existing;
    newPasswordHidden_ = false;
    site_ = existing ? entry_->url : QString();
    userId_ = existing ? entry_->userId : QString();
    ruleYear_ = existing ? entry_->ruleYear : std::nullopt;
    ruleMonth_ = existing ? entry_->ruleMonth : std::nullopt;
    draft_.reset(existing ? entry_->attachments : QList<Attachment>());

    // Sections open by their content: site when a site or user id exists, photo or file when a
    // kept attachment of that kind exists, event when the record has a date.
    siteOpen_ = !site_.isEmpty() || !userId_.isEmpty();
    const QList<Attachment>& kept = draft_.kept();
    photoOpen_ = std::any_of(kept.begin(), kept.end(), [](const Attachment& a) { return a.kind == AttachmentKind::image; });
    fileOpen_ = std::any_of(kept.begin(), kept.end(), [](const Attachment& a) { return a.kind != AttachmentKind::image; });
    eventOpen_ = existing && entry_->eventDate.has_value();

    kind_ = Kind::Anniversary;
    lunar_ = false;
    repeatYearly_ = false;
    preAlarms_.clear();
    eventMonth_.reset();
    eventDay_.reset();
    eventYear_.reset();
    eventTouched_ = false;
    if (eventOpen_) {
        const EventDate& date = *entry_->eventDate;
        kind_ = fromEventKind(date.kind);
        lunar_ = date.calendar == CalendarType::lunar;
        repeatYearly_ = date.repeatYearly;
        // Repeated pre-alarms in the record are kept once.
        for (PreAlarm alarm : date.preAlarms) {
            if (!preAlarms_.contains(alarm))
                preAlarms_.append(alarm);
        }
        // Kept as the integers the record holds: a yearless 29 February or a lunar 30th stays as it is.
        eventMonth_ = date.month;
        eventDay_ = date.day;
        eventYear_ = date.year;
    }
    // All signals are emitted once every field is set, so no listener sees a half-loaded form.
    Q_EMIT loaded();
    Q_EMIT fieldsChanged();
    Q_EMIT passwordChanged();
    Q_EMIT sectionsChanged();
    Q_EMIT eventChanged();
    Q_EMIT attachmentsChanged();
}

void MemoEditState::setHighlight(const QString& text)
{
    if (highlight_ == text)
        return;
    highlight_ = text;
    Q_EMIT highlightChanged();
}

void MemoEditState::setTitle(const QString& text)
{
    if (title_ == text)
        return;
    title_ = text;
    Q_EMIT fieldsChanged();
}

void MemoEditState::setContent(const QString& text)
{
    if (content_ == text)
        return;
    content_ = text;
    Q_EMIT fieldsChanged();
}

// Parsed from the content on each call; nothing is cached.
QStringList MemoEditState::tags() const
{
    return parseHashtags(content_);
}

void MemoEditState::setCategoryId(const QString& id)
{
    if (categoryId_ == id)
        return;
    categoryId_ = id;
    Q_EMIT fieldsChanged();
}

// An unknown name is ignored. sectionsChanged fires only when a section opens, while
// sectionRevealed fires on every call with a known name, even for a section already open.
void MemoEditState::openSection(const QString& name)
{
    bool* flag = name == QLatin1String("site")    ? &siteOpen_
                 : name == QLatin1String("photo") ? &photoOpen_
                 : name == QLatin1String("event") ? &eventOpen_
                 : name == QLatin1String("file")  ? &fileOpen_
                                                  : nullptr;
    if (!flag)
        return;
    if (!*flag) {
        *flag = true;
        Q_EMIT sectionsChanged();
    }
    Q_EMIT sectionRevealed(name);
}

void MemoEditState::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

// Stores the picked attachments, builds the record and upserts it, then closes. After a successful
// save busy stays set, so further presses do nothing. Each failure path clears busy if the editor
// still exists and deletes the attachments stored for this save.
QCoro::Task<> MemoEditState::saveFlow()
{
    if (busy_ || !vault_)
        co_return;
    // Title and content are both required, judged after trimming.
    if (title_.trimmed().isEmpty() || content_.trimmed().isEmpty()) {
        snack(qtTrId("memo.required"));
        co_return;
    }
    // Set before the first await, so a second press (button, footer or Enter) finds it set.
    setBusy(true);
    auto self = guard(this);
    VaultController* vault = vault_;

    // The picked attachments' bytes are stored first; the form is read once they are.
    QList<Attachment> added;
    try {
        // Throws if storing fails; nothing of the record has been written then.
        added = co_await draft_.storePicked(QStringLiteral("the vault is locked"));
    } catch (const std::exception& failure) {
        if (self) {
            snack(qtTrId("memo.saveFailed").arg(FailureMessages::describe(failure)));
            self->setBusy(false);
        }
        co_return;
    }
    // The editor vanished while storing: the stored bytes are deleted so none remain without a
    // record.
    if (!self) {
        co_await AttachmentDraft::deleteStored(vault, attachmentIdsOf(added));
        co_return;
    }

    const QString title = title_.trimmed();
    const QString note = content_.trimmed();
    const QString userIdText = userId_.trimmed();
    // A closed site section saves no URL; an empty category saves none.
    const QString url = siteOpen_ ? site_.trimmed() : QString();
    const std::optional<QString> category = categoryId_.isEmpty() ? std::nullopt : std::optional(categoryId_);

    std::optional<PasswordEntry> record;
    if (isNew()) {
        record = PasswordEntry(title, note, passwordBuffer_,
                               {.userId = userIdText,
                                .url = url,
                                .attachments = draft_.kept() + added,
                                .eventDate = formEventDate(std::nullopt),
                                .ruleYear = ruleYear_,
                                .ruleMonth = ruleMonth_,
                                .categoryId = category});
    } else {
        // The vault's copy as it is now: what the browser vault changed meanwhile in fields this
        // form does not hold, and the history, are kept.
        const std::optional<PasswordEntry> current = vault->passwordById(entry_->id);
        if (!current) {
            snack(qtTrId("memo.deletedMeanwhile"));
            setBusy(false);
            co_await AttachmentDraft::deleteStored(vault, attachmentIdsOf(added));
            co_return;
        }
        // A field the user left as it was takes the vault's current value, so an edit made
        // meanwhile elsewhere is not overwritten by the copy taken when the editor opened.
        const PasswordEntry& opened = *entry_;
        // Example: the title was "A" at open and is "B" in the vault now. A form still holding "A"
        // saves "B"; a form holding "C" saves "C".
        const auto kept = [](const auto& form, const auto& atOpen, const auto& now) { return form == atOpen ? now : form; };
        // Given the vault's current date, an untouched event returns that date unchanged.
        const std::optional<EventDate> date = formEventDate(current->eventDate);
        const std::optional<QString> chosenCategory = kept(category, opened.categoryId, current->categoryId);
        // If the kept list still has the ids it had at open, the vault's current list is used;
        // otherwise the form's list is. New uploads are appended either way.
        const bool sameAttachments = PasswordEntry::sameIds(draft_.kept(), opened.attachments);
        record = current->copyWith({.title = kept(title, opened.title, current->title),
                                    .note = kept(note, opened.note, current->note),
                                    .userId = kept(userIdText, opened.userId, current->userId),
                                    .password = kept(passwordBuffer_, opened.password, current->password),
                                    .url = kept(url, opened.url, current->url),
                                    .attachments = (sameAttachments ? current->attachments : draft_.kept()) + added,
                                    .eventDate = date,
                                    .ruleYear = kept(ruleYear_, opened.ruleYear, current->ruleYear),
                                    .ruleMonth = kept(ruleMonth_, opened.ruleMonth, current->ruleMonth),
                                    .categoryId = chosenCategory,
                                    .clearEventDate = !date.has_value(),
                                    .clearCategory = !chosenCategory.has_value()});
    }

    // Upsert failure: the snack and busy reset need the editor, while the uploaded bytes are
    // deleted even if it is gone.
    std::optional<QString> failed;
    try {
        co_await vault->upsertPassword(*record);
    } catch (const std::exception& failure) {
        failed = FailureMessages::describe(failure);
    }
    if (failed) {
        if (self) {
            snack(qtTrId("memo.saveFailed").arg(*failed));
            self->setBusy(false);
        }
        co_await AttachmentDraft::deleteStored(vault, attachmentIdsOf(added));
        co_return;
    }
    if (!self)
        co_return;
    // Stored now: a further save must not store them again.
    draft_.keepSaved(draft_.kept() + added);
    // The memo now exists: should the editor stay, a further save updates it.
    if (isNew()) {
        memoId_ = record->id;
        entry_ = record;
    }
    Q_EMIT closeRequested();
}

// The confirmation is guarded by confirming_, not busy_, so a second press while it is open does
// nothing. busy_ is set only once the user agrees.
QCoro::Task<> MemoEditState::deleteFlow()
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
    request.title = qtTrId("memo.deleteTitle");
    request.message = qtTrId("memo.deleteMessage").arg(entry_->title);
    request.confirmText = qtTrId("memo.delete");
    request.destructive = true;
    const bool sure = co_await dialogs->confirm(request);
    // If the editor is gone, returns without touching it.
    if (!self)
        co_return;
    self->confirming_ = false;
    if (!sure)
        co_return;
    self->setBusy(true);
    try {
        co_await vault->deletePassword(id);
    } catch (const std::exception& failure) {
        if (self) {
            snack(qtTrId("memo.deleteFailed").arg(FailureMessages::describe(failure)));
            self->setBusy(false);
        }
        co_return;
    }
    if (self)
        Q_EMIT self->closeRequested();
}

// The localized date, then a space, then the hours and minutes.
QString MemoEditState::momentText(const QDateTime& moment) const
{
    return LocalizedDates::format(moment, QStringLiteral("yMd"), language()) + QLatin1Char(' ')
           + LocalizedDates::format(moment, QStringLiteral("Hm"), language());
}

QString MemoEditState::createdText() const
{
    return entry_ ? momentText(entry_->createdAt) : QString();
}

QString MemoEditState::updatedText() const
{
    return entry_ ? momentText(entry_->updatedAt) : QString();
}

// Rows are newest first. "index" keeps each record's position in the stored list, which
// historyPassword and the old-password flows expect.
QVariantList MemoEditState::history() const
{
    QVariantList rows;
    if (!entry_)
        return rows;
    const QList<EditRecord>& records = entry_->history;
    for (qsizetype i = records.size() - 1; i >= 0; --i) {
        const EditRecord& record = records.at(i);
        QStringList labels;
        for (const QString& field : record.fields)
            labels.append(L10nHelpers::fieldLabel(field));
        rows.append(QVariantMap{{QStringLiteral("index"), static_cast<int>(i)},
                                {QStringLiteral("when"), momentText(record.at)},
                                {QStringLiteral("fields"), labels.join(QStringLiteral(", "))},
                                {QStringLiteral("hasPassword"), record.oldPassword.has_value()}});
    }
    return rows;
}

// An index outside the history, or no record, gives none; so does an edit that kept no old
// password.
std::optional<QString> MemoEditState::historyPassword(int historyIndex) const
{
    if (!entry_ || historyIndex < 0 || historyIndex >= entry_->history.size())
        return std::nullopt;
    return entry_->history.at(historyIndex).oldPassword;
}

QCoro::Task<> MemoEditState::showHistoryFlow()
{
    if (!navigation_)
        co_return;
    NavigationService* navigation = navigation_;
    QVariantMap properties;
    // The sheet receives this editor so it can call the old-password flows.
    properties.insert(QStringLiteral("editor"), QVariant::fromValue(this));
    (void)co_await navigation->showPopup(historySheetUrl, properties);
}

QCoro::Task<> MemoEditState::viewOldPasswordFlow(int historyIndex)
{
    // A bad index ends the flow before any owner check is asked.
    const std::optional<QString> password = historyPassword(historyIndex);
    if (!password)
        co_return;
    auto self = guard(this);
    const bool passed = co_await authIfAvailable();
    if (!passed || !self || !self->navigation_)
        co_return;
    NavigationService* navigation = self->navigation_;
    QVariantMap properties;
    properties.insert(QStringLiteral("password"), *password);
    // The password is handed to the dialog only after the check has passed.
    properties.insert(QStringLiteral("editor"), QVariant::fromValue(self.get()));
    (void)co_await navigation->showPopup(oldPasswordDialogUrl, properties);
}

QCoro::Task<> MemoEditState::copyOldPasswordFlow(int historyIndex)
{
    // Like viewing, copying an old password needs a valid index and the owner check.
    const std::optional<QString> password = historyPassword(historyIndex);
    if (!password)
        co_return;
    auto self = guard(this);
    const bool passed = co_await authIfAvailable();
    if (!passed || !self)
        co_return;
    co_await self->copySecret(*password);
}

} // namespace quorin
