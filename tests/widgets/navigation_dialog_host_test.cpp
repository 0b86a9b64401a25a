// The dialog host's dialogs in the real QML, offscreen, over the real NavigationService: each
// dialog's answer, its cancel (button and Escape), the keyboard, and none when the vault's status
// changes while it is open. The file and folder dialogs have their own test
// (desktop_file_dialog_test.cpp).

#include "widgets/navigation_dialog_host.h"

#include "widgets/navigation_service.h"
#include "widgets/snack_bar_service.h"

#include "support/dialog_host_fixture.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

using namespace quorin;
using test::startTask;

namespace {

// Requests with only some fields given (designated initialisers would warn of the others).
ConfirmRequest confirmRequest(const QString& title, const QString& message, const QString& confirmText,
                              bool destructive)
{
    ConfirmRequest request;
    request.title = title;
    request.message = message;
    request.confirmText = confirmText;
    request.destructive = destructive;
    return request;
}

// The defaults give a plain row: no subtitle, no icon, not destructive.
ChoiceOption option(const QString& label, const QString& subtitle = {}, const QString& icon = {},
                    bool destructive = false)
{
    ChoiceOption row;
    row.label = label;
    row.subtitle = subtitle;
    row.icon = icon;
    row.destructive = destructive;
    return row;
}

TextRequest textRequest(const QString& title, const QString& initialText)
{
    TextRequest request;
    request.title = title;
    request.initialText = initialText;
    return request;
}

// The first and last days bound what can be picked; the initial day is where the picker opens, and
// the tests below show it moved into the bounds when it lies outside them.
DateRequest dateRequest(QDate first, QDate initial, QDate last)
{
    DateRequest request;
    request.first = first;
    request.initial = initial;
    request.last = last;
    return request;
}

OpenFilesRequest openRequest(const QString& title, const QStringList& extensions = {})
{
    OpenFilesRequest request;
    request.title = title;
    request.extensions = extensions;
    return request;
}

PhotoRequest photoRequest(PhotoSource source)
{
    PhotoRequest request;
    request.source = source;
    return request;
}

// Adds objectName lookups to DialogHostFixture, which provides the harness, host, navigation,
// window, lock, unlock and finished used throughout.
class NavigationDialogHostTest : public test::DialogHostFixture
{
public:
    /// Waits until the popup of that objectName has finished opening; returns it.
    QObject* opened(const char* name)
    {
        QObject* popup = nullptr;
        // Polls until the popup exists and reports opened; a popup that is found but still
        // animating in does not count.
        const bool ok = test::QmlHarness::waitFor([&] {
            popup = harness.find<QObject>(QString::fromLatin1(name));
            return popup && popup->property("opened").toBool();
        });
        EXPECT_TRUE(ok) << name << " did not open";
        // On a timeout this returns nullptr, so callers pair it with ASSERT_NE and stop there.
        return ok ? popup : nullptr;
    }
    QQuickItem* item(const char* name) { return harness.find(QString::fromLatin1(name)); }
};

// --- confirm ---

TEST_F(NavigationDialogHostTest, ConfirmAnswersYesOnlyForItsButton)
{
    // Each case names one way of answering the open confirm dialog and the answer it must give.
    struct Case
    {
        const char* name;
        std::function<void(NavigationDialogHostTest&)> act;
        bool expected;
    };
    const Case cases[] = {
        {"confirm button", [](auto& t) { t.harness.click(t.item("confirmAccept")); }, true},
        {"cancel button", [](auto& t) { t.harness.click(t.item("confirmCancel")); }, false},
        {"Escape", [](auto& t) { t.harness.pressKey(Qt::Key_Escape); }, false},
        // Not destructive: the confirm button has the focus, so Enter answers yes.
        {"Enter", [](auto& t) { t.harness.pressKey(Qt::Key_Return); }, true},
        {"lock", [](auto& t) { t.lock(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lock case leaves the vault locked, so every pass unlocks first to start from the
        // same state.
        unlock();
        // The task stays unfinished while the dialog is open; its outcome's done, value and
        // failure are read once finished reports it ended.
        auto outcome = startTask(host.confirm(confirmRequest(QStringLiteral("Restore from backup"), QStringLiteral("Continue?"), QStringLiteral("Continue"), false)));
        QObject* dialog = opened("confirmDialog");
        ASSERT_NE(dialog, nullptr);
        // The accept button shows the request's confirmText, while the cancel button always reads
        // Cancel.
        EXPECT_EQ(item("confirmAccept")->property("text").toString(), QStringLiteral("Continue"));
        EXPECT_EQ(item("confirmCancel")->property("text").toString(), QStringLiteral("Cancel"));
        c.act(*this);
        ASSERT_TRUE(finished(outcome));
        EXPECT_EQ(outcome->value, c.expected);
        // Once answered, the dialog must leave nothing on the navigation stack, or the next pass
        // would open over a leftover page.
        EXPECT_TRUE(test::QmlHarness::waitFor([&] { return navigation.depth() == 0; }));
    }
}

TEST_F(NavigationDialogHostTest, DestructiveConfirmKeepsEnterOnCancelAndTabReachesTheErase)
{
    // destructive is true here, which changes where the focus starts.
    auto outcome = startTask(host.confirm(confirmRequest(QStringLiteral("Erase everything"), QStringLiteral("Permanently erase ALL data?"), QStringLiteral("Erase everything"), true)));
    ASSERT_NE(opened("confirmDialog"), nullptr);
    QQuickItem* cancel = item("confirmCancel");
    QQuickItem* erase = item("confirmAccept");
    EXPECT_TRUE(erase->property("destructive").toBool());
    // For a destructive confirm the focus starts on Cancel, so a stray Enter cannot erase.
    ASSERT_TRUE(test::QmlHarness::waitFor([&] { return cancel->hasActiveFocus(); }));
    // The keyboard focus shows as a ring on the focused button only.
    EXPECT_TRUE(cancel->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
    EXPECT_FALSE(erase->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
    // Only an explicit Tab moves the focus to the erase button; Enter then answers yes.
    harness.pressKey(Qt::Key_Tab);
    ASSERT_TRUE(test::QmlHarness::waitFor([&] { return erase->hasActiveFocus(); }));
    EXPECT_TRUE(erase->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
    harness.pressKey(Qt::Key_Return);
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, true);
}

// --- choices ---

ChoiceRequest autoLockChoices()
{
    // checked = 2 marks the third row, After 5 minutes, as the current one.
    return {.title = QStringLiteral("Auto-lock"),
            .message = {},
            .options = {option(QStringLiteral("Immediately")), option(QStringLiteral("After 1 minute")),
                        option(QStringLiteral("After 5 minutes")), option(QStringLiteral("Never"))},
            .checked = 2};
}

TEST_F(NavigationDialogHostTest, ChoiceSheetMarksTheCurrentRowAndAnswersTheTappedOne)
{
    auto outcome = startTask(host.chooseOne(autoLockChoices()));
    ASSERT_NE(opened("choiceSheet"), nullptr);
    // Rows are named choiceRow0, choiceRow1 and so on by index, so choiceRow2 is the checked one
    // and carries the visible check mark.
    EXPECT_TRUE(item("choiceRow2")->findChild<QQuickItem*>(QStringLiteral("choiceCheck"))->isVisible());
    EXPECT_FALSE(item("choiceRow1")->findChild<QQuickItem*>(QStringLiteral("choiceCheck"))->isVisible());
    // The whole sheet, its last row included, sits inside the window.
    QQuickItem* last = item("choiceRow3");
    EXPECT_TRUE(test::QmlHarness::waitFor([&] {
        // Waits while the sheet may still be moving in: the bottom edge of the last row must lie
        // within the window and the row must be at least 56 pixels tall.
        return last->mapToScene(QPointF(0, last->height())).y() <= window->height() && last->height() >= 56;
    }));
    harness.click(item("choiceRow3"));
    ASSERT_TRUE(finished(outcome));
    // The answer is the index of the tapped row: 3 for Never.
    EXPECT_EQ(outcome->value, std::optional<int>(3));
}

TEST_F(NavigationDialogHostTest, ChoiceSheetWorksFromTheKeyboard)
{
    // The focus starts on the checked row; Up moves to the row above; Enter picks it.
    auto outcome = startTask(host.chooseOne(autoLockChoices()));
    ASSERT_NE(opened("choiceSheet"), nullptr);
    // The keyboard focus starts on the checked row, index 2.
    ASSERT_TRUE(test::QmlHarness::waitFor([&] { return item("choiceRow2")->hasActiveFocus(); }));
    harness.pressKey(Qt::Key_Up);
    // No wait here: the Up key moves the focus before pressKey returns.
    ASSERT_TRUE(item("choiceRow1")->hasActiveFocus());
    EXPECT_TRUE(item("choiceRow1")->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
    harness.pressKey(Qt::Key_Return);
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, std::optional<int>(1));
}

TEST_F(NavigationDialogHostTest, ChoicesAnswerNoneOnEscapeCancelAndLock)
{
    using Call = std::function<QCoro::Task<std::optional<int>>(DialogHost&)>;
    struct Case
    {
        const char* name;
        Call call;
        const char* popup;
        std::function<void(NavigationDialogHostTest&)> act;
    };
    // All three show the same autoLockChoices; only the popup and the ways of cancelling differ.
    const Call sheet = [](DialogHost& h) { return h.chooseOne(autoLockChoices()); };
    const Call actions = [](DialogHost& h) { return h.chooseAction(autoLockChoices()); };
    const Call dialog = [](DialogHost& h) { return h.chooseInDialog(autoLockChoices()); };
    const auto escape = [](NavigationDialogHostTest& t) { t.harness.pressKey(Qt::Key_Escape); };
    const auto lock = [](NavigationDialogHostTest& t) { t.lock(); };
    const Case cases[] = {
        {"sheet, Escape", sheet, "choiceSheet", escape},
        {"sheet, lock", sheet, "choiceSheet", lock},
        {"actions, lock", actions, "choiceSheet", lock},
        {"dialog, Escape", dialog, "choiceDialog", escape},
        {"dialog, Cancel", dialog, "choiceDialog", [](auto& t) { t.harness.click(t.item("choiceCancel")); }},
        {"dialog, lock", dialog, "choiceDialog", lock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unlock();
        auto outcome = startTask(c.call(host));
        ASSERT_NE(opened(c.popup), nullptr);
        c.act(*this);
        ASSERT_TRUE(finished(outcome));
        // The outer optional is engaged because the task returned; the inner one is empty because
        // nothing was chosen.
        EXPECT_EQ(outcome->value, std::optional<std::optional<int>>(std::optional<int>()));
        EXPECT_TRUE(test::QmlHarness::waitFor([&] { return navigation.depth() == 0; }));
    }
}

TEST_F(NavigationDialogHostTest, ActionSheetHasNoCheckMarkAndDialogAnswersItsRow)
{
    auto actions = startTask(host.chooseAction(autoLockChoices()));
    ASSERT_NE(opened("choiceSheet"), nullptr);
    // chooseAction ignores checked = 2: no row shows a check mark.
    EXPECT_FALSE(item("choiceRow2")->findChild<QQuickItem*>(QStringLiteral("choiceCheck"))->isVisible());
    harness.click(item("choiceRow0"));
    ASSERT_TRUE(finished(actions));
    EXPECT_EQ(actions->value, std::optional<int>(0));

    // checked is nullopt, so no row is current and the focus starts on the first row.
    ChoiceRequest erase{.title = QStringLiteral("Reset / erase app"),
                        .message = QStringLiteral("How do you want to erase?"),
                        .options = {option(QStringLiteral("Keep data & erase"), QStringLiteral("Save a backup first"),
                                           QStringLiteral("save")),
                                    option(QStringLiteral("Erase everything"), QStringLiteral("Permanently delete"),
                                           QStringLiteral("delete"), true)},
                        .checked = std::nullopt};
    auto choice = startTask(host.chooseInDialog(erase));
    ASSERT_NE(opened("choiceDialog"), nullptr);
    // Tab from the first row reaches the second; Enter picks it.
    ASSERT_TRUE(test::QmlHarness::waitFor([&] { return item("choiceRow0")->hasActiveFocus(); }));
    harness.pressKey(Qt::Key_Tab);
    // Tab and Return are sent back to back with no wait, so the focus must already be on row 1
    // when Return arrives; the answer is its index.
    harness.pressKey(Qt::Key_Return);
    ASSERT_TRUE(finished(choice));
    EXPECT_EQ(choice->value, std::optional<int>(1));
}

// --- text ---

TEST_F(NavigationDialogHostTest, TextInputAnswersTheTypedTextAndRefusesAnEmptyOne)
{
    // allowEmpty is false, so the accept button must stay disabled until there is real text.
    auto outcome = startTask(host.askText({.title = QStringLiteral("New category"),
                                       .message = {},
                                       .label = QStringLiteral("Name"),
                                       .placeholder = QStringLiteral("Category name"),
                                       .initialText = {},
                                       .confirmText = QStringLiteral("Add"),
                                       .maxLength = 20,
                                       .allowEmpty = false}));
    ASSERT_NE(opened("textInputDialog"), nullptr);
    QQuickItem* field = item("textInputField");
    ASSERT_TRUE(test::QmlHarness::waitFor([&] { return field->hasActiveFocus(); }));
    // Disabled while the field is empty.
    EXPECT_FALSE(item("textInputAccept")->isEnabled());
    // Spaces alone count as empty.
    harness.typeText(QStringLiteral("   "));
    EXPECT_FALSE(item("textInputAccept")->isEnabled());
    // Return on an empty field must not answer; processEvents lets any answer it might have queued
    // arrive before done is checked.
    harness.pressKey(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(outcome->done);
    harness.typeText(QStringLiteral("Bank 2"));
    EXPECT_TRUE(item("textInputAccept")->isEnabled());
    harness.pressKey(Qt::Key_Return);
    ASSERT_TRUE(finished(outcome));
    // The spaces typed first are kept: they only count as empty on their own, and the text is not
    // trimmed.
    EXPECT_EQ(outcome->value, std::optional<std::optional<QString>>(QStringLiteral("   Bank 2")));
}

TEST_F(NavigationDialogHostTest, TextInputAnswersNoneOnEscapeAndLock)
{
    // Two passes: one cancels with Escape, the other by locking the vault.
    for (const bool byLock : {false, true}) {
        SCOPED_TRACE(byLock ? "lock" : "Escape");
        unlock();
        auto outcome = startTask(host.askText(textRequest(QStringLiteral("Rename"), QStringLiteral("Old"))));
        ASSERT_NE(opened("textInputDialog"), nullptr);
        // The field opens holding the request's initialText.
        EXPECT_EQ(item("textInputField")->property("text").toString(), QStringLiteral("Old"));
        if (byLock)
            lock();
        else
            harness.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(finished(outcome));
        EXPECT_EQ(outcome->value, std::optional<std::optional<QString>>(std::optional<QString>()));
    }
}

// --- date picker ---

TEST_F(NavigationDialogHostTest, DatePickerKeyboardMovesWithinTheBoundsAndEnterPicks)
{
    // A one-time due date: nothing before "today" (here 2026-12-16) can be picked.
    auto outcome = startTask(host.pickDate(dateRequest(QDate(2026, 12, 16), QDate(2026, 12, 1), QDate(2027, 1, 20))));
    QObject* dialog = opened("datePickerDialog");
    ASSERT_NE(dialog, nullptr);
    // The dialog's model exposes the keyboard cursor as an ISO date string in cursorIso.
    auto* model = dialog->property("model").value<QObject*>();
    ASSERT_NE(model, nullptr);
    // The initial day before the first one opens on the first one.
    EXPECT_EQ(model->property("cursorIso").toString(), QStringLiteral("2026-12-16"));
    QQuickItem* grid = item("datePickerGrid");
    ASSERT_TRUE(test::QmlHarness::waitFor([&] { return grid->hasActiveFocus(); }));
    EXPECT_TRUE(grid->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
    // The first day lies in the month shown, so there is no earlier month to go back to.
    EXPECT_FALSE(item("datePickerPrevious")->isEnabled());

    struct Step
    {
        Qt::Key key;
        const char* expected;
    };
    // Left and Right move one day, Up and Down one week, PageUp and PageDown one month, each
    // clamped into the bounds: from 12-24, PageDown gives 01-24, clamped to 01-20; from 01-19,
    // PageUp gives 12-19.
    const Step steps[] = {
        {Qt::Key_Left, "2026-12-16"},     // the first day: no further back
        {Qt::Key_Up, "2026-12-16"},
        {Qt::Key_PageUp, "2026-12-16"},
        {Qt::Key_Right, "2026-12-17"},
        {Qt::Key_Down, "2026-12-24"},
        {Qt::Key_PageDown, "2027-01-20"}, // a month on would be 01-24, past the last day
        {Qt::Key_Right, "2027-01-20"},
        {Qt::Key_Left, "2027-01-19"},
        {Qt::Key_PageUp, "2026-12-19"},
    };
    for (const Step& step : steps) {
        harness.pressKey(step.key);
        EXPECT_EQ(model->property("cursorIso").toString(), QString::fromLatin1(step.expected))
            << "after key " << step.key;
    }
    // Enter picks the day under the cursor.
    harness.pressKey(Qt::Key_Return);
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, std::optional<std::optional<QDate>>(QDate(2026, 12, 19)));
}

// The month and the year lists from the keyboard: Tab from the days reaches them, the arrows and
// Home/End choose, and the day shown stays within the bounds; OK picks it.
TEST_F(NavigationDialogHostTest, DatePickerMonthAndYearListsChooseFromTheKeyboardWithinTheBounds)
{
    // The initial 2026-03-15 lies within bounds from 1950-06-10 to 2030-01-20, so only the later
    // list choices get clamped.
    auto outcome = startTask(host.pickDate(dateRequest(QDate(1950, 6, 10), QDate(2026, 3, 15), QDate(2030, 1, 20))));
    QObject* dialog = opened("datePickerDialog");
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->property("model").value<QObject*>();
    QQuickItem* monthBox = item("datePickerMonthBox");
    QQuickItem* yearBox = item("datePickerYearBox");
    ASSERT_TRUE(monthBox && yearBox);
    ASSERT_TRUE(test::becomes([&] { return item("datePickerGrid")->hasActiveFocus(); }, true));

    struct Step
    {
        QQuickItem* box;
        Qt::Key key;
        int presses;
        const char* expected;
    };
    // From March, Down twice gives May; Home gives January; year Home gives 1950-01-15, before the
    // first day, so 1950-06-10; ten Downs give 1960-06-10; four Ups give February; End gives
    // 2030-02-10, after the last day, so 2030-01-20.
    const Step steps[] = {
        {monthBox, Qt::Key_Down, 2, "2026-05-15"},
        {monthBox, Qt::Key_Home, 1, "2026-01-15"},
        {yearBox, Qt::Key_Home, 1, "1950-06-10"}, // January 1950 is before the first day
        {yearBox, Qt::Key_Down, 10, "1960-06-10"},
        {monthBox, Qt::Key_Up, 4, "1960-02-10"},
        {yearBox, Qt::Key_End, 1, "2030-01-20"}, // February 2030 is after the last day
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.expected);
        if (!step.box->hasActiveFocus()) {
            // The year list follows the month list, which follows the days.
            QTest::keyClick(window, Qt::Key_Tab, step.box == yearBox ? Qt::NoModifier : Qt::ShiftModifier);
            // Waits for the focus to arrive before pressing keys, or they would go to the item
            // that had it before.
            ASSERT_TRUE(test::becomes([&] { return step.box->hasActiveFocus(); }, true));
        }
        for (int i = 0; i < step.presses; ++i)
            harness.pressKey(step.key);
        const QDate shown = QDate::fromString(QString::fromLatin1(step.expected), Qt::ISODate);
        EXPECT_EQ(model->property("cursorIso").toString(), QString::fromLatin1(step.expected));
        // The month box shows the name from the model's monthNames, indexed from 0, for the
        // cursor's month.
        EXPECT_EQ(monthBox->property("displayText").toString(),
                  model->property("monthNames").toStringList().value(shown.month() - 1));
        EXPECT_EQ(yearBox->property("displayText").toString(), QString::number(shown.year()));
    }
    harness.click(item("datePickerAccept"));
    ASSERT_TRUE(finished(outcome));
    // The clamped day from the last step is what OK answers.
    EXPECT_EQ(outcome->value, std::optional<std::optional<QDate>>(QDate(2030, 1, 20)));
}

// Tab and Shift+Tab go round the whole dialog, the days included, also after the month or the
// year was changed from its list; the digits of a year typed quickly reach that year.
TEST_F(NavigationDialogHostTest, DatePickerTabReachesTheDaysAfterAListChoiceAndTypedDigitsFindTheYear)
{
    // Bounds from 1900 to 2200 leave every date below unclamped.
    auto outcome = startTask(host.pickDate(dateRequest(QDate(1900, 1, 1), QDate(2026, 3, 15), QDate(2200, 1, 1))));
    QObject* dialog = opened("datePickerDialog");
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->property("model").value<QObject*>();
    QQuickItem* grid = item("datePickerGrid");
    QQuickItem* monthBox = item("datePickerMonthBox");
    QQuickItem* yearBox = item("datePickerYearBox");
    ASSERT_TRUE(test::becomes([&] { return grid->hasActiveFocus(); }, true));
    const QStringList round = {"datePickerMonthBox", "datePickerYearBox", "datePickerPrevious",
                               "datePickerNext",     "datePickerCancel",  "datePickerAccept",
                               "datePickerGrid"};
    // Presses the key once per stop of the round and records the focused item's objectName after
    // each, an empty string if nothing has focus; Backtab is sent with Shift as a real Shift+Tab
    // would be.
    const auto goRound = [&](Qt::Key key) {
        QStringList seen;
        for (qsizetype i = 0; i < round.size(); ++i) {
            QTest::keyClick(window, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            seen.append(window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString());
        }
        return seen;
    };

    // TabFocusReason makes the month list behave as if it had been reached by Tab.
    monthBox->forceActiveFocus(Qt::TabFocusReason);
    // Down in the month list moves March to April and keeps the day.
    harness.pressKey(Qt::Key_Down);
    EXPECT_EQ(model->property("cursorIso").toString(), QStringLiteral("2026-04-15"));
    QStringList fromMonth = round;
    // Rotates the round so it starts at the year list and ends back on the month list where it
    // began.
    fromMonth.move(0, round.size() - 1); // the round starts after the month list
    EXPECT_EQ(goRound(Qt::Key_Tab), fromMonth);

    yearBox->forceActiveFocus(Qt::TabFocusReason);
    // The digits 1, 9, 8 and 5 go in with no pause, so they form one search that reaches the year
    // 1985.
    for (const char digit : QByteArrayLiteral("1985"))
        QTest::keyClick(window, digit);
    EXPECT_EQ(model->property("cursorIso").toString(), QStringLiteral("1985-04-15"));
    EXPECT_EQ(yearBox->property("displayText").toString(), QStringLiteral("1985"));
    const QStringList backFromYear = {"datePickerMonthBox", "datePickerGrid",     "datePickerAccept",
                                      "datePickerCancel",   "datePickerNext",     "datePickerPrevious",
                                      "datePickerYearBox"};
    // Backwards from the year list the round runs in reverse and ends on the year list again.
    EXPECT_EQ(goRound(Qt::Key_Backtab), backFromYear);

    // Back on the days the arrows move the day again; a pause starts a new search.
    ASSERT_TRUE(yearBox->hasActiveFocus());
    // Two Shift+Tabs from the year list go through the month list to the days.
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(grid->hasActiveFocus());
    harness.pressKey(Qt::Key_Right);
    // The arrows move the day again after the list choices: 1985-04-15 to 1985-04-16.
    EXPECT_EQ(model->property("cursorIso").toString(), QStringLiteral("1985-04-16"));
    yearBox->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, '2');
    // A pause of over a second between the digits makes '1' start a new search instead of
    // extending the '2'; the first year starting with 1 is 1900.
    QTest::qWait(1100);
    QTest::keyClick(window, '1');
    // The month and day are kept when the year changes.
    EXPECT_EQ(model->property("cursorIso").toString(), QStringLiteral("1900-04-16"));
    harness.click(item("datePickerAccept"));
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, std::optional<std::optional<QDate>>(QDate(1900, 4, 16)));
}

TEST_F(NavigationDialogHostTest, DatePickerTapSelectsOnlySelectableDaysAndOkPicks)
{
    // Days from 12-10 to 12-20 are selectable; the picker opens on 12-12.
    auto outcome = startTask(host.pickDate(dateRequest(QDate(2026, 12, 10), QDate(2026, 12, 12), QDate(2026, 12, 20))));
    QObject* dialog = opened("datePickerDialog");
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->property("model").value<QObject*>();
    // The last day falls in December 2026, so there is no later month to go to.
    EXPECT_FALSE(item("datePickerNext")->isEnabled());
    // December 2026 starts on a Tuesday: cell 0 is Sunday 29 November (blank), cell 2 the 1st.
    QQuickItem* firstOfMonth = item("dateCell2");
    ASSERT_NE(firstOfMonth, nullptr);
    EXPECT_EQ(firstOfMonth->property("day").toInt(), 1);
    // Cells outside the month are hidden.
    EXPECT_FALSE(item("dateCell0")->isVisible());
    // The 1st is before the first day, so it is disabled, and a tap on it leaves the cursor on
    // 12-12.
    EXPECT_FALSE(firstOfMonth->isEnabled());
    harness.click(firstOfMonth);
    EXPECT_EQ(model->property("cursorIso").toString(), QStringLiteral("2026-12-12"));
    // Cell 2 holds the 1st, so cell 19 holds the 18th.
    QQuickItem* eighteenth = item("dateCell19");
    ASSERT_EQ(eighteenth->property("day").toInt(), 18);
    // A tap selects the day and leaves the dialog open for OK, which then picks it; nothing of
    // either press reaches the screen below.
    harness.click(eighteenth);
    QCoreApplication::processEvents();
    // A single tap only moves the cursor; the task is still waiting.
    EXPECT_FALSE(outcome->done);
    EXPECT_TRUE(dialog->property("opened").toBool());
    EXPECT_EQ(model->property("cursorIso").toString(), QStringLiteral("2026-12-18"));
    harness.click(item("datePickerAccept"));
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, std::optional<std::optional<QDate>>(QDate(2026, 12, 18)));
    // beneath counts the presses that reached the item under the dialog; none of the taps may fall
    // through.
    EXPECT_EQ(item("beneath")->property("presses").toInt(), 0);
}

TEST_F(NavigationDialogHostTest, DatePickerDoubleTapPicksTheDayAtOnce)
{
    auto outcome = startTask(host.pickDate(dateRequest(QDate(2026, 12, 10), QDate(2026, 12, 12), QDate(2026, 12, 20))));
    ASSERT_NE(opened("datePickerDialog"), nullptr);
    QQuickItem* eighteenth = item("dateCell19");
    // The cell's centre in scene coordinates, which is what the window-level double click takes.
    const QPointF centre = eighteenth->mapToScene(QPointF(eighteenth->width() / 2, eighteenth->height() / 2));
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, std::optional<std::optional<QDate>>(QDate(2026, 12, 18)));
    // A double click answers and closes at once, with no OK press.
    EXPECT_TRUE(test::QmlHarness::waitFor([&] { return navigation.depth() == 0; }));
    EXPECT_EQ(item("beneath")->property("presses").toInt(), 0);
}

TEST_F(NavigationDialogHostTest, DatePickerAnswersNoneOnEscapeCancelAndLock)
{
    // The three ways of cancelling: Escape, the Cancel button and locking the vault.
    const std::function<void(NavigationDialogHostTest&)> acts[] = {
        [](auto& t) { t.harness.pressKey(Qt::Key_Escape); },
        [](auto& t) { t.harness.click(t.item("datePickerCancel")); },
        [](auto& t) { t.lock(); },
    };
    for (const auto& act : acts) {
        unlock();
        auto outcome = startTask(host.pickDate(dateRequest(QDate(1900, 1, 1), QDate(2026, 3, 5), QDate(2200, 1, 1))));
        ASSERT_NE(opened("datePickerDialog"), nullptr);
        act(*this);
        ASSERT_TRUE(finished(outcome));
        EXPECT_EQ(outcome->value, std::optional<std::optional<QDate>>(std::optional<QDate>()));
    }
}

// --- photo source ---

TEST_F(NavigationDialogHostTest, PhotoSourceSheetOffersGalleryAndCameraAndTheCameraFails)
{
    // The gallery is row 0 and the camera row 1; each answers its own PhotoSource.
    const std::pair<const char*, PhotoSource> rows[] = {{"choiceRow0", PhotoSource::library},
                                                         {"choiceRow1", PhotoSource::camera}};
    for (const auto& [row, source] : rows) {
        auto outcome = startTask(host.askPhotoSource());
        ASSERT_NE(opened("choiceSheet"), nullptr);
        EXPECT_EQ(item("choiceRow0")->property("text").toString(), QStringLiteral("Choose from gallery"));
        EXPECT_EQ(item("choiceRow1")->property("text").toString(), QStringLiteral("Take a photo"));
        harness.click(item(row));
        ASSERT_TRUE(finished(outcome));
        EXPECT_EQ(outcome->value, std::optional<std::optional<PhotoSource>>(source));
    }
    // Picking from the camera fails with PhotoSourceUnavailableException and pushes nothing onto
    // the navigation stack.
    auto camera = startTask(host.pickPhoto(photoRequest(PhotoSource::camera)));
    ASSERT_TRUE(finished(camera));
    EXPECT_TRUE(camera->failure);
    EXPECT_THROW(std::rethrow_exception(camera->failure), PhotoSourceUnavailableException);
    EXPECT_EQ(navigation.depth(), 0);
}

TEST_F(NavigationDialogHostTest, ADialogWithoutAWindowIsAnErrorNotACrash)
{
    // A NavigationService with no window, so its host has nowhere to show a dialog.
    NavigationService detached;
    NavigationDialogHost orphan(detached);
    auto confirm = startTask(orphan.confirm(confirmRequest(QStringLiteral("?"), {}, {}, false)));
    auto files = startTask(orphan.pickOpenFiles(openRequest(QStringLiteral("Open"))));
    ASSERT_TRUE(finished(confirm));
    ASSERT_TRUE(finished(files));
    // Both the confirm and the file request fail with DialogUnavailableException instead of
    // crashing.
    EXPECT_THROW(std::rethrow_exception(confirm->failure), DialogUnavailableException);
    EXPECT_THROW(std::rethrow_exception(files->failure), DialogUnavailableException);

    // The older one-file interface, whose callers take none for a cancel, tells the user instead.
    SnackBarService::instance()->clear();
    auto path = startTask(orphan.askOpenPath(QStringLiteral("Restore from backup")));
    ASSERT_TRUE(finished(path));
    EXPECT_FALSE(path->failure);
    // Unlike the calls above, this one does not fail: it answers none, like a cancel, and shows a
    // snack bar message instead.
    EXPECT_EQ(path->value, std::optional<std::optional<QString>>(std::optional<QString>()));
    EXPECT_EQ(SnackBarService::instance()->current(), QStringLiteral("This dialog could not be opened."));
    // Cleared again so the message does not leak into later tests.
    SnackBarService::instance()->clear();
}

} // namespace

