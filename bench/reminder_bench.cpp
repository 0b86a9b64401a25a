// The reminder service's first pass of a run over 1,000 dated memos (solar and lunar, with
// pre-alarms), as an unlock runs it; and a later pass after one memo changed.
// Target: a first pass well under 50 ms, so that an unlock does not stall the window.

#include "core/notifications/notification_service.h"

#include <benchmark/benchmark.h>

#include <QCoroTask>

using namespace quorin;

namespace {

class NullPresenter final : public NotificationPresenter
{
public:
    void present(const ReminderNotice&) override {}
};

QList<PasswordEntry> datedMemos(int count)
{
    const QList<PreAlarm> alarmSets[] = {{}, {PreAlarm::oneDay}, {PreAlarm::oneWeek, PreAlarm::oneDay},
                                          {PreAlarm::oneMonth, PreAlarm::oneWeek, PreAlarm::oneDay}};
    const EventKind kinds[] = {EventKind::birthday, EventKind::anniversary, EventKind::expiry};
    QList<PasswordEntry> memos;
    memos.reserve(count);
    for (int i = 0; i < count; ++i) {
        EventDateOptions options;
        options.kind = kinds[i % 3];
        // One in four on the lunar calendar: each needs calendar conversions.
        options.calendar = i % 4 == 0 ? CalendarType::lunar : CalendarType::solar;
        options.repeatYearly = i % 6 == 2;
        options.preAlarms = alarmSets[i % 4];
        const std::optional<int> year = i % 5 == 0 ? std::nullopt : std::optional<int>(1970 + i % 60);
        PasswordEntryOptions entry;
        entry.eventDate = EventDate(1 + i % 12, 1 + (i * 7) % 30, year, options);
        memos.append(PasswordEntry(QStringLiteral("Event %1").arg(i), QStringLiteral("Reminder text for event %1").arg(i),
                                   QString(), entry));
    }
    return memos;
}

void waitFor(QCoro::Task<> task)
{
    QCoro::waitFor(std::move(task));
}

void BM_FirstPass(benchmark::State& state)
{
    const QList<PasswordEntry> memos = datedMemos(static_cast<int>(state.range(0)));
    NullPresenter presenter;
    std::size_t scheduled = 0;
    for (auto _ : state) {
        NotificationService service(WallClock::system(), presenter);
        waitFor(service.syncAll(memos));
        scheduled = static_cast<std::size_t>(service.scheduler().pending().size());
    }
    state.counters["memos"] = static_cast<double>(memos.size());
    state.counters["reminders"] = static_cast<double>(scheduled);
    state.counters["s_per_memo"] = benchmark::Counter(static_cast<double>(memos.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstPass)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LaterPassOneChange(benchmark::State& state)
{
    QList<PasswordEntry> memos = datedMemos(static_cast<int>(state.range(0)));
    NullPresenter presenter;
    NotificationService service(WallClock::system(), presenter);
    waitFor(service.syncAll(memos));
    int round = 0;
    for (auto _ : state) {
        memos[500] = memos[500].copyWith({.note = QStringLiteral("changed %1").arg(++round)});
        waitFor(service.syncAll(memos));
    }
}
BENCHMARK(BM_LaterPassOneChange)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
