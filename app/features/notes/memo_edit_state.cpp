#include "features/notes/memo_edit_state.h"

#include "core/password/password_suggester.h"
#include "core/platform/open_in_browser.h"
#include "core/util/clipboard_guard.h"
#include "core/util/hashtags.h"
#include "core/util/normalize_site_url.h"
#include "l10n/app_localizations.h"
#include "l10n/failure_messages.h"
#include "l10n/l10n_helpers.h"
#include "l10n/localized_dates.h"
#include "state/owner_authenticator.h"
#include "state/vault_controller.h"
#include "widgets/decrypted_image_provider.h"
#include "widgets/dialog_host.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <exception>

namespace quorin {

namespace {

const QUrl ruleScreenUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/rules/PasswordRuleScreen.qml"));
const QUrl suggestSheetUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/SuggestSheet.qml"));
const QUrl historySheetUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/MemoHistorySheet.qml"));
const QUrl oldPasswordDialogUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/OldPasswordDialog.qml"));

void snack(const QString& text)
{
    SnackBarService::instance()->show(text);
}

QString copiedText()
{
    return qtTrId("memo.copied").arg(ClipboardGuard::clearAfterSeconds);
}

EventKind toEventKind(MemoEditState::Kind kind)
{
    switch (kind) {
    case MemoEditState::Kind::Birthday:
        return EventKind::birthday;
    case MemoEditState::Kind::Expiry:
        return EventKind::expiry;
    case MemoEditState::Kind::Anniversary:
        break;
    }
    return EventKind::anniversary;
}

MemoEditState::Kind fromEventKind(EventKind kind)
{
    switch (kind) {
    case EventKind::birthday:
        return MemoEditState::Kind::Birthday;
    case EventKind::expiry:
        return MemoEditState::Kind::Expiry;
    case EventKind::anniversary:
        break;
    }
    return MemoEditState::Kind::Anniversary;
}

QString language()
{
    return AppLocalizations::instance()->language();
}

} // namespace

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

void MemoEditState::setMemoId(const QString& id)
{
    if (memoId_ == id)
        return;
    memoId_ = id;
    if (servicesRead_)
        load();
}

void MemoEditState::load()
{
    entry_.reset();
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
        for (PreAlarm alarm : date.preAlarms) {
            if (!preAlarms_.contains(alarm))
                preAlarms_.append(alarm);
        }
        // Kept as the integers the record holds: a yearless 29 February or a lunar 30th stays as it is.
        eventMonth_ = date.month;
        eventDay_ = date.day;
        eventYear_ = date.year;
    }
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

void MemoEditState::setSite(const QString& text)
{
    if (site_ == text)
        return;
    site_ = text;
    Q_EMIT fieldsChanged();
}

void MemoEditState::setUserId(const QString& text)
{
    if (userId_ == text)
        return;
    userId_ = text;
    Q_EMIT fieldsChanged();
}

void MemoEditState::setPasswordBuffer(const QString& text)
{
    if (passwordBuffer_ == text)
        return;
    passwordBuffer_ = text;
    // A new memo has no edit step: what is typed is what the form holds.
    if (isNew())
        committed_ = text;
    Q_EMIT passwordChanged();
}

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

void MemoEditState::touchEvent()
{
    eventTouched_ = true;
    Q_EMIT eventChanged();
}

void MemoEditState::setEventKind(Kind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    touchEvent();
}

void MemoEditState::setLunar(bool lunar)
{
    if (lunar_ == lunar)
        return;
    lunar_ = lunar;
    touchEvent();
}

void MemoEditState::setRepeatYearly(bool repeat)
{
    repeatYearly_ = repeat;
    // A one-time due date cannot lie in the past.
    if (!repeat && hasEventDate() && formDate() < QDate::currentDate()) {
        eventMonth_.reset();
        eventDay_.reset();
        eventYear_.reset();
    }
    touchEvent();
}

QVariantList MemoEditState::preAlarms() const
{
    QVariantList list;
    for (PreAlarm alarm : preAlarms_)
        list.append(static_cast<int>(alarm));
    return list;
}

void MemoEditState::togglePreAlarm(int alarm)
{
    if (alarm < 0 || alarm > 2)
        return;
    const auto value = static_cast<PreAlarm>(alarm);
    if (preAlarms_.contains(value))
        preAlarms_.removeAll(value);
    else
        preAlarms_.append(value);
    touchEvent();
}

QDate MemoEditState::formDate() const
{
    if (!hasEventDate())
        return {};
    // Written out so that a day past the month's end moves into the next month, never fails.
    const int year = eventYear_.value_or(QDate::currentDate().year());
    return QDate(year, *eventMonth_, 1).addDays(*eventDay_ - 1);
}

QString MemoEditState::eventDateText() const
{
    if (!hasEventDate())
        return {};
    if (eventYear_) {
        const QDate exact(*eventYear_, *eventMonth_, *eventDay_);
        if (exact.isValid())
            return LocalizedDates::format(exact, QStringLiteral("yMd"), language());
    } else {
        // A leap year holds every month and day a yearly date can name except a lunar 30th.
        const QDate yearless(2000, *eventMonth_, *eventDay_);
        if (yearless.isValid())
            return LocalizedDates::format(yearless, QStringLiteral("Md"), language());
    }
    // A lunar day the solar calendar has not (2/30): the numbers as stored.
    QString text = QString::number(*eventMonth_) + QLatin1Char('/') + QString::number(*eventDay_);
    if (eventYear_)
        text = QString::number(*eventYear_) + QLatin1Char('/') + text;
    return text;
}

void MemoEditState::flipPasswordHidden()
{
    // Only the new memo's own typing flips without the owner check.
    if (!isNew())
        return;
    passwordHidden_ = !passwordHidden_;
    Q_EMIT passwordChanged();
}

void MemoEditState::flipNewPasswordHidden()
{
    newPasswordHidden_ = !newPasswordHidden_;
    Q_EMIT passwordChanged();
}

void MemoEditState::confirmEditPassword()
{
    committed_ = passwordBuffer_;
    editingPassword_ = false;
    passwordHidden_ = true;
    Q_EMIT passwordChanged();
}

void MemoEditState::cancelEditPassword()
{
    passwordBuffer_ = committed_;
    editingPassword_ = false;
    passwordHidden_ = true;
    Q_EMIT passwordChanged();
}

void MemoEditState::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

QCoro::Task<bool> MemoEditState::authIfAvailable()
{
    if (!owner_)
        co_return true;
    OwnerAuthenticator* owner = owner_;
    if (!co_await owner->isAvailable())
        co_return true;
    co_return co_await owner->authenticate(qtTrId("memo.authReason"));
}

QCoro::Task<> MemoEditState::copySecret(QString text)
{
    auto self = guard(this);
    co_await ClipboardGuard::copySensitive(text);
    if (self)
        snack(copiedText());
}

QCoro::Task<> MemoEditState::toggleRevealFlow()
{
    if (!passwordHidden_) {
        passwordHidden_ = true;
        Q_EMIT passwordChanged();
        co_return;
    }
    auto self = guard(this);
    const bool passed = co_await authIfAvailable();
    if (!passed || !self)
        co_return;
    passwordHidden_ = false;
    Q_EMIT passwordChanged();
}

QCoro::Task<> MemoEditState::copyPasswordFlow()
{
    auto self = guard(this);
    const bool passed = co_await authIfAvailable();
    if (!passed || !self)
        co_return;
    co_await copySecret(committed_);
}

QCoro::Task<> MemoEditState::copyShownFlow(QString text)
{
    co_await copySecret(std::move(text));
}

QCoro::Task<> MemoEditState::startEditFlow()
{
    auto self = guard(this);
    const bool passed = co_await authIfAvailable();
    if (!passed || !self)
        co_return;
    passwordBuffer_ = committed_;
    editingPassword_ = true;
    newPasswordHidden_ = false;
    Q_EMIT passwordChanged();
}

QCoro::Task<bool> MemoEditState::promptDefineRule()
{
    if (!dialogs_)
        co_return false;
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    ConfirmRequest request;
    request.title = qtTrId("memo.defineRuleTitle");
    request.message = qtTrId("pwrule.info");
    request.confirmText = qtTrId("memo.createRule");
    const bool create = co_await dialogs->confirm(request);
    if (!create || !self || !self->navigation_)
        co_return false;
    NavigationService* navigation = self->navigation_;
    (void)co_await navigation->pushPage(ruleScreenUrl);
    co_return true;
}

QCoro::Task<> MemoEditState::suggestFlow()
{
    if (!vault_)
        co_return;
    auto self = guard(this);
    const std::optional<PasswordRule> rule = vault_->vault().passwordRule;
    if (!rule || !rule->isDefined()) {
        co_await promptDefineRule();
        co_return;
    }
    std::optional<QString> base;
    if (!rule->storeBase) {
        if (!dialogs_)
            co_return;
        DialogHost* dialogs = dialogs_;
        TextRequest request;
        request.title = qtTrId("memo.baseWordTitle");
        request.placeholder = qtTrId("pwrule.baseHint");
        request.confirmText = qtTrId("memo.suggest");
        const std::optional<QString> typed = co_await dialogs->askText(request);
        if (!self || !typed || typed->trimmed().isEmpty())
            co_return;
        base = typed->trimmed();
    }
    const QString siteText = siteOpen_ ? site_.trimmed() : QString();
    const SuggestContext context = SuggestContext::fromEntry(title_.trimmed(), siteText, ruleYear_, ruleMonth_);
    std::optional<SuggestResult> result;
    try {
        result = PasswordSuggester::generate(*rule, context, base);
    } catch (const std::exception&) {
        result.reset();
    }
    if (!result) {
        co_await promptDefineRule();
        co_return;
    }
    if (!navigation_)
        co_return;
    NavigationService* navigation = navigation_;
    const QString line = qtTrId("memo.suggestLine")
                             .arg(context.siteToken)
                             .arg(context.year)
                             .arg(context.month, 2, 10, QLatin1Char('0'));
    QVariantMap properties;
    properties.insert(QStringLiteral("suggestion"), result->text);
    properties.insert(QStringLiteral("contextLine"), line);
    properties.insert(QStringLiteral("adjusted"), result->adjusted);
    const QVariant choice = co_await navigation->showPopup(suggestSheetUrl, properties);
    if (!self)
        co_return;
    if (choice.toString() == QLatin1String("copy")) {
        co_await self->copySecret(result->text);
    } else if (choice.toString() == QLatin1String("apply")) {
        self->passwordBuffer_ = result->text;
        self->ruleYear_ = context.year;
        self->ruleMonth_ = context.month;
        if (self->isNew()) {
            self->committed_ = result->text;
        } else {
            self->editingPassword_ = true;
            self->newPasswordHidden_ = false;
        }
        Q_EMIT self->passwordChanged();
    }
}

QCoro::Task<> MemoEditState::openSiteFlow()
{
    const std::optional<QUrl> url = normalizeSiteUrl(site_);
    if (!url || !openInBrowser(*url))
        snack(qtTrId("memo.siteFailed"));
    co_return;
}

QCoro::Task<> MemoEditState::pickDateFlow()
{
    if (!dialogs_)
        co_return;
    auto self = guard(this);
    const QDate today = QDate::currentDate();
    const QDate first = kind_ == Kind::Expiry && !repeatYearly_ ? today : QDate(1900, 1, 1);
    QDate initial = hasEventDate() ? formDate() : today;
    if (initial < first)
        initial = first;
    DialogHost* dialogs = dialogs_;
    DateRequest request;
    request.first = first;
    request.initial = initial;
    request.last = QDate(2200, 1, 1);
    const std::optional<QDate> picked = co_await dialogs->pickDate(request);
    if (!self || !picked || !picked->isValid())
        co_return;
    eventMonth_ = picked->month();
    eventDay_ = picked->day();
    eventYear_ = picked->year();
    touchEvent();
}

std::optional<EventDate> MemoEditState::formEventDate(const std::optional<EventDate>& stored) const
{
    if (!eventOpen_)
        return std::nullopt;
    // Nothing of the event was touched: the date goes back exactly as the record holds it.
    if (!eventTouched_ && entry_ && entry_->eventDate)
        return stored;
    if (!hasEventDate())
        return std::nullopt;
    const EventKind kind = toEventKind(kind_);
    const bool expiry = kind == EventKind::expiry;
    const CalendarType calendar
        = (expiry && !repeatYearly_) || !lunar_ ? CalendarType::solar : CalendarType::lunar;
    return EventDate::stored(*eventMonth_, *eventDay_, eventYear_,
                             {.kind = kind,
                              .calendar = calendar,
                              .repeatYearly = expiry && repeatYearly_,
                              .preAlarms = expiry ? preAlarms_ : QList<PreAlarm>()});
}

QCoro::Task<> MemoEditState::saveFlow()
{
    if (busy_ || !vault_)
        co_return;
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
        added = co_await draft_.storePicked(QStringLiteral("the vault is locked"));
    } catch (const std::exception& failure) {
        if (self) {
            snack(qtTrId("memo.saveFailed").arg(FailureMessages::describe(failure)));
            self->setBusy(false);
        }
        co_return;
    }
    if (!self) {
        co_await AttachmentDraft::deleteStored(vault, attachmentIdsOf(added));
        co_return;
    }

    const QString title = title_.trimmed();
    const QString note = content_.trimmed();
    const QString userIdText = userId_.trimmed();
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
        const auto kept = [](const auto& form, const auto& atOpen, const auto& now) { return form == atOpen ? now : form; };
        const std::optional<EventDate> date = formEventDate(current->eventDate);
        const std::optional<QString> chosenCategory = kept(category, opened.categoryId, current->categoryId);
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

QCoro::Task<> MemoEditState::deleteFlow()
{
    if (busy_ || !vault_ || !dialogs_ || isNew())
        co_return;
    setBusy(true);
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
    if (!self)
        co_return;
    if (!sure) {
        self->setBusy(false);
        co_return;
    }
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
    properties.insert(QStringLiteral("editor"), QVariant::fromValue(this));
    (void)co_await navigation->showPopup(historySheetUrl, properties);
}

QCoro::Task<> MemoEditState::viewOldPasswordFlow(int historyIndex)
{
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
    properties.insert(QStringLiteral("editor"), QVariant::fromValue(self.get()));
    (void)co_await navigation->showPopup(oldPasswordDialogUrl, properties);
}

QCoro::Task<> MemoEditState::copyOldPasswordFlow(int historyIndex)
{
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
