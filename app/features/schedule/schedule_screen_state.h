#pragma once

// The logic of the Schedule tab: the view and kind filter, the selected day shared by the
// calendars and the day view, the rows of the list and of the selected day, the calendar's cells,
// and the flows that open the schedule editor. It keeps no records of its own: the rows are read
// from the vault controller again whenever it notifies.

#include "features/schedule/schedule_rules.h"
#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QDate>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QTimer;

namespace quorin {

class NavigationService;
class PageOpener;
class PrefsController;
class ScheduleCalendarModel;
class ScheduleClock;
class ScheduleItemModel;
class VaultController;

class ScheduleScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The chosen view.
    Q_PROPERTY(View view READ view WRITE setView NOTIFY viewChanged)
    /// The chosen kind filter.
    Q_PROPERTY(TypeFilter filter READ filter WRITE setFilter NOTIFY filterChanged)
    /// No item passes the filter: every view shows the empty state.
    Q_PROPERTY(bool empty READ empty NOTIFY itemsChanged)
    /// The lunar-dates preference.
    Q_PROPERTY(bool lunarCalendar READ lunarCalendar NOTIFY lunarCalendarChanged)
    /// The selected day of the calendars and the day view.
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY selectedDateChanged)
    /// The selected day written out with its weekday and month name.
    Q_PROPERTY(QString selectedDayTitle READ selectedDayTitle NOTIFY selectedDateChanged)
    /// The rows of the list view.
    Q_PROPERTY(quorin::ScheduleItemModel* items READ items CONSTANT)
    /// The rows of the selected day.
    Q_PROPERTY(quorin::ScheduleItemModel* dayItems READ dayItems CONSTANT)
    /// The month and week calendar's cells.
    Q_PROPERTY(quorin::ScheduleCalendarModel* calendar READ calendar CONSTANT)

public:
    enum class View { List, Month, Week, Day };
    Q_ENUM(View)
    enum class TypeFilter { All, Anniversary, Expiry };
    Q_ENUM(TypeFilter)

    /// The schedule editor's page; its property "entryId" names the memo to edit.
    static const QUrl editorUrl;

    explicit ScheduleScreenState(QObject* parent = nullptr);
    ~ScheduleScreenState() override;

    [[nodiscard]] View view() const { return view_; }
    void setView(View view);
    [[nodiscard]] TypeFilter filter() const { return filter_; }
    void setFilter(TypeFilter filter);
    [[nodiscard]] bool empty() const;
    [[nodiscard]] bool lunarCalendar() const;
    [[nodiscard]] QDate selectedDate() const;
    [[nodiscard]] QString selectedDayTitle() const;
    [[nodiscard]] ScheduleItemModel* items() const { return items_; }
    [[nodiscard]] ScheduleItemModel* dayItems() const { return dayItems_; }
    [[nodiscard]] ScheduleCalendarModel* calendar() const { return calendar_; }

    /// The day view's arrows: the selected day moves by calendar days.
    Q_INVOKABLE void stepDay(int days);
    /// A row was tapped: opens the editor on its memo, unless the memo is gone.
    Q_INVOKABLE void openItem(const QString& id);
    /// The add button.
    Q_INVOKABLE void addSchedule();

    // The flows, awaitable for tests; the QML actions start them without waiting.
    QCoro::Task<> openItemFlow(QString id);
    QCoro::Task<> addScheduleFlow();

    /// Reads the items again now (the controller's notification does it at the next turn).
    void reload();

Q_SIGNALS:
    void viewChanged();
    void filterChanged();
    void itemsChanged();
    void lunarCalendarChanged();
    void selectedDateChanged();

protected:
    void readServices(const ScreenServices& services) override;
    void left() override;

private:
    [[nodiscard]] QDate today() const;
    [[nodiscard]] QString language() const;
    void scheduleReload();
    /// Arms the timer for the next local midnight or the next passing of an item's occurrence,
    /// whichever comes first: then today's mark, the D-day texts or an item's date change.
    void armMidnightTimer();
    void onMidnightTimer();
    /// Whether an item's occurrence passed since the rows were read.
    [[nodiscard]] bool occurrencePassed() const;
    void onSelectionMoved();
    void onLanguageChanged();
    void onPreferencesChanged();
    QCoro::Task<QVariant> pushEditor(QVariantMap properties);

    VaultController* vault_ = nullptr;
    PrefsController* prefs_ = nullptr;
    NavigationService* navigation_ = nullptr;
    PageOpener* pages_ = nullptr;
    const ScheduleClock* clock_;
    ScheduleItemModel* items_;
    ScheduleItemModel* dayItems_;
    ScheduleCalendarModel* calendar_;
    QTimer* midnightTimer_;
    QDate shownToday_;
    QDateTime shownAt_;
    std::shared_ptr<const QList<ScheduleItem>> snapshot_;
    View view_ = View::List;
    TypeFilter filter_ = TypeFilter::All;
    bool reloadPending_ = false;
    bool lunar_ = false;
    int passing_ = 0;
};

} // namespace quorin
