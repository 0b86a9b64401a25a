/*
 * Lays out 42 day cells (month) or 7 (week) starting at pageStart(), and serves them to QML
 * through data(). rebuild() resets the whole model whenever the page, format, language or lunar
 * setting changes, and it fills the lunar labels from the cache at that time. Today, selection and
 * event counts are not stored in the cells. They are compared at read time, so refreshFlags() only
 * signals dataChanged for those roles. focused_ decides the page and selected_ the mark.
 * selectDate sets both; setFocusedDate moves only the page.
 */
#include "features/schedule/schedule_calendar_model.h"

#include "l10n/localized_dates.h"

#include <QLocale>

#include <algorithm>

namespace quorin {

const QDate ScheduleCalendarModel::firstDay{2000, 1, 1};
const QDate ScheduleCalendarModel::lastDay{2100, 1, 1};

namespace {

/// The Sunday on or before day.
QDate sundayOf(const QDate& day)
{
    // dayOfWeek is 1 (Monday) to 7 (Sunday). % 7 turns Sunday into 0, so a Wednesday (3) steps
    // back three days.
    return day.addDays(-(day.dayOfWeek() % 7));
}

// Six Sunday-first weeks are enough for any month, since a month spans at most six rows.
constexpr int monthCells = 42;
constexpr int weekCells = 7;

} // namespace

ScheduleCalendarModel::ScheduleCalendarModel(QObject* parent)
    : QAbstractListModel(parent), focused_(clamp(QDate::currentDate())), selected_(focused_),
      today_(QDate::currentDate())
{
    rebuild();
}

int ScheduleCalendarModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

QVariant ScheduleCalendarModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Cell& cell = cells_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case DateRole:
        return cell.date;
    case DayRole:
        return cell.date.day();
    case InMonthRole:
        return cell.inMonth;
    case InRangeRole:
        return cell.inRange;
    case TodayRole:
        // Computed per read, which is why setToday and setEventCounts need no rebuild.
        return cell.date == today_;
    case SelectedRole:
        return cell.date == selected_;
    case EventCountRole:
        // Days missing from the counts read as 0.
        return counts_.value(cell.date.toJulianDay());
    case LunarLabelRole:
        return cell.lunarLabel;
    case IsoRole:
        return cell.date.toString(Qt::ISODate);
    default:
        return {};
    }
}

QHash<int, QByteArray> ScheduleCalendarModel::roleNames() const
{
    return {
        {DateRole, "date"},         {DayRole, "day"},           {InMonthRole, "inMonth"},
        {InRangeRole, "inRange"},   {TodayRole, "today"},       {SelectedRole, "selected"},
        {EventCountRole, "eventCount"}, {LunarLabelRole, "lunarLabel"}, {IsoRole, "iso"},
    };
}

QDate ScheduleCalendarModel::clamp(const QDate& day)
{
    // An invalid day maps to firstDay; others are bounded, e.g. 1999-12-31 becomes 2000-01-01.
    if (!day.isValid())
        return firstDay;
    return std::clamp(day, firstDay, lastDay);
}

void ScheduleCalendarModel::setFormat(Format format)
{
    if (format_ == format)
        return;
    format_ = format;
    // The format decides the cell count and start, so the page is laid out again.
    rebuild();
}

void ScheduleCalendarModel::setLunarLabels(bool on)
{
    if (lunarLabels_ == on)
        return;
    lunarLabels_ = on;
    rebuild();
}

void ScheduleCalendarModel::setLanguage(const QString& language)
{
    if (language_ == language)
        return;
    language_ = language;
    rebuild();
}

QString ScheduleCalendarModel::title() const
{
    return LocalizedDates::format(focused_, QStringLiteral("yMMMM"), language_);
}

QStringList ScheduleCalendarModel::dayNames() const
{
    // The locale is built from the language code on every call.
    const QLocale locale(language_);
    QStringList names;
    names.reserve(7);
    // Qt numbers the days from Monday (1) to Sunday (7).
    for (const int day : {7, 1, 2, 3, 4, 5, 6})
        names.append(locale.standaloneDayName(day, QLocale::ShortFormat));
    return names;
}

bool ScheduleCalendarModel::canGoBack() const
{
    // The page before holds a day of the range.
    if (format_ == Format::Week)
        return sundayOf(focused_) > firstDay;
    // In month format, going back stops at January 2000, whose first day is firstDay itself.
    return QDate(focused_.year(), focused_.month(), 1) > firstDay;
}

bool ScheduleCalendarModel::canGoForward() const
{
    if (format_ == Format::Week)
        return sundayOf(focused_).addDays(7) <= lastDay;
    // December 2099 may go forward, since 2100-01-01 equals lastDay. January 2100 may not, because
    // February's first day lies past lastDay.
    return QDate(focused_.year(), focused_.month(), 1).addMonths(1) <= lastDay;
}

void ScheduleCalendarModel::setToday(const QDate& today)
{
    if (today_ == today)
        return;
    today_ = today;
    refreshFlags();
}

void ScheduleCalendarModel::setEventCounts(QHash<qint64, int> counts)
{
    if (counts_ == counts)
        return;
    counts_ = std::move(counts);
    refreshFlags();
}

void ScheduleCalendarModel::setFocusedDate(const QDate& day)
{
    const QDate next = clamp(day);
    if (next == focused_)
        return;
    const QDate before = pageStart();
    focused_ = next;
    // Inside the same week the cells are kept, and only pageChanged reports the new focused day.
    // Any other move rebuilds.
    if (pageStart() == before && format_ == Format::Week) {
        Q_EMIT pageChanged();
        return;
    }
    rebuild();
}

bool ScheduleCalendarModel::selectDate(const QDate& day)
{
    // moveSelection clamps first, so the arrow keys stop at the ends instead of being refused.
    if (!day.isValid() || day < firstDay || day > lastDay)
        return false;
    if (selected_ != day) {
        selected_ = day;
        Q_EMIT selectedDateChanged();
        // The marks are refreshed on the current cells before the page may follow the selection.
        refreshFlags();
    }
    setFocusedDate(day);
    return true;
}

bool ScheduleCalendarModel::selectCell(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    return selectDate(cells_[static_cast<std::size_t>(row)].date);
}

void ScheduleCalendarModel::moveSelection(int days)
{
    (void)selectDate(clamp(selected_.addDays(days)));
}

void ScheduleCalendarModel::previousPage()
{
    if (!canGoBack())
        return;
    // QDate::addMonths keeps the day within the target month, so from 31 March the previous page
    // is focused on the last day of February.
    setFocusedDate(format_ == Format::Month ? focused_.addMonths(-1) : focused_.addDays(-7));
}

void ScheduleCalendarModel::nextPage()
{
    if (!canGoForward())
        return;
    setFocusedDate(format_ == Format::Month ? focused_.addMonths(1) : focused_.addDays(7));
}

QDate ScheduleCalendarModel::pageStart() const
{
    if (format_ == Format::Week)
        return sundayOf(focused_);
    // If the 1st is a Wednesday, the first three cells belong to the previous month and have
    // inMonth false.
    return sundayOf(QDate(focused_.year(), focused_.month(), 1));
}

void ScheduleCalendarModel::rebuild()
{
    const QDate start = pageStart();
    const int count = format_ == Format::Month ? monthCells : weekCells;
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Cell cell;
        cell.date = start.addDays(i);
        cell.inMonth = format_ == Format::Week || cell.date.month() == focused_.month();
        // Only the page of January 2100 reaches past lastDay; its later cells are marked out of
        // range.
        cell.inRange = cell.date >= firstDay && cell.date <= lastDay;
        if (lunarLabels_)
            cell.lunarLabel = lunar_.label(cell.date, language_);
        cells.push_back(std::move(cell));
    }
    // The new cells are built before the reset, so views never see a half-filled list.
    beginResetModel();
    cells_ = std::move(cells);
    endResetModel();
    Q_EMIT pageChanged();
}

void ScheduleCalendarModel::refreshFlags()
{
    if (cells_.empty())
        return;
    // One signal over all rows covers the three roles that are computed at read time.
    Q_EMIT dataChanged(index(0), index(rowCount() - 1), {TodayRole, SelectedRole, EventCountRole});
}

} // namespace quorin
