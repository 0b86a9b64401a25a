#include "core/notifications/notification_service.h"

#include "core/platform/dbus_notification_presenter.h"
#include "data/models/enum_names.h"

#include <QElapsedTimer>
#include <QHashFunctions>
#include <QCoroTimer>
#include <QTimeZone>

#include <stdexcept>

namespace quorin {

namespace {

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A "|" or "\" inside a title or note is escaped, so that moving text between the two fields
// still changes the signature.
QString escaped(const QString& text)
{
    if (!text.contains(u'|') && !text.contains(u'\\'))
        return text;
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'|', QStringLiteral("\\|"));
    return out;
}

} // namespace

NotificationService::NotificationService(WallClock& clock, NotificationPresenter& presenter)
    : clock_(clock)
    , scheduler_(clock, presenter)
{
}

NotificationService& NotificationService::instance()
{
    // Never destroyed: reminders may be due until the process ends.
    static NotificationService* const service = [] {
        auto* presenter = new DBusNotificationPresenter;
        return new NotificationService(WallClock::system(), *presenter);
    }();
    return *service;
}

QCoro::Task<> NotificationService::init()
{
    if (initialized_)
        co_return;
    const QTimeZone zone(QTimeZone::systemTimeZoneId());
    scheduler_.setTimeZone(zone.isValid() ? zone : QTimeZone::utc());
    initialized_ = true;
}

QCoro::Task<> NotificationService::syncAll(QList<PasswordEntry> memos)
{
    const std::uint64_t generation = ++generation_;
    co_await init();
    if (generation != generation_)
        co_return;

    // A long pass lets the event loop run now and then, so that the window stays responsive.
    // The schedule and the signatures agree at every such point: a newer pass can take over.
    QElapsedTimer slice;
    slice.start();
    const auto stillCurrent = [&]() -> QCoro::Task<bool> {
        if (slice.elapsed() >= passSlice_.count()) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            slice.restart();
        }
        co_return generation == generation_;
    };

    if (signatures_.isEmpty()) {
        scheduler_.cancelAll();
        for (const PasswordEntry& memo : memos) {
            if (!co_await stillCurrent())
                co_return;
            if (!scheduleInPass(memo))
                continue;
            if (std::optional<QString> signature = signatureOf(memo))
                signatures_.insert(memo.id, std::move(*signature));
        }
        co_return;
    }

    const Diff changes = diff(signatures_, memos);
    for (const QString& memoId : changes.toCancel) {
        cancelMemo(memoId);
        signatures_.remove(memoId);
    }
    for (const PasswordEntry& memo : changes.toSchedule) {
        if (!co_await stillCurrent())
            co_return;
        if (scheduleInPass(memo))
            signatures_.insert(memo.id, *signatureOf(memo));
    }
}

bool NotificationService::scheduleInPass(const PasswordEntry& memo)
{
    try {
        scheduleMemo(memo);
        return true;
    } catch (const std::exception&) {
        // A memo with an impossible date (a damaged record) gets no reminders, and none of its
        // slots stays half scheduled; the other memos are not held up. It is tried again by the
        // next pass, as it is not remembered.
        cancelMemo(memo.id);
        return false;
    }
}

NotificationService::Diff NotificationService::diff(const QHash<QString, QString>& signatures,
                                                    const QList<PasswordEntry>& memos)
{
    Diff result;
    QSet<QString> seen;
    seen.reserve(memos.size());
    for (const PasswordEntry& memo : memos) {
        seen.insert(memo.id);
        const std::optional<QString> signature = signatureOf(memo);
        const auto remembered = signatures.constFind(memo.id);
        const bool known = remembered != signatures.constEnd();
        if (signature) {
            if (known && *remembered == *signature)
                continue;
            if (known)
                result.toCancel.insert(memo.id);
            result.toSchedule.append(memo);
        } else if (known) {
            result.toCancel.insert(memo.id);
        }
    }
    for (auto it = signatures.constBegin(); it != signatures.constEnd(); ++it) {
        if (!seen.contains(it.key()))
            result.toCancel.insert(it.key());
    }
    return result;
}

std::optional<QString> NotificationService::signatureOf(const PasswordEntry& memo)
{
    if (!memo.eventDate)
        return std::nullopt;
    const EventDate& date = *memo.eventDate;
    QStringList alarms;
    alarms.reserve(date.preAlarms.size());
    for (const PreAlarm alarm : date.preAlarms)
        alarms.append(nameOf(enumName(alarm)));
    const QString year = date.year ? QString::number(*date.year) : QStringLiteral("null");
    return escaped(memo.title) + u'|' + escaped(memo.note) + u'|' + QString::number(date.month) + u'/'
           + QString::number(date.day) + u'/' + year + u'|' + nameOf(enumName(date.kind)) + u'|'
           + nameOf(enumName(date.calendar)) + u'|'
           + (date.repeatYearly ? QStringLiteral("true") : QStringLiteral("false")) + u'|' + alarms.join(u',');
}

int NotificationService::id(const QString& memoId, int slot)
{
    // Seed 0: the same id text gives the same number in every run.
    const auto h = static_cast<std::uint32_t>(qHash(memoId, 0));
    return static_cast<int>((((h & 0x7FFFFFu) * 8u) + static_cast<std::uint32_t>(slot)) & 0x7FFFFFFFu);
}

void NotificationService::scheduleMemo(const PasswordEntry& memo)
{
    if (!memo.eventDate)
        return;
    const EventDate& date = *memo.eventDate;
    const QDateTime now = clock_.now();
    const QDateTime base = date.baseOccurrence(now);
    if (!base.isValid())
        throw std::invalid_argument("event date has no occurrence");

    const bool yearlyMode = date.calendar == CalendarType::solar
                            && (date.kind == EventKind::birthday || date.kind == EventKind::anniversary
                                || date.repeatYearly);
    // Three pre-alarm slots; a longer list (duplicates) has no ids for the rest.
    const qsizetype alarms = std::min<qsizetype>(date.preAlarms.size(), slotCount - 1);
    // One day and one week ahead are spans of the time line: across a change of the clocks the
    // pre-alarm's clock time differs from the event's by the change.
    if (yearlyMode) {
        yearlyAt(memo, 0, base, now);
        for (qsizetype i = 0; i < alarms; ++i) {
            QDateTime t = PreAlarmDuration::before(date.preAlarms[i], base);
            if (!(t > now))
                t = ReminderScheduler::oneYearLater(t, scheduler_.timeZone());
            yearlyAt(memo, static_cast<int>(i) + 1, t, now);
        }
    } else {
        oneShotAt(memo, 0, base, now);
        for (qsizetype i = 0; i < alarms; ++i)
            oneShotAt(memo, static_cast<int>(i) + 1, PreAlarmDuration::before(date.preAlarms[i], base), now);
    }
}

void NotificationService::yearly(const PasswordEntry& memo, int slot, const QDateTime& t)
{
    yearlyAt(memo, slot, t, clock_.now());
}

void NotificationService::oneShot(const PasswordEntry& memo, int slot, const QDateTime& t)
{
    oneShotAt(memo, slot, t, clock_.now());
}

void NotificationService::yearlyAt(const PasswordEntry& memo, int slot, const QDateTime& t, const QDateTime& now)
{
    scheduler_.schedule({id(memo.id, slot), memo.id, slot, memo.title, memo.note, t, true}, now);
}

void NotificationService::oneShotAt(const PasswordEntry& memo, int slot, const QDateTime& t, const QDateTime& now)
{
    if (!(t > now))
        return;
    scheduler_.schedule({id(memo.id, slot), memo.id, slot, memo.title, memo.note, t, false}, now);
}

void NotificationService::cancelMemo(const QString& memoId)
{
    for (int slot = 0; slot < slotCount; ++slot)
        scheduler_.cancel(memoId, slot);
}

} // namespace quorin
