/*
 * Every change of range or cursor goes through clamp and then show, so the cursor stays within
 * first_..last_ and shown_ is the first day of the cursor's month. show chooses how much to
 * signal: a model reset when the month changes, or a CursorRole-only dataChanged when just the
 * cursor moves. Cells are worked out on request from gridStart plus the row, so no day is stored
 * per cell. The range setters also refresh every cell, because whether a cell is selectable
 * depends on the range.
 */
#include "widgets/date_picker_model.h"

#include "l10n/localized_dates.h"

#include <QLocale>

#include <algorithm>

namespace quorin {

DatePickerModel::DatePickerModel(QObject* parent) : QAbstractListModel(parent)
{
    // cursor_ and shown_ start invalid, so this first show counts both as moved and builds the
    // grid on today, clamped into the default range.
    show(clamp(QDate::currentDate()));
}

int DatePickerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cellCount;
}

QVariant DatePickerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= cellCount)
        return {};
    const QDate day = gridStart().addDays(index.row());
    switch (role) {
    case DateRole:
        return day;
    case DayRole:
        return day.day();
    case InMonthRole:
        // The year is compared too, because the grid reaches into neighbouring months: the
        // December 2026 grid ends on 9 January 2027.
        return day.month() == shown_.month() && day.year() == shown_.year();
    case SelectableRole:
        return isSelectable(day);
    case TodayRole:
        // Today is read on each call, so it changes only when a cell is read again.
        return day == QDate::currentDate();
    case CursorRole:
        return day == cursor_;
    case IsoRole:
        return day.toString(Qt::ISODate);
    default:
        return {};
    }
}

QHash<int, QByteArray> DatePickerModel::roleNames() const
{
    return {{DateRole, "date"},         {DayRole, "day"},     {InMonthRole, "inMonth"},
            {SelectableRole, "selectable"}, {TodayRole, "today"}, {CursorRole, "isCursor"},
            {IsoRole, "iso"}};
}

void DatePickerModel::setFirst(const QDate& first)
{
    if (!first.isValid() || first == first_)
        return;
    first_ = first;
    Q_EMIT rangeChanged();
    // The new range may leave the cursor outside it; clamp brings it back. The following
    // dataChanged refreshes SelectableRole when show did not reset the grid.
    show(clamp(cursor_));
    Q_EMIT dataChanged(index(0), index(cellCount - 1));
}

void DatePickerModel::setLast(const QDate& last)
{
    if (!last.isValid() || last == last_)
        return;
    last_ = last;
    Q_EMIT rangeChanged();
    show(clamp(cursor_));
    Q_EMIT dataChanged(index(0), index(cellCount - 1));
}

void DatePickerModel::configure(const QString& first, const QString& initial, const QString& last)
{
    const QDate firstDay = QDate::fromString(first, Qt::ISODate);
    const QDate lastDay = QDate::fromString(last, Qt::ISODate);
    // A bad text keeps the old bound. An inverted range is not refused; clamp then pins every day
    // to first_.
    if (firstDay.isValid())
        first_ = firstDay;
    if (lastDay.isValid())
        last_ = lastDay;
    Q_EMIT rangeChanged();
    const QDate initialDay = QDate::fromString(initial, Qt::ISODate);
    // The grid is rebuilt whole: the selectable days changed with the range.
    beginResetModel();
    // An invalid shown_ makes show count the month as moved, so the grid is reset and monthChanged
    // is sent even when the month stays the same.
    shown_ = QDate();
    endResetModel();
    show(clamp(initialDay.isValid() ? initialDay : QDate::currentDate()));
}

void DatePickerModel::setCursorIso(const QString& day)
{
    const QDate parsed = QDate::fromString(day, Qt::ISODate);
    // A bad text is ignored here, whereas setCursor falls back to today.
    if (parsed.isValid())
        setCursor(parsed);
}

void DatePickerModel::setCursor(const QDate& day)
{
    show(clamp(day.isValid() ? day : QDate::currentDate()));
}

bool DatePickerModel::canGoBack() const
{
    // Month starts are compared, so with first on 20 March and April shown, 1 April > 1 March and
    // going back is allowed.
    return shown_ > QDate(first_.year(), first_.month(), 1);
}

bool DatePickerModel::canGoForward() const
{
    return shown_ < QDate(last_.year(), last_.month(), 1);
}

void DatePickerModel::setLanguage(const QString& language)
{
    if (language == language_)
        return;
    language_ = language;
    Q_EMIT languageChanged();
    // The titles and both name lists depend on the language and share titlesChanged.
    Q_EMIT titlesChanged();
}

QString DatePickerModel::monthTitle() const
{
    return LocalizedDates::format(shown_, QStringLiteral("yMMMM"), language_);
}

QString DatePickerModel::cursorTitle() const
{
    return LocalizedDates::format(cursor_, QStringLiteral("MMMEd"), language_);
}

QStringList DatePickerModel::dayNames() const
{
    const QLocale locale(language_);
    QStringList names;
    // Qt numbers Monday 1 to Sunday 7; the grid starts on Sunday.
    for (const int weekday : {7, 1, 2, 3, 4, 5, 6})
        names.append(locale.dayName(weekday, QLocale::NarrowFormat));
    return names;
}

QStringList DatePickerModel::monthNames() const
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(LocalizedDates::format(QDate(2001, month, 1), QStringLiteral("LLLL"), language_));
    return names;
}

QVariantList DatePickerModel::years() const
{
    QVariantList years;
    // Both ends are included: the defaults 1900..2200 give 301 years, and an inverted range gives
    // none.
    for (int year = first_.year(); year <= last_.year(); ++year)
        years.append(year);
    return years;
}

void DatePickerModel::showYearMonth(int year, int month)
{
    // A month of 13 becomes December of the same year, not January of the next; a year QDate
    // refuses leaves everything as it was.
    const QDate first(year, std::clamp(month, 1, 12), 1);
    if (!first.isValid())
        return;
    // The cursor's day is cut to the month's length: 31 January with month 2 of 2027 gives 28
    // February, which clamp then keeps in range.
    show(clamp(QDate(year, first.month(), std::min(cursor_.day(), first.daysInMonth()))));
}

void DatePickerModel::moveDays(int days)
{
    // At last_, a move of +7 clamps back to last_; show then sees nothing moved and emits nothing.
    show(clamp(cursor_.addDays(days)));
}

void DatePickerModel::moveMonths(int months)
{
    // QDate::addMonths keeps the day, or takes the month's last day when the month is shorter.
    show(clamp(cursor_.addMonths(months)));
}

bool DatePickerModel::isSelectable(const QDate& day) const
{
    return day.isValid() && day >= first_ && day <= last_;
}

// With 1 December 2026 a Tuesday (2), the grid starts on 29 November; a month that starts on
// Sunday (7 % 7 = 0) starts on its 1st.
QDate DatePickerModel::gridStart() const
{
    // dayOfWeek: Monday 1 .. Sunday 7; the Sunday on or before the first of the month.
    return shown_.addDays(-(shown_.dayOfWeek() % 7));
}

QDate DatePickerModel::clamp(const QDate& day) const
{
    if (!day.isValid())
        return first_;
    // This check comes first because std::clamp requires first_ <= last_.
    if (last_ < first_)
        return first_;
    return std::clamp(day, first_, last_);
}

void DatePickerModel::show(const QDate& cursor)
{
    const QDate month(cursor.year(), cursor.month(), 1);
    // Both comparisons are taken before cursor_ is overwritten.
    const bool cursorMoved = cursor != cursor_;
    const bool monthMoved = month != shown_;
    cursor_ = cursor;
    if (monthMoved) {
        // A new month changes the dates of all 42 cells, so the model is reset. cursor_ is already
        // set, so the rebuilt cells show the new cursor.
        beginResetModel();
        shown_ = month;
        endResetModel();
        Q_EMIT monthChanged();
    } else if (cursorMoved) {
        // Within one month only the old and new cursor cells change, but the signal covers the
        // whole grid.
        Q_EMIT dataChanged(index(0), index(cellCount - 1), {CursorRole});
    }
    if (cursorMoved)
        Q_EMIT cursorChanged();
    if (cursorMoved || monthMoved)
        Q_EMIT titlesChanged();
}

} // namespace quorin
