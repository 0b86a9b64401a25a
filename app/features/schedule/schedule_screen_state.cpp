#include "features/schedule/schedule_screen_state.h"

#include "features/schedule/page_opener.h"
#include "features/schedule/schedule_calendar_model.h"
#include "features/schedule/schedule_clock.h"
#include "features/schedule/schedule_item_model.h"
#include "l10n/app_localizations.h"
#include "l10n/localized_dates.h"
#include "state/prefs_controller.h"
#include "state/schedule_items.h"
#include "state/vault_controller.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace quorin {

const QUrl ScheduleScreenState::editorUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/schedule/ScheduleEditPage.qml"));

namespace {

ScheduleFilter ruleFilter(ScheduleScreenState::TypeFilter filter)
{
    switch (filter) {
    case ScheduleScreenState::TypeFilter::All:
        return ScheduleFilter::all;
    case ScheduleScreenState::TypeFilter::Anniversary:
        return ScheduleFilter::anniversary;
    case ScheduleScreenState::TypeFilter::Expiry:
        return ScheduleFilter::expiry;
    }
    return ScheduleFilter::all;
}

} // namespace

ScheduleScreenState::ScheduleScreenState(QObject* parent)
    : ScreenState(parent), clock_(&ScheduleClock::system()), items_(new ScheduleItemModel(this)),
      dayItems_(new ScheduleItemModel(this)), calendar_(new ScheduleCalendarModel(this)),
      midnightTimer_(new QTimer(this))
{
    midnightTimer_->setObjectName(QStringLiteral("midnightTimer"));
    midnightTimer_->setSingleShot(true);
    // A coarse timer may fire seconds late over hours; this one fires rarely.
    midnightTimer_->setTimerType(Qt::PreciseTimer);
    connect(midnightTimer_, &QTimer::timeout, this, &ScheduleScreenState::onMidnightTimer);
    connect(calendar_, &ScheduleCalendarModel::selectedDateChanged, this, &ScheduleScreenState::onSelectionMoved);
    connect(AppLocalizations::instance(), &AppLocalizations::languageChanged, this,
            &ScheduleScreenState::onLanguageChanged);
    onLanguageChanged();
}

ScheduleScreenState::~ScheduleScreenState() = default;

void ScheduleScreenState::readServices(const ScreenServices& services)
{
    vault_ = services.get<VaultController>();
    prefs_ = services.get<PrefsController>();
    navigation_ = services.get<NavigationService>();
    pages_ = services.get<PageOpener>();
    if (const auto* clock = services.get<const ScheduleClock>())
        clock_ = clock;
    if (vault_)
        connect(vault_, &VaultController::changed, this, &ScheduleScreenState::scheduleReload);
    if (prefs_)
        connect(prefs_, &PrefsController::changed, this, &ScheduleScreenState::onPreferencesChanged);
    // Both days start on today, as the clock has it.
    const QDate now = today();
    calendar_->selectDate(now);
    onPreferencesChanged();
    reload();
}

void ScheduleScreenState::left()
{
    midnightTimer_->stop();
}

void ScheduleScreenState::armMidnightTimer()
{
    const QDateTime now = clock_->now();
    // The next moment the rows change by themselves: local midnight (today's mark and the D-day
    // texts), or an item's occurrence passing (a yearly date moves on to next year at 09:00).
    QDateTime next = now.date().addDays(1).startOfDay();
    if (snapshot_) {
        for (const ScheduleItem& item : std::as_const(*snapshot_)) {
            if (item.date > now && item.date < next)
                next = item.date;
        }
    }
    // A little past that moment, so that the clock reads it as passed when the timer fires; at
    // most a few minutes ahead, since a suspended machine's timers stand still while the wall
    // clock moves on (and the clock may be set by hand).
    constexpr qint64 pastMomentMs = 50;
    constexpr qint64 longestWaitMs = 5 * 60 * 1000;
    const qint64 until = std::max<qint64>(0, now.msecsTo(next)) + pastMomentMs;
    midnightTimer_->start(static_cast<int>(std::min(until, longestWaitMs)));
}

void ScheduleScreenState::onMidnightTimer()
{
    // The day turned or an occurrence passed: the D-day texts, today's mark and the next
    // occurrences are read again.
    if (today() != shownToday_ || occurrencePassed())
        reload();
    else
        armMidnightTimer();
}

bool ScheduleScreenState::occurrencePassed() const
{
    if (!snapshot_)
        return false;
    const QDateTime now = clock_->now();
    return std::any_of(snapshot_->cbegin(), snapshot_->cend(), [&](const ScheduleItem& item) {
        return item.date <= now && item.date > shownAt_;
    });
}

QDate ScheduleScreenState::today() const
{
    return clock_->now().date();
}

QString ScheduleScreenState::language() const
{
    return AppLocalizations::instance()->language();
}

void ScheduleScreenState::setView(View view)
{
    if (view_ == view)
        return;
    view_ = view;
    if (view == View::Month || view == View::Week)
        calendar_->setFormat(view == View::Month ? ScheduleCalendarModel::Format::Month
                                                 : ScheduleCalendarModel::Format::Week);
    Q_EMIT viewChanged();
}

void ScheduleScreenState::setFilter(TypeFilter filter)
{
    if (filter_ == filter)
        return;
    filter_ = filter;
    Q_EMIT filterChanged();
    reload();
}

bool ScheduleScreenState::empty() const
{
    return passing_ == 0;
}

bool ScheduleScreenState::lunarCalendar() const
{
    return lunar_;
}

QDate ScheduleScreenState::selectedDate() const
{
    return calendar_->selectedDate();
}

QString ScheduleScreenState::selectedDayTitle() const
{
    return LocalizedDates::format(selectedDate(), QStringLiteral("yMMMMEEEEd"), language());
}

void ScheduleScreenState::stepDay(int days)
{
    // By calendar days: a day across a daylight-saving change is 23 or 25 hours long.
    (void)calendar_->selectDate(selectedDate().addDays(days));
}

void ScheduleScreenState::scheduleReload()
{
    if (reloadPending_)
        return;
    reloadPending_ = true;
    QTimer::singleShot(0, this, [this] {
        reloadPending_ = false;
        reload();
    });
}

void ScheduleScreenState::reload()
{
    shownAt_ = clock_->now();
    // Read at the screen's own clock, so that the rows and the D-day texts agree on "now".
    auto snapshot = std::make_shared<QList<ScheduleItem>>(
        vault_ ? scheduleItemsAt(vault_->vault().passwords, shownAt_) : QList<ScheduleItem>());
    const ScheduleFilter rule = ruleFilter(filter_);
    QHash<qint64, int> counts;
    int passing = 0;
    for (const ScheduleItem& item : std::as_const(*snapshot)) {
        if (!ScheduleRules::passes(item, rule))
            continue;
        ++passing;
        ++counts[item.date.date().toJulianDay()];
    }
    snapshot_ = snapshot;
    const QDate now = shownAt_.date();
    shownToday_ = now;
    for (ScheduleItemModel* model : {items_, dayItems_}) {
        model->setToday(now);
        model->setFilter(rule);
        model->setItems(snapshot_);
    }
    dayItems_->setDay(selectedDate());
    calendar_->setToday(now);
    calendar_->setEventCounts(std::move(counts));
    const bool wasEmpty = empty();
    passing_ = passing;
    if (wasEmpty != empty())
        Q_EMIT itemsChanged();
    if (shown())
        armMidnightTimer();
}

void ScheduleScreenState::onSelectionMoved()
{
    dayItems_->setDay(selectedDate());
    Q_EMIT selectedDateChanged();
}

void ScheduleScreenState::onLanguageChanged()
{
    const QString now = language();
    items_->setLanguage(now);
    dayItems_->setLanguage(now);
    calendar_->setLanguage(now);
    Q_EMIT selectedDateChanged();
}

void ScheduleScreenState::onPreferencesChanged()
{
    const bool lunar = prefs_ && prefs_->lunarCalendar();
    calendar_->setLunarLabels(lunar);
    if (lunar_ == lunar)
        return;
    lunar_ = lunar;
    Q_EMIT lunarCalendarChanged();
}

QCoro::Task<QVariant> ScheduleScreenState::pushEditor(QVariantMap properties)
{
    if (pages_)
        co_return co_await pages_->pushPage(editorUrl, std::move(properties));
    if (navigation_)
        co_return co_await navigation_->pushPage(editorUrl, std::move(properties));
    co_return QVariant();
}

void ScheduleScreenState::openItem(const QString& id)
{
    start(openItemFlow(id));
}

void ScheduleScreenState::addSchedule()
{
    start(addScheduleFlow());
}

QCoro::Task<> ScheduleScreenState::openItemFlow(QString id)
{
    // A memo deleted while its row is still shown: nothing to open.
    if (!vault_ || !vault_->passwordById(id))
        co_return;
    // The rows rebuild from the controller's notification; the result is not needed.
    QVariantMap properties;
    properties.insert(QStringLiteral("entryId"), id);
    (void)co_await pushEditor(std::move(properties));
}

QCoro::Task<> ScheduleScreenState::addScheduleFlow()
{
    auto self = guard(this);
    const QVariant result = co_await pushEditor({});
    if (!self || result.typeId() != QMetaType::Bool || !result.toBool())
        co_return;
    self->setFilter(TypeFilter::All);
    //% "Schedule added"
    SnackBarService::instance()->show(qtTrId("schedule.added"));
}

} // namespace quorin
