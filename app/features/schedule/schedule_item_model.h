#pragma once

// The rows of the schedule's list and of one day: the controller's schedule items that pass the
// kind filter (and fall on the day, for a day's list), in date order, with their texts.

#include "features/schedule/schedule_rules.h"
#include "widgets/record_list_model.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace quorin {

class ScheduleItemModel : public RecordListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the schedule screen")

public:
    enum Roles {
        TitleRole = FirstOwnRole, ///< QString "title"
        SubtitleRole,             ///< QString "subtitle": date · kind (· lunar)
        DdayRole,                 ///< QString "dday": "D-DAY", "D-3", "Past"
        KindIconRole,             ///< QString "kindIcon": the QuorinIcon name of the kind
        DateRole,                 ///< QDate "date": the item's day
    };
    Q_ENUM(Roles)

    using Items = std::shared_ptr<const QList<ScheduleItem>>;

    explicit ScheduleItemModel(QObject* parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// Each change below rebuilds the rows at once.
    void setItems(Items items);
    void setFilter(ScheduleFilter filter);
    /// Only the items of that day; none: every item.
    void setDay(std::optional<QDate> day);
    /// Today, for the D-day texts, and the language of the dates.
    void setToday(const QDate& today);
    void setLanguage(const QString& language);

    [[nodiscard]] const ScheduleItem& itemAt(int row) const { return rows_.at(row); }
    /// The subtitle of an item in a language.
    [[nodiscard]] static QString subtitle(const ScheduleItem& item, const QString& language);

protected:
    void rebuild() override;

private:
    void refreshTexts();

    RecordRows<ScheduleItem> rows_;
    Items items_;
    ScheduleFilter filter_ = ScheduleFilter::all;
    std::optional<QDate> day_;
    QDate today_ = QDate::currentDate();
    QString language_ = QStringLiteral("en");
};

} // namespace quorin
