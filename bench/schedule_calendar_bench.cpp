// The schedule calendar with 2,000 dated memos: building a month page with lunar labels from a
// cold cache and from a warm one, switching months back and forth (target: a warm switch within
// one 60 Hz frame, 16.7 ms), and the rows and day counts rebuilt after a vault change.

#include "features/schedule/schedule_calendar_model.h"
#include "features/schedule/schedule_item_model.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorin;

namespace {

// Builds the 2,000 items once per process, in a function-local static, and hands every caller the
// same shared read-only list. Kinds cycle by i % 3, every fourth item that is not an expiry is
// lunar, and even-numbered expiry items repeat yearly.
std::shared_ptr<const QList<ScheduleItem>> twoThousandItems()
{
    static const auto items = [] {
        auto list = std::make_shared<QList<ScheduleItem>>();
        // A fixed reference moment, so each item's base occurrence is the same on whatever day the
        // benchmark runs.
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), Qt::LocalTime);
        for (int i = 0; i < 2000; ++i) {
            const EventKind kind = static_cast<EventKind>(i % 3);
            const bool lunar = kind != EventKind::expiry && i % 4 == 0;
            // Months run 1 to 12 and days only 1 to 28, so every date exists in every month; years
            // run 1950 to 2019. For example, i = 13 gives 14 February 1963.
            const EventDate date((i % 12) + 1, (i % 28) + 1, 1950 + i % 70,
                                 {.kind = kind, .calendar = lunar ? CalendarType::lunar : CalendarType::solar,
                                  .repeatYearly = kind == EventKind::expiry && i % 2 == 0});
            list->append(ScheduleItem{QString::number(i), QStringLiteral("Event %1").arg(i), date.baseOccurrence(now),
                                      kind, lunar, date.repeatYearly});
        }
        // Sorted by date; stable_sort keeps items on the same date in their index order.
        std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.date < b.date; });
        return std::shared_ptr<const QList<ScheduleItem>>(list);
    }();
    return items;
}

// Number of items on each day, keyed by Julian day number, so items on the same date add up under
// one key.
QHash<qint64, int> countsOf(const QList<ScheduleItem>& items)
{
    QHash<qint64, int> counts;
    for (const ScheduleItem& item : items)
        ++counts[item.date.date().toJulianDay()];
    return counts;
}

// A new model each iteration, so no cache survives between runs. The selected month steps from
// January 2030 and wraps after 120 months.
void monthPageColdCache(benchmark::State& state)
{
    const auto counts = countsOf(*twoThousandItems());
    int month = 0;
    for (auto _ : state) {
        ScheduleCalendarModel model;
        model.setEventCounts(counts);
        model.selectDate(QDate(2030, 1, 15).addMonths(month++ % 120));
        model.setLunarLabels(true); // builds the page's 42 labels from nothing
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// The page for March 2027 is built once before timing. Each iteration then turns the labels off
// and on again over the same page.
void monthPageWarmCache(benchmark::State& state)
{
    ScheduleCalendarModel model;
    model.setEventCounts(countsOf(*twoThousandItems()));
    model.setLunarLabels(true);
    model.selectDate(QDate(2027, 3, 10));
    for (auto _ : state) {
        model.setLunarLabels(false);
        model.setLunarLabels(true);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void monthSwitchWarm(benchmark::State& state)
{
    ScheduleCalendarModel model;
    model.setEventCounts(countsOf(*twoThousandItems()));
    model.setLunarLabels(true);
    model.selectDate(QDate(2027, 3, 10));
    // One step forward and back before timing, so both pages the loop alternates between have
    // already been built once.
    model.nextPage();
    model.previousPage();
    bool forward = true;
    for (auto _ : state) {
        // Alternates between the selected month and the next, one page switch per iteration.
        if (forward)
            model.nextPage();
        else
            model.previousPage();
        forward = !forward;
        benchmark::DoNotOptimize(model.title());
    }
}

// The day model is limited to one date, the list model is not, and the calendar gets fresh day
// counts, as after a vault change.
void rowsAfterVaultChange(benchmark::State& state)
{
    ScheduleItemModel list;
    ScheduleItemModel day;
    ScheduleCalendarModel calendar;
    day.setDay(QDate(2027, 3, 10));
    for (auto _ : state) {
        // A fresh snapshot of equal items, as every notification brings.
        auto items = std::make_shared<const QList<ScheduleItem>>(*twoThousandItems());
        // A copied list is a new pointer with equal contents, so any short-cut by pointer identity
        // cannot apply.
        list.setItems(items);
        day.setItems(items);
        calendar.setEventCounts(countsOf(*items));
        benchmark::DoNotOptimize(list.count());
    }
}

} // namespace

BENCHMARK(monthPageColdCache)->Unit(benchmark::kMillisecond);
BENCHMARK(monthPageWarmCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(monthSwitchWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(rowsAfterVaultChange)->Unit(benchmark::kMillisecond);
