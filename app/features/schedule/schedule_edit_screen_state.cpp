/*
 * Holds the schedule editor's form for one memo and turns it into a saved event date. readServices
 * takes the vault, dialogs, navigation, page opener and an optional clock, then load copies the
 * memo's title, note and date fields into the form. The setters keep the form consistent and emit
 * fieldsChanged or formChanged. Each button starts a coroutine flow that checks saving_ and
 * closing_ before it begins and checks a guard on this after every await. A flow that succeeds
 * ends in close(true), which emits closeRequested at most once.
 */
#include "features/schedule/schedule_edit_screen_state.h"

#include "features/schedule/page_opener.h"
#include "features/schedule/schedule_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/failure_messages.h"
#include "l10n/localized_dates.h"
#include "state/vault_controller.h"
#include "widgets/dialog_host.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QCoreApplication>

#include <exception>

namespace quorin {

const QUrl ScheduleEditScreenState::memoEditorUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml"));
// The picker offers days from earliestDate to latestDate; pickDateFlow also refuses a returned day
// after latestDate.
const QDate ScheduleEditScreenState::earliestDate{1900, 1, 1};
const QDate ScheduleEditScreenState::latestDate{2200, 1, 1};

namespace {

// Maps the form's kind to the stored kind. The trailing return runs only for a value outside the
// three cases and falls back to anniversary, which is also the form's default.
EventKind eventKind(ScheduleEditScreenState::Kind kind)
{
    switch (kind) {
    case ScheduleEditScreenState::Kind::Birthday:
        return EventKind::birthday;
    case ScheduleEditScreenState::Kind::Anniversary:
        return EventKind::anniversary;
    case ScheduleEditScreenState::Kind::Expiry:
        return EventKind::expiry;
    }
    return EventKind::anniversary;
}

// The reverse mapping, used by load, with the same anniversary fallback for an unknown stored
// kind.
ScheduleEditScreenState::Kind formKind(EventKind kind)
{
    switch (kind) {
    case EventKind::birthday:
        return ScheduleEditScreenState::Kind::Birthday;
    case EventKind::anniversary:
        return ScheduleEditScreenState::Kind::Anniversary;
    case EventKind::expiry:
        return ScheduleEditScreenState::Kind::Expiry;
    }
    return ScheduleEditScreenState::Kind::Anniversary;
}

// The fallback for a value outside the three choices is one day.
PreAlarm preAlarm(ScheduleEditScreenState::PreAlarmChoice alarm)
{
    switch (alarm) {
    case ScheduleEditScreenState::PreAlarmChoice::OneMonth:
        return PreAlarm::oneMonth;
    case ScheduleEditScreenState::PreAlarmChoice::OneWeek:
        return PreAlarm::oneWeek;
    case ScheduleEditScreenState::PreAlarmChoice::OneDay:
        return PreAlarm::oneDay;
    }
    return PreAlarm::oneDay;
}

void snack(const QString& text)
{
    SnackBarService::instance()->show(text);
}


} // namespace

// clock_ points at the process clock from the start, so today() works before readServices; a
// registered clock replaces it there.
ScheduleEditScreenState::ScheduleEditScreenState(QObject* parent)
    : ScreenState(parent), clock_(&ScheduleClock::system())
{
}

ScheduleEditScreenState::~ScheduleEditScreenState() = default;

// Any service may be missing: its pointer stays null, and each flow that needs it returns at once.
// load runs last, so an entryId set before the services arrived is read here.
void ScheduleEditScreenState::readServices(const ScreenServices& services)
{
    vault_ = services.get<VaultController>();
    dialogs_ = services.get<DialogHost>();
    navigation_ = services.get<NavigationService>();
    pages_ = services.get<PageOpener>();
    if (const auto* clock = services.get<const ScheduleClock>())
        clock_ = clock;
    load();
}

QDate ScheduleEditScreenState::today() const
{
    return clock_->now().date();
}

// Loads only once the vault is known; before that the id is just stored, and readServices loads it
// later.
void ScheduleEditScreenState::setEntryId(const QString& id)
{
    if (entryId_ == id)
        return;
    entryId_ = id;
    if (vault_)
        load();
    Q_EMIT entryChanged();
}

// entry_ is reset first, so a failed lookup leaves editing() false. A memo without an event date
// keeps the form's current kind, calendar, pre-alarms and date.
void ScheduleEditScreenState::load()
{
    entry_.reset();
    if (!vault_ || entryId_.isEmpty())
        return;
    entry_ = vault_->passwordById(entryId_);
    if (!entry_)
        return;
    title_ = entry_->title;
    notes_ = entry_->note;
    if (const auto& date = entry_->eventDate) {
        kind_ = formKind(date->kind);
        calendar_ = date->calendar == CalendarType::lunar ? Calendar::Lunar : Calendar::Solar;
        repeatYearly_ = date->repeatYearly;
        preAlarms_ = date->preAlarms;
        // A lunar date's month and day are kept as they are, shown as if they were solar.
        year_ = date->year.value_or(today().year());
        month_ = date->month;
        day_ = date->day;
    }
    Q_EMIT entryChanged();
    Q_EMIT fieldsChanged();
    Q_EMIT formChanged();
}

// False while no memo is loaded; any one of the five fields being set makes it true.
bool ScheduleEditScreenState::hasExtras() const
{
    return entry_
        && (!entry_->password.isEmpty() || !entry_->attachments.isEmpty() || !entry_->url.isEmpty()
            || !entry_->userId.isEmpty() || entry_->categoryId.has_value());
}

void ScheduleEditScreenState::setTitle(const QString& text)
{
    if (title_ == text)
        return;
    title_ = text;
    Q_EMIT fieldsChanged();
}

void ScheduleEditScreenState::setNotes(const QString& text)
{
    if (notes_ == text)
        return;
    notes_ = text;
    Q_EMIT fieldsChanged();
}

void ScheduleEditScreenState::setKind(Kind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    clearDateIfPastForOneTime();
    Q_EMIT formChanged();
}

void ScheduleEditScreenState::setCalendar(Calendar calendar)
{
    if (calendar_ == calendar)
        return;
    calendar_ = calendar;
    Q_EMIT formChanged();
}

void ScheduleEditScreenState::setRepeatYearly(bool repeat)
{
    if (repeatYearly_ == repeat)
        return;
    repeatYearly_ = repeat;
    clearDateIfPastForOneTime();
    Q_EMIT formChanged();
}

// Compares the rolled-over day from pickedDay with today. A past day zeroes all three numbers, so
// hasDate turns false and saving then asks for a date.
void ScheduleEditScreenState::clearDateIfPastForOneTime()
{
    // A one-time due date cannot lie in the past; birthdays and anniversaries keep any date.
    if (kind_ != Kind::Expiry || repeatYearly_ || !hasDate())
        return;
    if (*pickedDay() < today())
        month_ = day_ = year_ = 0;
}

// Each value is cast to its integer, in the order the alarms were ticked.
QVariantList ScheduleEditScreenState::preAlarmList() const
{
    QVariantList list;
    for (const PreAlarm alarm : preAlarms_)
        list.append(static_cast<int>(alarm));
    return list;
}

// Returns early when the alarm is already in the requested state, so the list never holds
// duplicates and formChanged is emitted only on a real change.
void ScheduleEditScreenState::setPreAlarm(PreAlarmChoice alarm, bool ticked)
{
    const PreAlarm value = preAlarm(alarm);
    if (ticked == preAlarms_.contains(value))
        return;
    if (ticked)
        preAlarms_.append(value);
    else
        preAlarms_.removeAll(value);
    Q_EMIT formChanged();
}

bool ScheduleEditScreenState::hasPreAlarm(PreAlarmChoice alarm) const
{
    return preAlarms_.contains(preAlarm(alarm));
}

// Builds the first of the month and adds day - 1, so a day past the month's end rolls over: year
// 2023, month 2, day 30 gives the first of February plus 29 days, which is March 2.
std::optional<QDate> ScheduleEditScreenState::pickedDay() const
{
    if (!hasDate())
        return std::nullopt;
    return QDate(year_, month_, 1).addDays(day_ - 1);
}

QString ScheduleEditScreenState::dateText() const
{
    if (!hasDate())
        return {};
    // The numbers as stored: a lunar 2/30 reads 2/30, not the early March it would roll over to.
    return LocalizedDates::formatNumbers(year_, month_, day_, AppLocalizations::instance()->language());
}

// Only a one-time due date is bounded by today; a yearly due date, a birthday and an anniversary
// may take any day back to earliestDate.
QDate ScheduleEditScreenState::firstSelectableDay() const
{
    return kind_ == Kind::Expiry && !repeatYearly_ ? today() : earliestDate;
}

// The stored repeatYearly is true only for a yearly due date, so birthdays and anniversaries are
// saved with false. Pre-alarms are kept only for due dates; other kinds save an empty list.
// Callers must check hasDate first, as saveFlow does.
EventDate ScheduleEditScreenState::buildEventDate() const
{
    const bool expiry = kind_ == Kind::Expiry;
    // A one-time due date is a solar date, whatever the hidden calendar switch holds.
    const bool lunar = calendar_ == Calendar::Lunar && !(expiry && !repeatYearly_);
    return EventDate(month_, day_, year_,
                     {.kind = eventKind(kind_),
                      .calendar = lunar ? CalendarType::lunar : CalendarType::solar,
                      .repeatYearly = expiry && repeatYearly_,
                      .preAlarms = expiry ? preAlarms_ : QList<PreAlarm>()});
}

// Emits savingChanged only on a real change.
void ScheduleEditScreenState::setSaving(bool saving)
{
    if (saving_ == saving)
        return;
    saving_ = saving;
    Q_EMIT savingChanged();
}

// closing_ is never reset, so a second close is ignored, and every flow that checks closing_
// refuses to start once the page is closing.
void ScheduleEditScreenState::close(const QVariant& result)
{
    if (closing_)
        return;
    closing_ = true;
    Q_EMIT closeRequested(result);
}

// Each button hands its flow's task to start and returns at once; the flows are also public so
// that they can be awaited directly.
void ScheduleEditScreenState::pickDate() { start(pickDateFlow()); }
void ScheduleEditScreenState::save() { start(saveFlow()); }
void ScheduleEditScreenState::openFullEditor() { start(fullEditorFlow()); }
void ScheduleEditScreenState::detach() { start(detachFlow()); }
void ScheduleEditScreenState::remove() { start(deleteFlow()); }

// Nothing happens without a dialog host. The initial day is clamped to the first selectable day,
// so a one-time due date whose stored day is already past opens the picker on today.
QCoro::Task<> ScheduleEditScreenState::pickDateFlow()
{
    if (!dialogs_)
        co_return;
    auto self = guard(this);
    const QDate first = firstSelectableDay();
    QDate initial = pickedDay().value_or(today());
    if (initial < first)
        initial = first;
    DateRequest request{.first = first, .initial = initial, .last = latestDate, .title = {}};
    std::optional<QDate> picked;
    try {
        // A failure from the dialog is shown as a snack, and only while this object still exists;
        // the form is left unchanged.
        picked = co_await dialogs_->pickDate(std::move(request));
    } catch (const std::exception& failure) {
        if (self)
            snack(FailureMessages::describe(failure));
        co_return;
    }
    // A day outside the offered range (a one-time due date in the past) is not taken.
    if (!self || !picked || !picked->isValid() || *picked < first || *picked > latestDate)
        co_return;
    self->year_ = picked->year();
    self->month_ = picked->month();
    self->day_ = picked->day();
    Q_EMIT self->formChanged();
}

// The checks on the title, the notes and the date run before setSaving, so a rejected form never
// switches saving on.
QCoro::Task<> ScheduleEditScreenState::saveFlow()
{
    // A second press while the first save runs does nothing.
    if (!vault_ || saving_ || closing_)
        co_return;
    const QString title = title_.trimmed();
    const QString notes = notes_.trimmed();
    if (title.isEmpty() || notes.isEmpty()) {
        //% "Title and content are required"
        snack(qtTrId("schedule.required"));
        co_return;
    }
    if (!hasDate()) {
        //% "Select date"
        snack(qtTrId("schedule.selectDate"));
        co_return;
    }
    auto self = guard(this);
    setSaving(true);
    try {
        const EventDate date = buildEventDate();
        // An existing memo keeps its other fields and changes only its title, note and event date;
        // a new memo is built with an empty third field. The trimmed texts are the ones saved.
        PasswordEntry saved = entry_ ? entry_->copyWith(PasswordEntryChanges{.title = title, .note = notes, .eventDate = date})
                                     : PasswordEntry(title, notes, QString(), PasswordEntryOptions{.eventDate = date});
        co_await vault_->upsertPassword(std::move(saved));
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        // Saving is switched off after a failure, so the user can correct the form and press save
        // again.
        self->setSaving(false);
        //% "Change failed: %1"
        snack(qtTrId("schedule.changeFailed").arg(FailureMessages::describe(failure)));
        co_return;
    }
    // Saving stays on until the page has gone.
    if (self)
        self->close(true);
}

// Only the memo's id is passed on, so unsaved edits on this page do not reach the full editor. The
// page opener is preferred over the navigation service; with neither, the page closes at once.
QCoro::Task<> ScheduleEditScreenState::fullEditorFlow()
{
    if (!entry_ || saving_ || closing_)
        co_return;
    auto self = guard(this);
    QVariantMap properties;
    properties.insert(QStringLiteral("memoId"), entry_->id);
    if (pages_)
        (void)co_await pages_->pushPage(memoEditorUrl, properties);
    else if (navigation_)
        (void)co_await navigation_->pushPage(memoEditorUrl, properties);
    // Whether or not the memo editor saved, this page has nothing left to show.
    if (self)
        self->close(true);
}

// Needs a loaded memo, a vault and dialogs. A declined confirmation, or a failure of the dialog
// itself, leaves everything as it was.
QCoro::Task<> ScheduleEditScreenState::detachFlow()
{
    if (!entry_ || !vault_ || !dialogs_ || saving_ || closing_)
        co_return;
    auto self = guard(this);
    // The request is a local: GCC 12 mishandles braced temporaries inside a co_await expression.
    ConfirmRequest request{
        //% "Remove schedule"
        .title = qtTrId("schedule.remove"),
        //% "Drops the date and moves this back to Notes. Its content and attachments are kept."
        .message = qtTrId("schedule.remove.message"),
        //% "Continue"
        .confirmText = qtTrId("schedule.continue"),
        .cancelText = {},
        .destructive = false,
    };
    bool confirmed = false;
    try {
        confirmed = co_await dialogs_->confirm(std::move(request));
    } catch (const std::exception& failure) {
        if (self)
            snack(FailureMessages::describe(failure));
        co_return;
    }
    if (!self || !confirmed)
        co_return;
    self->setSaving(true);
    try {
        // The memo as it was opened: edits made on this page are dropped with the date.
        PasswordEntry detached = self->entry_->copyWith(PasswordEntryChanges{.clearEventDate = true});
        co_await self->vault_->upsertPassword(std::move(detached));
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        self->setSaving(false);
        snack(qtTrId("schedule.changeFailed").arg(FailureMessages::describe(failure)));
        co_return;
    }
    // The success snack is shown only while the page still exists, just before it closes.
    if (!self)
        co_return;
    //% "Schedule removed"
    snack(qtTrId("schedule.removed"));
    self->close(true);
}

// Follows the same shape as detachFlow but with a destructive confirmation. The question quotes
// the memo's stored title, not any title typed on this page.
QCoro::Task<> ScheduleEditScreenState::deleteFlow()
{
    if (!entry_ || !vault_ || !dialogs_ || saving_ || closing_)
        co_return;
    auto self = guard(this);
    ConfirmRequest request{
        //% "Delete?"
        .title = qtTrId("schedule.delete.title"),
        //% "Delete \"%1\"?"
        .message = qtTrId("schedule.delete.message").arg(entry_->title),
        //% "Delete"
        .confirmText = qtTrId("schedule.delete"),
        .cancelText = {},
        .destructive = true,
    };
    bool confirmed = false;
    try {
        confirmed = co_await dialogs_->confirm(std::move(request));
    } catch (const std::exception& failure) {
        if (self)
            snack(FailureMessages::describe(failure));
        co_return;
    }
    if (!self || !confirmed)
        co_return;
    self->setSaving(true);
    try {
        // Deletes by the loaded memo's id; saving stays on after success because the page then
        // closes.
        co_await self->vault_->deletePassword(self->entry_->id);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        self->setSaving(false);
        //% "Delete failed: %1"
        snack(qtTrId("schedule.deleteFailed").arg(FailureMessages::describe(failure)));
        co_return;
    }
    if (self)
        self->close(true);
}

} // namespace quorin
