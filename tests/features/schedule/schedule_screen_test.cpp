/*
 * Drives the QML ScheduleScreen and its edit page in a QmlHarness over an open test vault, with a
 * fixed or movable clock and a page opener that records pushes and returns a set answer. Each
 * harness gets a fresh engine whose AppSingletons registry holds the vault controller, the page
 * opener and the clock, so the screen reads "now" and opens pages only through these test objects.
 * Tests add memos through the controller, then wait with becomes for the screen to catch up before
 * checking visibility, layout, focus, D-day texts and the recorded pushes. The edit page tests
 * reuse this fixture but push the editor through the app's navigation.
 */
#include "application/app_singletons.h"
#include "core/platform/memory_preferences_store.h"
#include "features/schedule/page_opener.h"
#include "features/schedule/schedule_calendar_model.h"
#include "features/schedule/schedule_clock.h"
#include "features/schedule/schedule_edit_screen_state.h"
#include "features/schedule/schedule_item_model.h"
#include "features/schedule/schedule_screen_state.h"
#include "support/focus_in_view.h"
#include "support/qml_harness.h"
#include "support/wait_until.h"
#include "support/vault_controller_fixture.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

// Fixed at noon on May 20, 2020, local time, so D-day counts and the month shown do not depend on
// the real date.
class TodayClock : public ScheduleClock
{
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime(QDate(2020, 5, 20), QTime(12, 0)); }
};

/// Records the pages asked for and answers with the result the test set.
class ScriptedPages : public PageOpener
{
public:
    // The tests set an empty QVariant where the editor is to count as cancelled and true where it
    // saved.
    QVariant answer;
    // Every push in call order, with its URL and properties; tests check its size to see whether a
    // page was opened.
    QList<QPair<QUrl, QVariantMap>> pushed;
    QCoro::Task<QVariant> pushPage(QUrl url, QVariantMap properties) override
    {
        pushed.append({url, properties});
        QVariant copy = answer;
        co_return copy;
    }
};

class ScheduleScreenTest : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        VaultControllerFixture::SetUp();
        setUpOpenVault();
        // The snack bar service is one process-wide instance, so its text is cleared to keep one
        // test's message out of the next.
        SnackBarService::instance()->clear();
    }

    /// The screen in a window of the given width (or another document over the same registry).
    void show(int width, const QByteArray& document = {})
    {
        // Each call builds a new harness and drops any earlier engine, so a test may call show
        // again with another width while the vault keeps its memos.
        makeHarness(clock);
        // A caller's own document is loaded as given and the state checks are skipped, since such
        // a document need not hold a ScheduleScreen.
        if (!document.isEmpty()) {
            qml->load(document);
            return;
        }
        qml->load("import QtQuick\nimport Quorin\nWindow { width: " + QByteArray::number(width)
                  + "; height: 800\n ScheduleScreen { anchors.fill: parent } }\n");
        ASSERT_NE(state(), nullptr);
        // Waits until the screen state has set lunarCalendar, so tests start only once that
        // property holds a value.
        ASSERT_TRUE(becomes([&] { return !state()->property("lunarCalendar").isNull(); }, true));
    }

    /// The screen in an 800 wide window whose "now" is the given clock's.
    void showOnClock(const ScheduleClock& now)
    {
        // Unlike show, this does not wait for lunarCalendar; the tests using it wait on their own
        // conditions.
        makeHarness(now);
        qml->load("import QtQuick\nimport Quorin\nWindow { width: 800; height: 800\n ScheduleScreen { anchors.fill: parent } }\n");
        ASSERT_NE(state(), nullptr);
    }

    /// A fresh engine whose registry holds the vault, the pages and the clock.
    void makeHarness(const ScheduleClock& now)
    {
        qml = std::make_unique<QmlHarness>();
        AppSingletons::Objects objects;
        objects.vault = controller.get();
        objects.preferences = preferences;
        auto* singletons = new AppSingletons(qml->engine(), objects);
        // The controller goes both into the singletons' objects and into the service registry,
        // where the screen state looks it up.
        singletons->services().set<VaultController>(controller.get());
        singletons->services().set<PageOpener>(&pages);
        // Only the address is kept, so the clock must outlive the harness, and later moves of a
        // MovableClock are what the screen reads.
        singletons->services().set<const ScheduleClock>(&now);
    }

    void TearDown() override
    {
        // The harness goes before the fixture's teardown, so no QML object is left referring to
        // the controller while the vault is torn down.
        qml.reset();
        VaultControllerFixture::TearDown();
    }

    [[nodiscard]] ScheduleScreenState* state() const
    {
        // The state is found by its objectName, so renaming it in QML breaks every test here.
        return qml->find<ScheduleScreenState>(QStringLiteral("scheduleState"));
    }
    [[nodiscard]] bool shown(const char* name) const
    {
        return isShown(qml->find<QObject>(QString::fromLatin1(name)));
    }

    void addMemo(const QString& title, EventDate date)
    {
        // Awaited so the entry is in the vault before the test goes on; the screen still updates
        // later, hence the becomes waits that follow.
        await(controller->upsertPassword(PasswordEntry(title, QStringLiteral("note"), {}, {.eventDate = date})));
    }

    // Handed to AppSingletons in makeHarness, so settings the screen keeps stay in memory for one
    // test.
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    ScriptedPages pages;
    TodayClock clock;
    std::unique_ptr<QmlHarness> qml;
};

TEST_F(ScheduleScreenTest, EveryViewShowsTheEmptyStateWithoutItemsOrWhenTheFilterHidesThem)
{
    ASSERT_NO_FATAL_FAILURE(show(800));
    for (const auto view : {ScheduleScreenState::View::List, ScheduleScreenState::View::Month,
                            ScheduleScreenState::View::Week, ScheduleScreenState::View::Day}) {
        state()->setView(view);
        // Lets the QML bindings react to the view change before visibility is read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown("emptyState")) << static_cast<int>(view);
        EXPECT_FALSE(shown("calendarView"));
        EXPECT_FALSE(shown("dayView"));
        EXPECT_FALSE(shown("scheduleList"));
    }
    addMemo(QStringLiteral("Mum"), EventDate(5, 25, 1960, {.kind = EventKind::birthday}));
    ASSERT_TRUE(becomes([&] { return !shown("emptyState"); }, true));
    // The loop ended on the Day view, so the day view is what replaces the empty state.
    EXPECT_TRUE(shown("dayView"));
    // The birthday is no due date, so this chip hides it and the empty state returns.
    qml->click(qml->find(QStringLiteral("filterChip2"))); // "Due date"
    ASSERT_TRUE(becomes([&] { return shown("emptyState"); }, true));
    EXPECT_FALSE(shown("dayView"));
    qml->click(qml->find(QStringLiteral("filterChip1"))); // "Anniversary" holds birthdays
    ASSERT_TRUE(becomes([&] { return !shown("emptyState"); }, true));
}

TEST_F(ScheduleScreenTest, CalendarAndDayListSitSideBySideFrom720)
{
    // At 720 the day list sits 340 wide right of the calendar pane; at 719 it spans the whole
    // width below the pane.
    for (const auto& [width, sideBySide] : {std::pair{720, true}, std::pair{719, false}}) {
        ASSERT_NO_FATAL_FAILURE(show(width));
        // show replaced the harness but not the vault, so the second round holds two birthdays;
        // the layout checks do not depend on the count.
        addMemo(QStringLiteral("Mum"), EventDate(5, 25, 1960, {.kind = EventKind::birthday}));
        state()->setView(ScheduleScreenState::View::Month);
        ASSERT_TRUE(becomes([&] { return shown("calendarView"); }, true));
        QQuickItem* view = qml->find(QStringLiteral("calendarView"));
        EXPECT_EQ(view->property("sideBySide").toBool(), sideBySide) << width;
        QQuickItem* list = qml->find(QStringLiteral("calendarDayList"));
        QQuickItem* pane = qml->find(QStringLiteral("calendarPane"));
        if (sideBySide) {
            EXPECT_EQ(qRound(list->width()), 340);
            // The 1 allows for the pane's right edge falling on a fractional pixel.
            EXPECT_GT(list->x(), pane->x() + pane->width() - 1);
        } else {
            EXPECT_EQ(qRound(list->width()), width);
            EXPECT_GE(list->y(), pane->y() + pane->height());
        }
    }
}

TEST_F(ScheduleScreenTest, MonthShowsLunarLabelsAndMarksEventDays)
{
    ASSERT_NO_FATAL_FAILURE(show(800));
    // A one-time due date stays on its own day, also when it has passed.
    addMemo(QStringLiteral("Visa"), EventDate(5, 23, 2020, {.kind = EventKind::expiry}));
    state()->setView(ScheduleScreenState::View::Month);
    ASSERT_TRUE(becomes([&] { return shown("calendarView"); }, true));
    // Cells are named by ISO date, so May 23, 2020 is found directly in the month shown for the
    // clock's May 20.
    QQuickItem* cell = qml->find(QStringLiteral("cell_2020-05-23"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->property("lunarLabel").toString(), "L4.1");
    EXPECT_EQ(cell->property("eventCount").toInt(), 1);
    // A click selects the cell's date, and the day list then holds the one due date.
    qml->click(cell);
    ASSERT_TRUE(becomes([&] { return state()->selectedDate(); }, QDate(2020, 5, 23)));
    ASSERT_TRUE(becomes([&] { return state()->dayItems()->count(); }, 1));
}

TEST_F(ScheduleScreenTest, DayViewStepsByCalendarDaysAcrossDaylightSavingChanges)
{
    const ScopedTimeZone tz("Europe/Berlin");
    ASSERT_NO_FATAL_FAILURE(show(800));
    addMemo(QStringLiteral("Mum"), EventDate(5, 25, 1960, {.kind = EventKind::birthday}));
    state()->setView(ScheduleScreenState::View::Day);
    ASSERT_TRUE(becomes([&] { return shown("dayView"); }, true));
    // Each pair is a day before or of a Berlin clock change and the day after. The buttons must
    // step one calendar date each way; a 24-hour step from midnight of the 25-hour October 25
    // would stay on that date.
    for (const auto& [start, stepped] : {std::pair{QDate(2026, 3, 28), QDate(2026, 3, 29)},
                                         std::pair{QDate(2026, 3, 29), QDate(2026, 3, 30)},
                                         std::pair{QDate(2026, 10, 24), QDate(2026, 10, 25)},
                                         std::pair{QDate(2026, 10, 25), QDate(2026, 10, 26)}}) {
        // Selecting through the calendar model moves the day view's date as well.
        state()->calendar()->selectDate(start);
        qml->click(qml->find(QStringLiteral("nextDay")));
        ASSERT_TRUE(becomes([&] { return state()->selectedDate(); }, stepped));
        qml->click(qml->find(QStringLiteral("previousDay")));
        ASSERT_TRUE(becomes([&] { return state()->selectedDate(); }, start));
    }
    state()->calendar()->selectDate(QDate(2026, 3, 29));
    EXPECT_EQ(qml->find(QStringLiteral("dayTitle"))->property("text").toString(), "Sunday, March 29, 2026");
}

// The arrow keys move the selected day only while the day grid has the focus, which it shows; on
// a page arrow they leave the day alone. In the day view Left and Right on the date step a day.
TEST_F(ScheduleScreenTest, ArrowKeysMoveTheDayOnlyWhereTheFocusIs)
{
    ASSERT_NO_FATAL_FAILURE(show(800));
    addMemo(QStringLiteral("Mum"), EventDate(5, 25, 1960, {.kind = EventKind::birthday}));
    state()->setView(ScheduleScreenState::View::Month);
    ASSERT_TRUE(becomes([&] { return shown("calendarView"); }, true));
    state()->calendar()->selectDate(QDate(2020, 5, 20));

    QQuickItem* previous = qml->find(QStringLiteral("previousPage"));
    // With a page arrow focused, Left must leave the selected day as it is.
    previous->forceActiveFocus(Qt::TabFocusReason);
    qml->pressKey(Qt::Key_Left);
    EXPECT_EQ(state()->selectedDate(), QDate(2020, 5, 20));

    QQuickItem* days = qml->find(QStringLiteral("calendarDays"));
    ASSERT_NE(days, nullptr);
    const auto ringShown = [&] { return days->parentItem()->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible(); };
    // Up to three Tabs must bring the focus from the page arrow onto the day grid.
    for (int i = 0; i < 3 && !days->hasActiveFocus(); ++i)
        qml->pressKey(Qt::Key_Tab);
    ASSERT_TRUE(days->hasActiveFocus());
    EXPECT_TRUE(ringShown());
    // Left and Right move one day, Up and Down a week: May 20 goes to 19, then 26, 27 and back to
    // 20.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Left, QDate(2020, 5, 19)}, std::pair{Qt::Key_Down, QDate(2020, 5, 26)},
                                        std::pair{Qt::Key_Right, QDate(2020, 5, 27)}, std::pair{Qt::Key_Up, QDate(2020, 5, 20)}}) {
        qml->pressKey(key);
        EXPECT_EQ(state()->selectedDate(), expected) << "after key " << key;
    }
    // A tap focuses the grid without the ring; the next arrow brings it back.
    qml->click(qml->find(QStringLiteral("cell_2020-05-23")));
    ASSERT_TRUE(becomes([&] { return state()->selectedDate(); }, QDate(2020, 5, 23)));
    EXPECT_TRUE(days->hasActiveFocus());
    EXPECT_FALSE(ringShown());
    qml->pressKey(Qt::Key_Right);
    EXPECT_EQ(state()->selectedDate(), QDate(2020, 5, 24));
    EXPECT_TRUE(ringShown());

    state()->setView(ScheduleScreenState::View::Day);
    ASSERT_TRUE(becomes([&] { return shown("dayView"); }, true));
    QQuickItem* title = qml->find(QStringLiteral("dayTitle"));
    // Tab from the previous-day arrow lands on the date title, which shows its own ring.
    qml->find(QStringLiteral("previousDay"))->forceActiveFocus(Qt::TabFocusReason);
    qml->pressKey(Qt::Key_Tab);
    ASSERT_TRUE(title->hasActiveFocus());
    EXPECT_TRUE(title->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
    // From May 24, Left gives 23 and two Rights give 25.
    qml->pressKey(Qt::Key_Left);
    EXPECT_EQ(state()->selectedDate(), QDate(2020, 5, 23));
    qml->pressKey(Qt::Key_Right);
    qml->pressKey(Qt::Key_Right);
    EXPECT_EQ(state()->selectedDate(), QDate(2020, 5, 25));
}

// Tab goes from the add button's neighbours on to the rows; Enter opens the focused row.
TEST_F(ScheduleScreenTest, RowsAreReachedWithTabAndOpenedWithEnter)
{
    ASSERT_NO_FATAL_FAILURE(show(800));
    addMemo(QStringLiteral("Lease"), EventDate(9, 1, 2027, {.kind = EventKind::expiry}));
    const QString id = controller->vault().passwords.at(0).id;
    QQuickItem* tile = nullptr;
    ASSERT_TRUE(becomes([&] { return (tile = qml->find(QStringLiteral("scheduleTile_") + id)) != nullptr; }, true));
    // Starting at the last kind chip, at most six Tabs must reach the row's tile.
    qml->find(QStringLiteral("filterChip2"))->forceActiveFocus(Qt::TabFocusReason);
    for (int i = 0; i < 6 && !tile->hasActiveFocus(); ++i)
        qml->pressKey(Qt::Key_Tab);
    ASSERT_TRUE(tile->hasActiveFocus());
    // Return opens the focused row as a click does, passing only its entryId.
    qml->pressKey(Qt::Key_Return);
    ASSERT_TRUE(becomes([&] { return pages.pushed.size(); }, 1));
    EXPECT_EQ(pages.pushed[0].second, (QVariantMap{{"entryId", id}}));
}

// In a window too narrow for the kind chips, Tab and Shift+Tab bring each one into sight.
TEST_F(ScheduleScreenTest, TabScrollsTheFocusedKindChipIntoViewInANarrowWindow)
{
    ASSERT_NO_FATAL_FAILURE(show(200));
    QQuickItem* row = qml->find(QStringLiteral("filterRow"));
    ASSERT_NE(row, nullptr);
    // The check is only meaningful if the chips overflow the row at 200 wide.
    ASSERT_GT(row->property("contentWidth").toReal(), row->width());
    qml->find(QStringLiteral("filterChip0"))->forceActiveFocus(Qt::TabFocusReason);
    // tabThrough walks the given names with Tab and checks that each comes into view within the
    // row.
    ASSERT_NO_FATAL_FAILURE(tabThrough(qml->window(), row, {"filterChip0", "filterChip1", "filterChip2"}));
}

// The add button's tooltip goes when the button is pressed: the pointer, still over the button,
// would else keep it floating over the editor the press opens. Leaving and coming back shows it.
TEST_F(ScheduleScreenTest, TheAddButtonsTooltipGoesWhenItIsPressed)
{
    ASSERT_NO_FATAL_FAILURE(show(800));
    // An empty answer keeps the press from adding anything.
    pages.answer = QVariant();
    QQuickItem* add = qml->find(QStringLiteral("addScheduleButton"));
    ASSERT_NE(add, nullptr);
    // The offscreen platform reports no hover effects; a desktop pointer does.
    add->setProperty("hoverEnabled", true);
    // The button's centre in window coordinates, where the pointer rests while hovering.
    const QPoint over = add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint();
    const auto tipShown = [&] {
        auto* tip = add->findChild<QObject*>(QStringLiteral("toolTip"));
        return tip && tip->property("visible").toBool();
    };
    // From elsewhere: Qt drops a move to where the pointer already is (an earlier test's click).
    QTest::mouseMove(qml->window(), QPoint(4, 4));
    QTest::mouseMove(qml->window(), over);
    ASSERT_TRUE(becomes(tipShown, true));
    // The press opens the editor, and the tooltip must hide although the pointer has not moved off
    // the button.
    qml->click(add);
    ASSERT_TRUE(becomes([&] { return pages.pushed.size(); }, 1));
    EXPECT_TRUE(becomes(tipShown, false));

    // Leaving and coming back through the same corner shows the tooltip once more.
    QTest::mouseMove(qml->window(), QPoint(4, 4));
    QTest::mouseMove(qml->window(), over);
    EXPECT_TRUE(becomes(tipShown, true));
}

TEST_F(ScheduleScreenTest, AddingReturnsToAllAndSaysSoCancellingKeepsTheFilter)
{
    ASSERT_NO_FATAL_FAILURE(show(800));
    state()->setFilter(ScheduleScreenState::TypeFilter::Expiry);
    // A cancelled editor keeps the Expiry filter and posts no snack bar message.
    pages.answer = QVariant();
    await(state()->addScheduleFlow());
    EXPECT_EQ(state()->filter(), ScheduleScreenState::TypeFilter::Expiry);
    EXPECT_EQ(SnackBarService::instance()->current(), "");
    // A saved one resets the filter to All and says so.
    pages.answer = true;
    await(state()->addScheduleFlow());
    EXPECT_EQ(state()->filter(), ScheduleScreenState::TypeFilter::All);
    EXPECT_EQ(SnackBarService::instance()->current(), "Schedule added");
    ASSERT_EQ(pages.pushed.size(), 2);
    // The add flow opens the editor with no properties, whereas opening a row passes its entryId.
    EXPECT_EQ(pages.pushed[0].first, ScheduleScreenState::editorUrl);
    EXPECT_TRUE(pages.pushed[0].second.isEmpty());
}

TEST_F(ScheduleScreenTest, TappingARowOpensItsMemoUnlessItWasDeleted)
{
    ASSERT_NO_FATAL_FAILURE(show(800));
    addMemo(QStringLiteral("Lease"), EventDate(9, 1, 2027, {.kind = EventKind::expiry}));
    const QString id = controller->vault().passwords.at(0).id;
    QQuickItem* tile = nullptr;
    ASSERT_TRUE(becomes([&] { return (tile = qml->find(QStringLiteral("scheduleTile_") + id)) != nullptr; },
                        true));
    // From May 20, 2020 to May 20, 2027 is 7 × 365 + 1 = 2556 days (only February 29, 2024 falls
    // between), and on to September 1 is 11 + 30 + 31 + 31 + 1 = 104 more: D-2660.
    EXPECT_EQ(tile->findChild<QQuickItem*>(QStringLiteral("tileDday"))->property("text").toString(), "D-2660");
    qml->click(tile);
    ASSERT_TRUE(becomes([&] { return pages.pushed.size(); }, 1));
    EXPECT_EQ(pages.pushed[0].second, (QVariantMap{{"entryId", id}}));
    await(controller->deletePassword(id));
    // Opening a deleted id pushes nothing, so the count stays at the one push from the tap.
    await(state()->openItemFlow(id)); // the row may still be on screen
    EXPECT_EQ(pages.pushed.size(), 1);
}

/// A wall clock the test moves.
class MovableClock : public ScheduleClock
{
public:
    // Read on each now() call, so assigning it moves the screen's time with nothing else called.
    QDateTime at;
    [[nodiscard]] QDateTime now() const override { return at; }
};

TEST_F(ScheduleScreenTest, TheDayTextsAndTodaysMarkFollowLocalMidnight)
{
    MovableClock night;
    night.at = QDateTime(QDate(2020, 5, 24), QTime(23, 59, 59, 900));
    // Added before the screen loads, so the first rows already hold the due date.
    addMemo(QStringLiteral("Lease"), EventDate(5, 25, 2020, {.kind = EventKind::expiry}));
    ASSERT_NO_FATAL_FAILURE(showOnClock(night));
    ScheduleItemModel* rows = state()->items();
    ScheduleCalendarModel* calendar = state()->calendar();
    const auto dday = [&] { return rows->count() > 0 ? rows->index(0).data(ScheduleItemModel::DdayRole).toString() : QString(); };
    const auto markedToday = [&] {
        for (int row = 0; row < calendar->rowCount(); ++row) {
            const QModelIndex cell = calendar->index(row);
            if (cell.data(ScheduleCalendarModel::TodayRole).toBool())
                return cell.data(ScheduleCalendarModel::DateRole).toDate();
        }
        return QDate();
    };
    // At 23:59:59.900 on May 24 the due date on May 25 is D-1, and May 24 carries the today mark.
    ASSERT_TRUE(becomes(dday, QStringLiteral("D-1")));
    EXPECT_EQ(markedToday(), QDate(2020, 5, 24));

    // Midnight passes with the screen open and the vault unchanged; then a whole day more.
    night.at = QDateTime(QDate(2020, 5, 25), QTime(0, 0, 0, 20));
    // Nothing tells the screen the time moved; the midnight timer must fire and read the clock
    // again for D-DAY to appear within becomes's wait.
    EXPECT_TRUE(becomes(dday, QStringLiteral("D-DAY")));
    EXPECT_EQ(markedToday(), QDate(2020, 5, 25));
    auto* timer = qml->find<QTimer>(QStringLiteral("midnightTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // Armed again for the next night (at most a few minutes ahead); when it comes, the day after.
    EXPECT_LE(timer->remainingTime(), 5 * 60 * 1000);
    night.at = QDateTime(QDate(2020, 5, 26), QTime(0, 0, 1));
    // start(0) fires the timer at once instead of waiting out its interval; the due date, now a
    // day behind, then reads Past.
    timer->start(0);
    EXPECT_TRUE(becomes(dday, QStringLiteral("Past")));
    EXPECT_EQ(markedToday(), QDate(2020, 5, 26));
    EXPECT_TRUE(timer->isActive());
}

TEST_F(ScheduleScreenTest, AYearlyDateMovesOnToNextYearWhenItsDayReaches0900)
{
    MovableClock morning;
    // 100 ms before 09:00 on the birthday itself, so Mum still leads with D-DAY.
    morning.at = QDateTime(QDate(2020, 5, 25), QTime(8, 59, 59, 900));
    addMemo(QStringLiteral("Mum"), EventDate(5, 25, 1960, {.kind = EventKind::birthday}));
    addMemo(QStringLiteral("Lease"), EventDate(6, 1, 2020, {.kind = EventKind::expiry}));
    ASSERT_NO_FATAL_FAILURE(showOnClock(morning));
    ScheduleItemModel* rows = state()->items();
    const auto first = [&] {
        return rows->count() > 0 ? rows->index(0).data(ScheduleItemModel::TitleRole).toString() + u' '
                                       + rows->index(0).data(ScheduleItemModel::DdayRole).toString()
                                 : QString();
    };
    ASSERT_TRUE(becomes(first, QStringLiteral("Mum D-DAY")));
    auto* timer = qml->find<QTimer>(QStringLiteral("midnightTimer"));
    ASSERT_NE(timer, nullptr);
    // Armed for 09:00, not for midnight.
    EXPECT_LE(timer->remainingTime(), 1000);

    // 09:00 passes with the screen open and the vault unchanged: the birthday is next year's.
    morning.at = QDateTime(QDate(2020, 5, 25), QTime(9, 0, 0, 20));
    // After 09:00 the birthday is May 25, 2021, 365 days on, so the Lease on June 1, seven days
    // on, comes first.
    EXPECT_TRUE(becomes(first, QStringLiteral("Lease D-7")));
    EXPECT_EQ(rows->index(1).data(ScheduleItemModel::DdayRole).toString(), QStringLiteral("D-365"));
}

} // namespace

namespace {

// Reuses the screen fixture's registry and memos, but loads a bare window with a page layer so the
// editor is opened as the app's navigation would open it.
class ScheduleEditPageTest : public ScheduleScreenTest
{
protected:
    /// The editor pushed through the app's navigation on the memo with id.
    void openEditor(const QString& id)
    {
        // The layer registers itself with Navigation on completion, which the push below needs.
        show(900, "import QtQuick\nimport Quorin\nWindow { width: 900; height: 900\n"
                  " Item { id: layer; anchors.fill: parent; Component.onCompleted: Navigation.setPageLayer(layer) } }\n");
        AppSingletons::of(qml->engine())->navigation()->push(ScheduleScreenState::editorUrl, {{"entryId", id}});
        ASSERT_TRUE(becomes([&] { return shown("scheduleEditPage"); }, true));
    }
};

TEST_F(ScheduleEditPageTest, ShowsOnlyTheSectionsOfTheKind)
{
    // Built here rather than through addMemo so the id is known before the upsert moves the entry.
    PasswordEntry birthday(QStringLiteral("Mum"), QStringLiteral("call"), {},
                           {.eventDate = EventDate(11, 20, 1958, {.kind = EventKind::birthday, .calendar = CalendarType::lunar})});
    const QString id = birthday.id;
    await(controller->upsertPassword(std::move(birthday)));
    ASSERT_NO_FATAL_FAILURE(openEditor(id)); // the hidden repeat switch once kept the layout busy for ever
    EXPECT_EQ(qml->find(QStringLiteral("scheduleEditTitle"))->property("text").toString(), "Edit schedule");
    // The date button shows the stored date as month/day/year.
    EXPECT_EQ(qml->find(QStringLiteral("dateButton"))->property("text").toString(), "11/20/1958");
    // A lunar birthday shows the calendar switch but no repeat switch, alarms or extras, and a
    // saved memo offers removal.
    EXPECT_TRUE(shown("calendarSwitch"));
    EXPECT_FALSE(shown("repeatSwitch"));
    EXPECT_FALSE(shown("alarm0"));
    EXPECT_FALSE(shown("extrasPanel"));
    EXPECT_TRUE(shown("removeScheduleButton"));
    qml->click(qml->find(QStringLiteral("segment2"))); // "Due date": the only switch with three segments
    // As a due date the form shows the repeat switch and the alarms, and drops the calendar
    // switch.
    ASSERT_TRUE(becomes([&] { return shown("repeatSwitch"); }, true));
    EXPECT_FALSE(shown("calendarSwitch")); // a one-time due date is solar
    EXPECT_TRUE(shown("alarm2"));
}

// An event's editor has the focus on its back arrow when it opens, Tab walks it and Escape leaves
// it as the arrow does.
TEST_F(ScheduleEditPageTest, OpensWithTheFocusOnItsBackArrowAndEscapeLeaves)
{
    addMemo(QStringLiteral("Lease"), EventDate(9, 1, 2027, {.kind = EventKind::expiry}));
    ASSERT_NO_FATAL_FAILURE(openEditor(controller->vault().passwords.at(0).id));
    QQuickWindow* window = qml->window();
    // Focus reaches the back arrow after the page opens, so becomes waits for it.
    EXPECT_TRUE(becomes([&] { return focusedName(window); }, QStringLiteral("scheduleEditBack")));
    // From the back arrow Tab goes to delete, then save, then the title field.
    for (const char* next : {"deleteButton", "saveButton", "titleField"}) {
        qml->pressKey(Qt::Key_Tab);
        EXPECT_EQ(focusedName(window).toStdString(), next);
    }
    // Escape closes the page just as the back arrow does.
    qml->pressKey(Qt::Key_Escape);
    EXPECT_TRUE(becomes([&] { return qml->find(QStringLiteral("scheduleEditPage")) == nullptr; }, true));
}

// In a window too low for the whole form, each control Tab reaches shows, down the form and back
// up; Tab leaves the notes field, typing nothing into it.
TEST_F(ScheduleEditPageTest, TabKeepsTheFocusedControlInViewInALowWindow)
{
    ASSERT_NO_FATAL_FAILURE(openEditor({}));
    QQuickWindow* window = qml->window();
    // 420 high is too low for the whole form, so the scroller has to move for the lower controls.
    window->resize(900, 420);
    auto* form = qml->find<ScheduleEditScreenState>(QStringLiteral("scheduleEditState"));
    ASSERT_NE(form, nullptr);
    form->setKind(ScheduleEditScreenState::Kind::Expiry);
    // A yearly due date shows the kind, repeat and calendar segments and the alarms, the longest
    // Tab order the form has.
    form->setRepeatYearly(true);
    QQuickItem* scroller = qml->find(QStringLiteral("scheduleEditScroller"));
    ASSERT_NE(scroller, nullptr);
    ASSERT_TRUE(becomes([&] { return focusedName(window); }, QStringLiteral("titleField")));
    // The kind, the repeat and the calendar: three controls of segments.
    const QStringList order{"titleField", "notesField", "dateButton", "segment0", "segment1", "segment2", "segment0",
                            "segment1",   "segment0",   "segment1",   "alarm0",   "alarm1",   "alarm2"};
    ASSERT_NO_FATAL_FAILURE(tabThrough(window, scroller, order));
    // Tab moved the focus on from notesField without typing a tab into it.
    EXPECT_EQ(form->notes(), QString());
}

} // namespace
