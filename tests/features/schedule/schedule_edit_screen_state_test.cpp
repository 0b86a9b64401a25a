/*
 * Exercises ScheduleEditScreenState, the form state behind the schedule editor, against a real
 * open vault from VaultControllerFixture. SetUp puts the controller and three test doubles into a
 * ScreenServices: scripted dialogs, a page opener that records pushes, and a clock fixed at noon
 * on one day. open() builds a fresh form for a memo id, or for a new memo when the id is empty,
 * and spies on closeRequested. The form's flows are coroutines the tests await: pickDateFlow asks
 * for a date, saveFlow validates then stores, detachFlow and deleteFlow confirm then change the
 * memo, and fullEditorFlow pushes the memo editor; the tests then read the vault, the snack text
 * and the close signal.
 */
#include "features/schedule/page_opener.h"
#include "features/schedule/schedule_clock.h"
#include "features/schedule/schedule_edit_screen_state.h"
#include "support/scripted_dialog_host.h"
#include "support/vault_controller_fixture.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

using Kind = ScheduleEditScreenState::Kind;
using Calendar = ScheduleEditScreenState::Calendar;
using Alarm = ScheduleEditScreenState::PreAlarmChoice;

class FixedClock : public ScheduleClock
{
public:
    // The form reads the time only through this clock, so "today" is fixed and which picked dates
    // count as past does not change from run to run.
    QDateTime at{QDate(2026, 6, 1), QTime(12, 0)};
    [[nodiscard]] QDateTime now() const override { return at; }
};

class RecordingPages : public PageOpener
{
public:
    QList<QPair<QUrl, QVariantMap>> pushed;
    // Records each pushed page and answers at once with false.
    QCoro::Task<QVariant> pushPage(QUrl url, QVariantMap properties) override
    {
        pushed.append({url, properties});
        co_return QVariant(false); // the memo editor closed without saving
    }
};

class ScheduleEditTest : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        VaultControllerFixture::SetUp();
        // The snack bar is a shared instance, so it is cleared to keep one test's message from
        // showing up in the next.
        setUpOpenVault();
        SnackBarService::instance()->clear();
        // Every service is registered before a form is made, because open() hands this set to the
        // form right away.
        services.set<VaultController>(controller.get());
        services.set<DialogHost>(&dialogs);
        services.set<PageOpener>(&pages);
        services.set<const ScheduleClock>(&clock);
    }
    void TearDown() override
    {
        // The form goes first, while the controller it was given through the services still
        // exists.
        form.reset();
        VaultControllerFixture::TearDown();
    }

    /// The editor, on the memo with id (or adding when empty).
    ScheduleEditScreenState& open(const QString& id = {})
    {
        // A second call replaces the previous form and its spy, so closed only counts the newest
        // form's signals.
        form = std::make_unique<ScheduleEditScreenState>();
        form->setEntryId(id);
        form->useServices(services);
        closed = std::make_unique<QSignalSpy>(form.get(), &ScheduleEditScreenState::closeRequested);
        return *form;
    }

    QString stored(PasswordEntry entry)
    {
        // The id is read before the entry is moved into the upsert.
        const QString id = entry.id;
        await(controller->upsertPassword(std::move(entry)));
        return id;
    }

    [[nodiscard]] std::optional<EventDate> storedDate(const QString& id) const
    {
        // Dereferences the lookup, so the memo must still be in the vault.
        return controller->passwordById(id)->eventDate;
    }

    /// The single memo the vault holds.
    [[nodiscard]] PasswordEntry onlyMemo() const
    {
        EXPECT_EQ(controller->vault().passwords.size(), 1);
        // The fallback gives an empty entry instead of failing when the vault holds no memo, after
        // the EXPECT above has already reported it.
        return controller->vault().passwords.value(0, PasswordEntry({}, {}, {}));
    }

    [[nodiscard]] static QString snack() { return SnackBarService::instance()->current(); }

    void fill(ScheduleEditScreenState& f, const QDate& day)
    {
        // Title and notes carry spaces at both ends so saves can show the trimming; the picker's
        // answer is scripted before the flow asks for it.
        f.setTitle(QStringLiteral("  Passport  "));
        f.setNotes(QStringLiteral(" renew at the town hall "));
        dialogs.willPickDate(day);
        await(f.pickDateFlow());
    }

    ScreenServices services;
    ScriptedDialogHost dialogs;
    RecordingPages pages;
    FixedClock clock;
    std::unique_ptr<ScheduleEditScreenState> form;
    std::unique_ptr<QSignalSpy> closed;
};

TEST_F(ScheduleEditTest, OneTimeDueDatePickerStartsTodayOthersGoBackTo1900)
{
    auto& f = open();
    // A one-time expiry's picker runs from the clock's today to 2200 and opens on today; a
    // birthday's picker starts at 1900. A cancelled pick is still recorded as a request, and
    // dateText shows month/day/year.
    f.setKind(Kind::Expiry);
    dialogs.willPickDate(std::nullopt);
    await(f.pickDateFlow());
    f.setKind(Kind::Birthday);
    dialogs.willPickDate(QDate(1990, 5, 10));
    await(f.pickDateFlow());
    ASSERT_EQ(dialogs.asked.size(), 2u);
    const auto& oneTime = std::get<DateRequest>(dialogs.asked[0].request);
    EXPECT_EQ(oneTime.first, QDate(2026, 6, 1));
    EXPECT_EQ(oneTime.initial, QDate(2026, 6, 1));
    EXPECT_EQ(oneTime.last, QDate(2200, 1, 1));
    EXPECT_EQ(std::get<DateRequest>(dialogs.asked[1].request).first, QDate(1900, 1, 1));
    EXPECT_EQ(f.dateText(), "5/10/1990");
}

TEST_F(ScheduleEditTest, OneTimeDueDateDropsAPastDateBirthdaysKeepIt)
{
    auto& f = open();
    // A day before the clock's today is kept for a birthday and dropped once the kind becomes a
    // one-time expiry.
    fill(f, QDate(2026, 1, 5));
    f.setKind(Kind::Birthday);
    EXPECT_TRUE(f.hasDate());
    f.setKind(Kind::Expiry); // one-time by default
    EXPECT_FALSE(f.hasDate());

    // With yearly repeat the past day is kept, and turning repeat off drops it again.
    f.setRepeatYearly(true);
    fill(f, QDate(2026, 1, 5));
    EXPECT_TRUE(f.hasDate());
    f.setRepeatYearly(false);
    EXPECT_FALSE(f.hasDate());

    // Today itself does not count as past, so it survives repeat being switched on and off.
    fill(f, QDate(2026, 6, 1)); // today itself stays
    f.setRepeatYearly(true);
    f.setRepeatYearly(false);
    EXPECT_TRUE(f.hasDate());
}

TEST_F(ScheduleEditTest, SavesATrimmedNewMemoWithASolarOneTimeDueDate)
{
    auto& f = open();
    // The calendar was set to lunar, yet the one-time due date is stored as solar; title and notes
    // are stored trimmed, the password is empty and both pre-alarms are kept.
    f.setCalendar(Calendar::Lunar);
    f.setKind(Kind::Expiry);
    fill(f, QDate(2026, 9, 30));
    f.setPreAlarm(Alarm::OneWeek, true);
    f.setPreAlarm(Alarm::OneMonth, true);
    await(f.saveFlow());
    const PasswordEntry memo = onlyMemo();
    EXPECT_EQ(memo.title, "Passport");
    EXPECT_EQ(memo.note, "renew at the town hall");
    EXPECT_EQ(memo.password, "");
    ASSERT_TRUE(memo.eventDate);
    EXPECT_EQ(*memo.eventDate, EventDate(9, 30, 2026,
                                         {.kind = EventKind::expiry, .calendar = CalendarType::solar,
                                          .repeatYearly = false,
                                          .preAlarms = {PreAlarm::oneWeek, PreAlarm::oneMonth}}));
    ASSERT_EQ(closed->size(), 1);
    EXPECT_EQ(closed->at(0).at(0), QVariant(true));
    // saving() stays true after closeRequested(true), so the button cannot be pressed again while
    // the page is going.
    EXPECT_TRUE(f.saving()); // until the page has gone
}

TEST_F(ScheduleEditTest, SwitchingFromDueDateToBirthdayDropsAlarmsAndRepeat)
{
    auto& f = open();
    f.setKind(Kind::Expiry);
    f.setRepeatYearly(true);
    fill(f, QDate(2026, 7, 1));
    f.setPreAlarm(Alarm::OneDay, true);
    // Moving from expiry to birthday clears yearly repeat and every pre-alarm, but the picked year
    // stays.
    f.setKind(Kind::Birthday);
    await(f.saveFlow());
    const EventDate date = *onlyMemo().eventDate;
    EXPECT_EQ(date.kind, EventKind::birthday);
    EXPECT_FALSE(date.repeatYearly);
    EXPECT_TRUE(date.preAlarms.isEmpty());
    EXPECT_EQ(date.year, 2026);
}

TEST_F(ScheduleEditTest, ValidationComesBeforeTheDate)
{
    auto& f = open();
    f.setTitle(QStringLiteral("Mum"));
    f.setNotes(QStringLiteral("   "));
    // Notes of only spaces count as empty, so the first save stops at the title and content check;
    // the second stops at the missing date without opening any dialog, stores nothing and does not
    // close.
    await(f.saveFlow());
    EXPECT_EQ(snack(), "Title and content are required");
    SnackBarService::instance()->clear();
    f.setNotes(QStringLiteral("flowers"));
    await(f.saveFlow());
    EXPECT_EQ(snack(), "Select date");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(controller->vault().passwords.isEmpty());
    EXPECT_EQ(closed->size(), 0);
}

TEST_F(ScheduleEditTest, EditKeepsALunarDateItDidNotTouchAndEverythingElse)
{
    // Lunar 2/30 has no solar twin: it must come back as 2/30, not as 1 March.
    PasswordEntry memo(QStringLiteral("Grandma"), QStringLiteral("call her"), QStringLiteral("s3cret"),
                       {.eventDate = EventDate(2, 30, 1940, {.kind = EventKind::birthday, .calendar = CalendarType::lunar})});
    const QString id = stored(memo);
    auto& f = open(id);
    EXPECT_TRUE(f.editing());
    // A birthday on the lunar calendar counts as extras, unlike the plain date in the next test.
    EXPECT_TRUE(f.hasExtras());
    EXPECT_EQ(f.title(), "Grandma");
    EXPECT_EQ(f.kind(), Kind::Birthday);
    EXPECT_EQ(f.calendar(), Calendar::Lunar);
    EXPECT_TRUE(f.hasDate());
    // The button shows the numbers as stored, not the day they would roll over to.
    EXPECT_EQ(f.dateText(), "2/30/1940");
    f.setTitle(QStringLiteral("Grandma Kim"));
    // Only the title was edited, so the lunar date and the password come back exactly as stored.
    await(f.saveFlow());
    const PasswordEntry saved = *controller->passwordById(id);
    EXPECT_EQ(saved.title, "Grandma Kim");
    EXPECT_EQ(saved.password, "s3cret");
    EXPECT_EQ(*saved.eventDate, EventDate(2, 30, 1940, {.kind = EventKind::birthday, .calendar = CalendarType::lunar}));
}

TEST_F(ScheduleEditTest, PlainMemoShowsNoExtras)
{
    const QString id = stored(PasswordEntry(QStringLiteral("Wedding"), QStringLiteral("ours"), {},
                                            {.eventDate = EventDate(6, 12, 2015)}));
    // A date made with no options counts as plain, so the form shows no extras.
    EXPECT_FALSE(open(id).hasExtras());
}

TEST_F(ScheduleEditTest, FailedSaveIsToldAndASecondPressDoesNothing)
{
    auto& f = open();
    fill(f, QDate(2026, 8, 1));
    // Both saves start before either is awaited; only one memo is stored, so the second press does
    // nothing.
    auto first = f.saveFlow();
    auto second = f.saveFlow(); // pressed again while the first runs
    await(std::move(second));
    await(std::move(first));
    EXPECT_EQ(controller->vault().passwords.size(), 1);

    auto& g = open();
    fill(g, QDate(2026, 8, 1));
    // Locking the vault makes the store fail: the snack tells it, saving() is false again, the
    // untrimmed title is kept and the form does not close.
    controller->lock();
    await(g.saveFlow());
    EXPECT_TRUE(snack().startsWith("Change failed: ")) << snack().toStdString();
    EXPECT_FALSE(g.saving());
    EXPECT_EQ(g.title(), "  Passport  ");
    EXPECT_EQ(closed->size(), 0);
}

TEST_F(ScheduleEditTest, RemoveScheduleKeepsTheMemoAsItWasOpened)
{
    const QString id = stored(PasswordEntry(QStringLiteral("Lease"), QStringLiteral("flat"), {},
                                            {.eventDate = EventDate(9, 1, 2027, {.kind = EventKind::expiry})}));
    auto& f = open(id);
    // The title edit is not saved; detaching removes only the date from the memo as it is stored.
    f.setTitle(QStringLiteral("edited but dropped"));
    dialogs.willConfirm(true);
    await(f.detachFlow());
    const PasswordEntry memo = *controller->passwordById(id);
    EXPECT_FALSE(memo.eventDate);
    EXPECT_EQ(memo.title, "Lease");
    EXPECT_EQ(dialogs.asked.at(0).title, "Remove schedule");
    EXPECT_EQ(snack(), "Schedule removed");
    ASSERT_EQ(closed->size(), 1);
    EXPECT_EQ(closed->at(0).at(0), QVariant(true));
}

TEST_F(ScheduleEditTest, FailingRemovalOrDeletionIsShownAndThePageStays)
{
    const QString id = stored(PasswordEntry(QStringLiteral("Lease"), QStringLiteral("flat"), {},
                                            {.eventDate = EventDate(9, 1, 2027, {.kind = EventKind::expiry})}));
    auto& f = open(id);
    // With the vault locked both removing the date and deleting fail with their own message, and
    // the page stays.
    controller->lock();
    dialogs.willConfirm(true);
    await(f.detachFlow());
    EXPECT_TRUE(snack().startsWith("Change failed: ")) << snack().toStdString();
    SnackBarService::instance()->clear();
    dialogs.willConfirm(true);
    await(f.deleteFlow());
    EXPECT_TRUE(snack().startsWith("Delete failed: ")) << snack().toStdString();
    EXPECT_FALSE(f.saving());
    EXPECT_EQ(closed->size(), 0);
}

TEST_F(ScheduleEditTest, DeleteAsksWithTheStoredTitle)
{
    const QString id = stored(PasswordEntry(QStringLiteral("Lease"), QStringLiteral("flat"), {},
                                            {.eventDate = EventDate(9, 1, 2027, {.kind = EventKind::expiry})}));
    auto& f = open(id);
    f.setTitle(QStringLiteral("typed"));
    // A declined confirmation leaves the memo; after the accepted one the question quotes the
    // stored title, not the typed one, no snack shows and the form closes once.
    dialogs.willConfirm(false);
    await(f.deleteFlow());
    EXPECT_TRUE(controller->passwordById(id));
    dialogs.willConfirm(true);
    await(f.deleteFlow());
    const auto& asked = std::get<ConfirmRequest>(dialogs.asked.at(0).request);
    EXPECT_EQ(asked.title, "Delete?");
    EXPECT_EQ(asked.message, "Delete \"Lease\"?");
    EXPECT_FALSE(controller->passwordById(id));
    EXPECT_EQ(snack(), "");
    ASSERT_EQ(closed->size(), 1);
}

TEST_F(ScheduleEditTest, FullEditorOpensTheMemoEditorThenCloses)
{
    const QString id = stored(PasswordEntry(QStringLiteral("Bank"), QStringLiteral("card"), QStringLiteral("1234"),
                                            {.eventDate = EventDate(3, 1, 2027, {.kind = EventKind::expiry})}));
    auto& f = open(id);
    // The memo editor is pushed with the memo's id; although the recording opener answers false,
    // the form still closes with true.
    await(f.fullEditorFlow());
    ASSERT_EQ(pages.pushed.size(), 1);
    EXPECT_EQ(pages.pushed[0].first, QUrl("qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml"));
    EXPECT_EQ(pages.pushed[0].second, (QVariantMap{{"memoId", id}}));
    ASSERT_EQ(closed->size(), 1);
    EXPECT_EQ(closed->at(0).at(0), QVariant(true));
}

} // namespace
