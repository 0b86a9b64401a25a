// The memo editor's event section: kind, calendar, yearly repeat and pre-alarms, the date picker
// and the event date the form saves.

#include "features/notes/memo_edit_state.h"

#include "features/notes/memo_edit_helpers.h"
#include "l10n/localized_dates.h"
#include "widgets/dialog_host.h"

namespace quorin {

using memo_edit::language;
using memo_edit::toEventKind;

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
    // A lunar day the solar calendar has not (2/30) reads as stored.
    return LocalizedDates::formatNumbers(eventYear_, *eventMonth_, *eventDay_, language());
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

} // namespace quorin
