#pragma once

// The day cells of the schedule calendar: six weeks around the focused month, or the one week of
// the focused day, Sunday first, within 2000-01-01 .. 2100-01-01. Each cell carries its flags, the
// number of events on it and, when asked for, its lunar label; the labels are worked out when a
// page is built (and kept per day and language), never while QML reads the cells.

#include "features/schedule/lunar_label_cache.h"

#include <QAbstractListModel>
#include <QDate>
#include <QHash>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quorin {

class ScheduleCalendarModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the schedule screen")

    /// Six weeks of the focused month, or the week of the focused day.
    Q_PROPERTY(Format format READ format WRITE setFormat NOTIFY pageChanged)
    /// The day whose month (or week) is shown.
    Q_PROPERTY(QDate focusedDate READ focusedDate NOTIFY pageChanged)
    /// The selected day, marked on the calendar.
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY selectedDateChanged)
    /// The cells carry lunar labels.
    Q_PROPERTY(bool lunarLabels READ lunarLabels WRITE setLunarLabels NOTIFY pageChanged)
    /// The language of the names and of the leap prefix ("en", "ko", ...).
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY pageChanged)
    /// The shown month as the language writes it ("December 2026").
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    /// The short day names from Sunday to Saturday in the language.
    Q_PROPERTY(QStringList dayNames READ dayNames NOTIFY pageChanged)
    /// Whether a page before / after the shown one lies within the range.
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY pageChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY pageChanged)

public:
    enum class Format {
        Month, ///< six weeks, the focused month's days in front
        Week,  ///< the seven days of the focused day's week
    };
    Q_ENUM(Format)

    enum Roles {
        DateRole = Qt::UserRole + 1, ///< QDate "date": the cell's day
        DayRole,                     ///< int "day": the day of the month
        InMonthRole,                 ///< bool "inMonth": belongs to the shown month (always in a week)
        InRangeRole,                 ///< bool "inRange": lies within the calendar's range
        TodayRole,                   ///< bool "today"
        SelectedRole,                ///< bool "selected"
        EventCountRole,              ///< int "eventCount": items on that day
        LunarLabelRole,              ///< QString "lunarLabel": "" unless lunarLabels
        IsoRole,                     ///< QString "iso": the day as "yyyy-MM-dd" (QML keeps days as text)
    };
    Q_ENUM(Roles)

    static const QDate firstDay;
    static const QDate lastDay;

    explicit ScheduleCalendarModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] Format format() const { return format_; }
    void setFormat(Format format);
    [[nodiscard]] QDate focusedDate() const { return focused_; }
    [[nodiscard]] QDate selectedDate() const { return selected_; }
    [[nodiscard]] bool lunarLabels() const { return lunarLabels_; }
    void setLunarLabels(bool on);
    [[nodiscard]] QString language() const { return language_; }
    void setLanguage(const QString& language);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QStringList dayNames() const;
    [[nodiscard]] bool canGoBack() const;
    [[nodiscard]] bool canGoForward() const;

    /// Today's date, for the today mark (the screen sets it from its clock).
    void setToday(const QDate& today);
    /// The number of items per day (keyed by Julian day).
    void setEventCounts(QHash<qint64, int> counts);
    /// Shows the page holding day (moved into the range); the selection stays.
    void setFocusedDate(const QDate& day);
    /// A tap or a key: day becomes the selected and the focused day. A day outside the range is refused.
    Q_INVOKABLE bool selectDate(const QDate& day);
    /// A tap on the cell in row.
    Q_INVOKABLE bool selectCell(int row);
    /// The arrow keys: the selection moves by days (stopping at the range's ends), the page follows.
    Q_INVOKABLE void moveSelection(int days);
    /// The header's arrows and a swipe: the month (or week) before or after, within the range.
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();

    /// The first cell's day.
    [[nodiscard]] QDate pageStart() const;
    /// The lunar labels held.
    [[nodiscard]] const LunarLabelCache& lunarCache() const { return lunar_; }

Q_SIGNALS:
    void pageChanged();
    void selectedDateChanged();

private:
    struct Cell
    {
        QDate date;
        bool inMonth = true;
        bool inRange = true;
        QString lunarLabel;
    };

    [[nodiscard]] static QDate clamp(const QDate& day);
    void rebuild();
    void refreshFlags();

    Format format_ = Format::Month;
    QDate focused_;
    QDate selected_;
    QDate today_;
    bool lunarLabels_ = false;
    QString language_ = QStringLiteral("en");
    QHash<qint64, int> counts_;
    std::vector<Cell> cells_;
    LunarLabelCache lunar_;
};

} // namespace quorin
