/*
 * Presents a shared snapshot of schedule items as list rows with texts for QML. setItems,
 * setFilter and setDay recompute which items pass ScheduleRules and keep their snapshot order;
 * applyRows matches the rows by item id. setToday and setLanguage leave the rows as they are and
 * only re-announce the subtitle and D-day roles.
 */
#include "features/schedule/schedule_item_model.h"

#include "l10n/l10n_helpers.h"
#include "l10n/localized_dates.h"

#include <QCoreApplication>

namespace quorin {

namespace {

// The final return covers a kind outside the three cases.
QString kindIcon(EventKind kind)
{
    switch (kind) {
    case EventKind::birthday:
        return QStringLiteral("cake");
    case EventKind::anniversary:
        return QStringLiteral("heart");
    case EventKind::expiry:
        return QStringLiteral("alarm");
    }
    return QStringLiteral("event");
}

} // namespace

ScheduleItemModel::ScheduleItemModel(QObject* parent) : RecordListModel(parent) {}

// The year is shown only for a one-time due date, since every other item repeats yearly. For
// example, a lunar yearly anniversary reads as its month and day, the kind label and the lunar
// mark, joined with " · ".
QString ScheduleItemModel::subtitle(const ScheduleItem& item, const QString& language)
{
    const bool withYear = item.kind == EventKind::expiry && !item.repeatYearly;
    QStringList parts{LocalizedDates::format(item.date, withYear ? QStringLiteral("yMMMd") : QStringLiteral("MMMd"),
                                             language),
                      L10nHelpers::eventKindLabel(item.kind)};
    if (item.isLunar) {
        //% "lunar"
        parts.append(qtTrId("schedule.lunarMark"));
    }
    return parts.join(QStringLiteral(" · "));
}

QVariant ScheduleItemModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or an out-of-range row gives an empty QVariant; roles this model does not
    // own go to the base model.
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return {};
    const ScheduleItem& item = rows_.at(index.row());
    switch (role) {
    case TitleRole:
        return item.title;
    case SubtitleRole:
        return subtitle(item, language_);
    case DdayRole:
        // Counts days against today_, which setToday sets, not against the clock, so every row
        // agrees on what today is.
        return ScheduleRules::ddayText(item.date.date(), today_);
    case KindIconRole:
        return kindIcon(item.kind);
    case DateRole:
        return item.date.date();
    default:
        return RecordListModel::data(index, role);
    }
}

QHash<int, QByteArray> ScheduleItemModel::roleNames() const
{
    QHash<int, QByteArray> names = RecordListModel::roleNames();
    names.insert(TitleRole, "title");
    names.insert(SubtitleRole, "subtitle");
    names.insert(DdayRole, "dday");
    names.insert(KindIconRole, "kindIcon");
    names.insert(DateRole, "date");
    return names;
}

void ScheduleItemModel::setItems(Items items)
{
    items_ = std::move(items);
    rebuild();
}

void ScheduleItemModel::setFilter(ScheduleFilter filter)
{
    if (filter_ == filter)
        return;
    filter_ = filter;
    rebuild();
}

void ScheduleItemModel::setDay(std::optional<QDate> day)
{
    if (day_ == day)
        return;
    day_ = day;
    rebuild();
}

void ScheduleItemModel::setToday(const QDate& today)
{
    if (today_ == today)
        return;
    today_ = today;
    refreshTexts();
}

void ScheduleItemModel::setLanguage(const QString& language)
{
    if (language_ == language)
        return;
    language_ = language;
    refreshTexts();
}

void ScheduleItemModel::refreshTexts()
{
    // On an empty model the call is skipped, since index(rows_.size() - 1) would name no row.
    if (rows_.size() > 0)
        Q_EMIT dataChanged(index(0), index(rows_.size() - 1), {SubtitleRole, DdayRole});
}

// Collects the positions of the items that pass the filter and, when a day is set, fall on it. A
// null snapshot gives an empty order and so no rows.
void ScheduleItemModel::rebuild()
{
    std::vector<qsizetype> order;
    if (items_) {
        order.reserve(static_cast<std::size_t>(items_->size()));
        for (qsizetype i = 0; i < items_->size(); ++i) {
            const ScheduleItem& item = (*items_)[i];
            if (ScheduleRules::passes(item, filter_) && (!day_ || ScheduleRules::fallsOn(item, *day_)))
                order.push_back(i);
        }
    }
    applyRows(rows_, items_, order, [](const ScheduleItem& item) { return item.id; });
}

} // namespace quorin
