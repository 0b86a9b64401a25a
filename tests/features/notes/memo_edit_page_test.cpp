/*
 * Offscreen tests of the memo editor page over the shared editor fixture and a real vault
 * controller: save rules, event dates, edits that happen meanwhile, the owner check around the
 * stored password, the clipboard guard, password suggestions, site opening, and keyboard focus and
 * Tab order. Each test pushes the page with open, drives it by object name with type, click and
 * pressKey, then reads the page's MemoEditState through editor() or the stored record through the
 * controller. Scripted dialogs and a fake authenticator answer for the user, and results that
 * arrive later are polled with becomes.
 */
#include "features/notes/memo_editor_harness.h"

#include "core/util/clipboard_guard.h"
#include "features/notes/memo_edit_state.h"
#include "l10n/app_localizations.h"
#include "support/failing_file_ops.h"
#include "support/fake_desktop_opener.h"
#include "support/focus_in_view.h"
#include "support/wait_until.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;
using namespace std::chrono_literals;

namespace {

// Fixture shared by every test here and by the parameterised suites derived from it.
class MemoEditPageTest : public EditorScreenFixture
{
protected:
    // The clear delay is set through a static call, so a test that shortens it would pass the
    // short delay on to every later test; it is put back to the configured seconds before the base
    // tear-down runs.
    void TearDown() override
    {
        ClipboardGuard::setClearDelayForTests(std::chrono::seconds(ClipboardGuard::clearAfterSeconds));
        EditorScreenFixture::TearDown();
    }

    // Pushes the memo edit page with the given memoId; an empty id opens it for a new memo, as the
    // "Add memo" title check shows.
    QQuickItem* open(const QString& memoId = {})
    {
        return push(memoEditUrl, {{QStringLiteral("memoId"), memoId}}, QStringLiteral("memoEditPage"));
    }
    // Null until the page and its state object exist.
    [[nodiscard]] MemoEditState* editor() const { return find<MemoEditState>(QStringLiteral("memoEditState")); }

    // Writes the entry through the controller and returns the vault's copy, so the test holds the
    // record as stored, with its times and history, not the one it built.
    PasswordEntry stored(PasswordEntry entry)
    {
        await(controller->upsertPassword(entry));
        return *controller->passwordById(entry.id);
    }

    // Dereferences with no check, so it is only for ids the test knows to be in the vault.
    [[nodiscard]] PasswordEntry current(const QString& id) const { return *controller->passwordById(id); }
    [[nodiscard]] static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    /// Waits until a section's reveal has scrolled the form so that the section's top stands at a
    /// tenth of the form's height (or the form can scroll no further).
    void waitRevealed(const QString& section) const
    {
        // Both the form and its reveal animation must exist, or the wait below could never
        // succeed.
        auto* form = find(QStringLiteral("memoForm"));
        auto* animation = find<QObject>(QStringLiteral("revealAnimation"));
        ASSERT_TRUE(form && animation);
        const auto placed = [&] {
            QQuickItem* panel = find(section);
            // A frame where the panel passes its target mid-scroll does not count; the animation
            // must have stopped.
            if (!panel || animation->property("running").toBool())
                return false;
            const qreal top = panel->mapToItem(form, QPointF(0, 0)).y();
            const qreal wanted = form->height() * 0.1;
            const qreal maxY = form->property("contentHeight").toReal() - form->height();
            const qreal contentY = form->property("contentY").toReal();
            // Example: with a form 500 high the target is 50, so a top of 51 passes. A top of 120
            // passes only when contentY is within one pixel of contentHeight minus 500, meaning
            // the form is scrolled to its end.
            return std::abs(top - wanted) < 2 || (top > wanted && contentY >= maxY - 1);
        };
        ASSERT_TRUE(becomes(placed, true)) << section.toStdString();
    }

    /// Clicks the segment of a segmented control.
    void clickSegment(const QString& control, int index) const
    {
        // Waits one frame so the control has laid out and created its segments before they are
        // searched.
        nextFrame();
        // The search starts below the given control, since other segmented controls on the page
        // use the same segment0, segment1 names.
        QQuickItem* segment = findBelow(find(control), "segment" + QString::number(index));
        ASSERT_NE(segment, nullptr);
        qml->click(segment);
        QCoreApplication::processEvents();
    }
    // Depth-first search of the visual children by object name. It returns the first match in
    // child order, and null for a null item or when nothing matches.
    static QQuickItem* findBelow(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = findBelow(child, name))
                return found;
        }
        return nullptr;
    }
};

// A title of only spaces counts as blank. The save shows a snack bar, nothing reaches the vault,
// and the page stays with the typed content kept.
TEST_F(MemoEditPageTest, BlankTitleOrContentStoresNothingAndKeepsTheForm)
{
    open();
    type("titleField", "   ");
    type("contentField", "some content");
    click("footerSaveButton");
    EXPECT_EQ(snack(), "Title and content are required");
    EXPECT_TRUE(controller->vault().passwords.isEmpty());
    EXPECT_NE(find("memoEditPage"), nullptr);
    EXPECT_EQ(text("contentField"), "some content");
}

// The title is stored trimmed while the password keeps its trailing space. A memo with no site
// section opened is stored with an empty address and login id and with no event date.
TEST_F(MemoEditPageTest, NewMemoWithoutSiteSectionStoresEmptySignInAndClosesThePage)
{
    open();
    EXPECT_EQ(text("memoPageTitle"), "Add memo");
    EXPECT_FALSE(shown("memoDeleteButton"));
    EXPECT_FALSE(shown("metaBox"));
    type("titleField", " Bank ");
    type("contentField", "card 1234 #money");
    type("passwordField", "pw 1 ");
    // The password of a new memo shows in clear, and its eye hides it with no owner check.
    EXPECT_FALSE(find("passwordField")->property("hidden").toBool());
    qml->click(find("passwordField")->findChild<QQuickItem*>("eyeButton"));
    EXPECT_TRUE(find("passwordField")->property("hidden").toBool());
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    ASSERT_EQ(controller->vault().passwords.size(), 1);
    const PasswordEntry saved = controller->vault().passwords.first();
    EXPECT_EQ(saved.title, "Bank");
    EXPECT_EQ(saved.note, "card 1234 #money");
    EXPECT_EQ(saved.password, "pw 1 ");
    EXPECT_EQ(saved.url, "");
    EXPECT_EQ(saved.userId, "");
    EXPECT_FALSE(saved.eventDate);
    // Hiding the new memo's password never called on the authenticator.
    EXPECT_TRUE(authenticator->prompts.isEmpty());
}

struct PressCase
{
    const char* name;
    // Each entry names one way of saving: the header button, the footer button, or Return in the
    // title field.
    std::vector<const char*> presses; // "button", "footer", "enter"
};

class DoublePress : public MemoEditPageTest, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P(DoublePress, StoresOneMemo)
{
    open();
    type("titleField", "Title");
    type("contentField", "Content");
    // The presses come faster than the save: the vault file is written once at most.
    for (const char* press : GetParam().presses) {
        // Return is sent to the window after the title field takes the focus, so the key reaches
        // the form and not whatever held the focus before.
        if (QByteArray(press) == "enter") {
            find("titleField")->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            // A button that is already gone is skipped, because the first save may have closed the
            // page before the second press.
            QQuickItem* item = find(QByteArray(press) == "button" ? "memoSaveButton" : "footerSaveButton");
            if (item)
                qml->click(item);
        }
    }
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    // Leaves time for a second save, had one started, to finish before the counts are read.
    QTest::qWait(50);
    EXPECT_EQ(controller->vault().passwords.size(), 1);
    // The disk copy is checked as well, so a second write hidden by the in-memory vault would
    // still show.
    EXPECT_EQ(diskVault(dataKey()).passwords.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, DoublePress,
                         ::testing::Values(PressCase{"ButtonTwice", {"button", "button"}},
                                           PressCase{"ButtonThenFooter", {"button", "footer"}},
                                           PressCase{"FooterThenEnter", {"footer", "enter"}},
                                           PressCase{"EnterThenButton", {"enter", "button"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateCase
{
    // Name used for the generated test.
    const char* name;
    EventDate date;
};

class UntouchedDate : public MemoEditPageTest, public ::testing::WithParamInterface<DateCase>
{
};

// Only the content changes, and the stored event date must come back equal in every field.
TEST_P(UntouchedDate, IsSavedExactlyAsStored)
{
    const EventDate date = GetParam().date;
    // Stored with the case's date and then reopened, so the form starts from the record as the
    // vault keeps it.
    const PasswordEntry memo = stored(PasswordEntry("Event", "note", "pw", {.eventDate = date}));
    open(memo.id);
    // The form holds the stored integers; no year is made up and no day moved.
    EXPECT_EQ(editor()->eventMonth(), date.month);
    EXPECT_EQ(editor()->eventDay(), date.day);
    EXPECT_EQ(editor()->eventYear(), date.year);
    EXPECT_TRUE(shown("eventPanel"));
    type("contentField", "changed note");
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    EXPECT_EQ(current(memo.id).eventDate, date);
    EXPECT_EQ(current(memo.id).note, "changed note");
}

// The cases are a leap day with no year, a lunar 30th, a day with no year, and a yearly due date
// carrying two pre-alarms.
INSTANTIATE_TEST_SUITE_P(
    Dates, UntouchedDate,
    ::testing::Values(
        DateCase{"YearlessLeapDay", EventDate(2, 29, std::nullopt, {.kind = EventKind::birthday})},
        DateCase{"LunarDayThirty",
                 EventDate(2, 30, 2024, {.kind = EventKind::anniversary, .calendar = CalendarType::lunar})},
        DateCase{"NoYear", EventDate(11, 3, std::nullopt, {.kind = EventKind::anniversary})},
        DateCase{"DueDateWithAlarms",
                 EventDate(1, 31, 2020,
                           {.kind = EventKind::expiry,
                            .repeatYearly = true,
                            .preAlarms = {PreAlarm::oneDay, PreAlarm::oneMonth}})}),
    [](const auto& info) { return std::string(info.param.name); });

// Choosing segment 0 (Birthday) changes only the kind; the stored leap day and its missing year
// survive the save.
TEST_F(MemoEditPageTest, ChangingOnlyTheKindKeepsTheStoredDayAndMissingYear)
{
    const PasswordEntry memo = stored(PasswordEntry("Event", "note", "pw", {.eventDate = EventDate(2, 29, std::nullopt)}));
    open(memo.id);
    clickSegment("eventKindControl", 0);
    ASSERT_EQ(editor()->eventKind(), MemoEditState::Kind::Birthday);
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    const EventDate saved = *current(memo.id).eventDate;
    EXPECT_EQ(saved.kind, EventKind::birthday);
    EXPECT_EQ(saved.month, 2);
    EXPECT_EQ(saved.day, 29);
    EXPECT_EQ(saved.year, std::nullopt);
}

// The lunar chip and the yearly repeat are chosen first, so the later switch to one-time shows
// that the save goes back to solar and clears the date picked under yearly.
TEST_F(MemoEditPageTest, OneTimeDueDateSavesSolarWithAlarmsInTickOrderAndClearsAPastDate)
{
    open();
    type("titleField", "Passport");
    type("contentField", "renew");
    click("eventSectionButton");
    ASSERT_TRUE(shown("eventPanel"));
    // The panel is waited on until it has scrolled into place, so the later clicks land on
    // controls in view.
    ASSERT_NO_FATAL_FAILURE(waitRevealed("eventPanel"));
    qml->click(find("lunarChip"));
    clickSegment("eventKindControl", 2);
    // Repeats yearly with a past date, then one-time: the date is cleared.
    clickSegment("repeatControl", 1);
    dialogs.willPickDate(QDate(2001, 5, 6));
    click("eventDateButton");
    ASSERT_TRUE(becomes([&] { return editor()->hasEventDate(); }, true));
    // For a yearly date the picker opens far in the past; the check below shows that for one-time
    // it opens from today.
    EXPECT_EQ(dialogs.asked.back().kind, ScriptedDialogHost::Kind::pickDate);
    EXPECT_EQ(std::get<DateRequest>(dialogs.asked.back().request).first, QDate(1900, 1, 1));
    clickSegment("repeatControl", 0);
    EXPECT_FALSE(editor()->hasEventDate());
    EXPECT_EQ(text("eventDateButton"), "Select date");

    // A one-time due date is picked from today on.
    const QDate later = QDate::currentDate().addDays(40);
    dialogs.willPickDate(later);
    click("eventDateButton");
    ASSERT_TRUE(becomes([&] { return editor()->hasEventDate(); }, true));
    EXPECT_EQ(std::get<DateRequest>(dialogs.asked.back().request).first, QDate::currentDate());
    // The checks are clicked in reverse order of index, yet the stored alarms come out as oneDay
    // then oneMonth.
    click("alarmCheck2");
    click("alarmCheck0");
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return controller->vault().passwords.size(); }, 1));
    const EventDate saved = *controller->vault().passwords.first().eventDate;
    EXPECT_EQ(saved.calendar, CalendarType::solar);
    EXPECT_FALSE(saved.repeatYearly);
    EXPECT_EQ(saved.preAlarms, (QList<PreAlarm>{PreAlarm::oneDay, PreAlarm::oneMonth}));
    EXPECT_EQ(saved.year, later.year());
    EXPECT_EQ(saved.month, later.month());
    EXPECT_EQ(saved.day, later.day());
}

// The record is changed behind the open page through zorrelUpdate. The save then has to merge the
// note typed in the form with the newer password and login id.
TEST_F(MemoEditPageTest, SaveStartsFromTheVaultsCurrentCopyAndKeepsABrowserEdit)
{
    const PasswordEntry memo = stored(PasswordEntry("Mail", "old note", "old pw", {.userId = "me"}));
    open(memo.id);
    type("contentField", "new note");

    // Meanwhile the browser vault changes the password and the login id.
    const std::optional<PasswordEntry> browserEdit = await(controller->zorrelUpdate(
        dataKey(), memo.id, [](const PasswordEntry& e) { return e.copyWith({.userId = QString("you"), .password = QString("browser pw")}); }));
    ASSERT_TRUE(browserEdit);
    // The history length after the change behind the page is the base the save must grow by one.
    const int historyAfterBrowser = static_cast<int>(current(memo.id).history.size());

    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    const PasswordEntry saved = current(memo.id);
    EXPECT_EQ(saved.note, "new note");
    EXPECT_EQ(saved.password, "browser pw");
    EXPECT_EQ(saved.userId, "you");
    // The history grows on from the browser's record; it is not rewound to the opened copy.
    ASSERT_EQ(saved.history.size(), historyAfterBrowser + 1);
    // The new history record names only the note, because the password and login id came from the
    // vault's current copy and were not edited in the form.
    EXPECT_EQ(saved.history.last().fields, QStringList{"note"});
}

// The record is deleted while the form is open. The save reports this in a snack bar instead of
// writing the memo again, and the form stays editable.
TEST_F(MemoEditPageTest, MemoDeletedMeanwhileIsNotRecreated)
{
    const PasswordEntry memo = stored(PasswordEntry("Gone", "note", "pw"));
    open(memo.id);
    type("contentField", "edited");
    await(controller->deletePassword(memo.id));
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return snack().contains("deleted meanwhile"); }, true));
    EXPECT_TRUE(controller->vault().passwords.isEmpty());
    EXPECT_NE(find("memoEditPage"), nullptr);
    EXPECT_EQ(text("contentField"), "edited");
    // The Save button is enabled again, so the user can still leave or copy the text.
    EXPECT_TRUE(find("footerSaveButton")->isEnabled());
}

// The vault file's bytes are read before the edit so that a partial write by the failed save would
// show.
TEST_F(MemoEditPageTest, FailedSaveShowsTheFailureAndKeepsTheForm)
{
    const PasswordEntry memo = stored(PasswordEntry("Keep", "note", "pw"));
    const QByteArray before = fileBytes(vaultPath());
    open(memo.id);
    type("contentField", "not saved");
    {
        // While this block lasts, the installed file operations make a rename fail, so the save
        // fails.
        FailingFileOps ops(FailingFileOps::Op::rename, 1);
        ScopedFileOps installed(ops);
        click("footerSaveButton");
        ASSERT_TRUE(becomes([&] { return snack().startsWith("Couldn't save the memo"); }, true));
    }
    EXPECT_NE(find("memoEditPage"), nullptr);
    EXPECT_EQ(text("contentField"), "not saved");
    // The vault file is byte for byte what it was before the failed save.
    EXPECT_EQ(fileBytes(vaultPath()), before);
    // The form can be saved again once the disk works.
    ASSERT_TRUE(becomes([&] { return find("footerSaveButton")->isEnabled(); }, true));
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    EXPECT_EQ(current(memo.id).note, "not saved");
}

// The first question is declined and the memo stays. The second is held open to check that the
// page is idle while it waits, then accepted.
TEST_F(MemoEditPageTest, DeleteAsksWithTheTitleAndRemovesTheMemo)
{
    const PasswordEntry memo = stored(PasswordEntry("Old card", "note", "pw"));
    open(memo.id);
    dialogs.willConfirm(false);
    click("memoDeleteButton");
    ASSERT_TRUE(becomes([&] { return dialogs.scriptDone(); }, true));
    // The question quotes the memo's title.
    EXPECT_EQ(std::get<ConfirmRequest>(dialogs.asked.back().request).message, "Delete \"Old card\"?");
    EXPECT_TRUE(controller->passwordById(memo.id));
    // While the question is open nothing is under way: Save neither greys out nor spins.
    dialogs.holdNext();
    dialogs.willConfirm(true);
    click("memoDeleteButton");
    // Waits for the second question to be asked; holdNext leaves it unanswered until release.
    ASSERT_TRUE(becomes([&] { return dialogs.asked.size(); }, std::size_t(2)));
    EXPECT_TRUE(find("memoSaveButton")->isEnabled());
    EXPECT_FALSE(editor()->property("busy").toBool());
    dialogs.release();
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    EXPECT_FALSE(controller->passwordById(memo.id));
}

// One owner-check setup: whether an authenticator is present, whether it confirms, whether the
// guarded actions should take effect, and how many prompts should be recorded.
struct OwnerCase
{
    const char* name;
    bool available;
    bool confirms;
    bool expectDone;
    int expectPrompts;
};

class OwnerCheck : public MemoEditPageTest, public ::testing::WithParamInterface<OwnerCase>
{
};

// Three guarded actions on a stored password: reveal, copy, and edit. When the check passes each
// asks once and works. When it is refused each asks and does nothing. With no authenticator
// nothing is asked and all three work.
TEST_P(OwnerCheck, GuardsRevealCopyAndEditOfTheStoredPassword)
{
    const OwnerCase& c = GetParam();
    authenticator->available = c.available;
    authenticator->confirms = c.confirms;
    const PasswordEntry memo = stored(PasswordEntry("Bank", "note", "s3cret"));
    open(memo.id);
    // A known clipboard text, so a refused copy can be seen to leave it alone.
    QGuiApplication::clipboard()->setText("before");

    EXPECT_TRUE(editor()->passwordHidden());
    click("storedEyeButton");
    // Fixed short waits are used because the refused case must show that nothing changes, which a
    // poll cannot wait for.
    QTest::qWait(20);
    EXPECT_EQ(editor()->passwordHidden(), !c.expectDone);
    click("passwordCopyButton");
    QTest::qWait(20);
    EXPECT_EQ(clipboardText(), c.expectDone ? "s3cret" : "before");
    click("passwordEditButton");
    QTest::qWait(20);
    EXPECT_EQ(shown("newPasswordBox"), c.expectDone);
    EXPECT_EQ(authenticator->prompts.size(), c.expectPrompts);
    if (c.expectDone) {
        // Hiding again asks nothing.
        click("storedEyeButton");
        EXPECT_TRUE(editor()->passwordHidden());
        EXPECT_EQ(authenticator->prompts.size(), c.expectPrompts);
    }
}

// Prompt counts: 3 when an authenticator is present, passed or refused, and 0 when none is.
INSTANTIATE_TEST_SUITE_P(Owners, OwnerCheck,
                         ::testing::Values(OwnerCase{"Passed", true, true, true, 3},
                                           OwnerCase{"Refused", true, false, false, 3},
                                           OwnerCase{"NoneOnThisMachine", false, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The copy button puts the password on the clipboard and arms a timer of about 45 seconds.
TEST_F(MemoEditPageTest, CopyGoesThroughTheGuardAndIsClearedLater)
{
    const PasswordEntry memo = stored(PasswordEntry("Bank", "note", "s3cret"));
    open(memo.id);
    click("passwordCopyButton");
    ASSERT_TRUE(becomes([&] { return clipboardText(); }, QString("s3cret")));
    EXPECT_EQ(snack(), "Copied · clears from clipboard in 45s");
    // Time left until the clear; more than 44 seconds shows the timer has only just started.
    const auto pending = ClipboardGuard::pendingClearIn();
    ASSERT_TRUE(pending);
    EXPECT_GT(*pending, 44s);

    // Ctrl+C in the revealed field copies through the same guard; a short delay stands in for 45 s.
    ClipboardGuard::setClearDelayForTests(300ms);
    click("storedEyeButton");
    ASSERT_TRUE(becomes([&] { return !editor()->passwordHidden(); }, true));
    // Other text is put on the clipboard first, so the Ctrl+C result below can only come from the
    // field.
    QGuiApplication::clipboard()->setText("other");
    find("storedPasswordField")->forceActiveFocus();
    pressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(becomes([&] { return clipboardText(); }, QString("s3cret")));
    // With the 300 ms delay, the clipboard should be empty within the 5000 ms the poll allows.
    ASSERT_TRUE(becomes([&] { return clipboardText(); }, QString(), 5000));
}

// Cancel puts the old password back in the buffer and hides it again. A second edit is saved
// straight from the footer, and the history keeps the old password.
TEST_F(MemoEditPageTest, EditThenSaveStoresTheTypedPasswordAndCancelRestoresTheOld)
{
    const PasswordEntry memo = stored(PasswordEntry("Bank", "note", "old"));
    open(memo.id);
    click("passwordEditButton");
    ASSERT_TRUE(becomes([&] { return shown("newPasswordBox"); }, true));
    // The edit box starts with the stored password.
    EXPECT_EQ(text("newPasswordField"), "old");
    type("newPasswordField", "typed");
    click("cancelEditButton");
    EXPECT_FALSE(shown("newPasswordBox"));
    EXPECT_EQ(editor()->passwordBuffer(), "old");
    EXPECT_TRUE(editor()->passwordHidden());

    click("passwordEditButton");
    ASSERT_TRUE(becomes([&] { return shown("newPasswordBox"); }, true));
    type("newPasswordField", "brand new");
    click("footerSaveButton"); // without "Save change"
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    EXPECT_EQ(current(memo.id).password, "brand new");
    EXPECT_EQ(current(memo.id).history.last().oldPassword, std::optional<QString>("old"));
}

// Three stores give a password change and then a note change. The sheet lists the note change
// first, and only the password record has copy and view buttons.
TEST_F(MemoEditPageTest, HistoryListsNewestFirstAndGuardsPreviousPasswords)
{
    PasswordEntry memo = stored(PasswordEntry("Bank", "note", "first"));
    memo = stored(memo.copyWith({.password = QString("second")}));
    memo = stored(memo.copyWith({.note = QString("note 2")}));
    open(memo.id);
    ASSERT_TRUE(shown("historyButton"));
    click("historyButton");
    ASSERT_TRUE(becomes([&] { return shown("historySheet"); }, true));
    QQuickItem* newest = find("historyRecord0");
    QQuickItem* older = find("historyRecord1");
    ASSERT_TRUE(newest && older);
    EXPECT_TRUE(newest->findChild<QQuickItem*>("historyLine")->property("text").toString().endsWith("  ·  Notes"));
    // The newest record changed only the note, so it has no view button.
    EXPECT_FALSE(shown("historyViewButton0"));
    EXPECT_TRUE(older->findChild<QQuickItem*>("historyLine")->property("text").toString().endsWith("  ·  Password"));
    ASSERT_TRUE(shown("historyCopyButton1"));

    // The first copy is refused and must leave the clipboard alone; the second is allowed.
    authenticator->confirms = false;
    click("historyCopyButton1");
    QTest::qWait(20);
    EXPECT_NE(clipboardText(), "first");
    authenticator->confirms = true;
    click("historyCopyButton1");
    ASSERT_TRUE(becomes([&] { return clipboardText(); }, QString("first")));
    click("historyViewButton1");
    ASSERT_TRUE(becomes([&] { return shown("oldPasswordDialog"); }, true));
    EXPECT_EQ(text("oldPasswordText"), "first");
    // Three prompts in all, for the refused copy, the allowed copy, and the view.
    EXPECT_EQ(authenticator->prompts.size(), 3);
}

// Escape closes the history sheet and the focus goes back to "View edit history", with its ring
// when the keyboard had opened the sheet, without it after a click.
TEST_F(MemoEditPageTest, EscapeClosesTheHistorySheetAndTheFocusGoesBackToItsButton)
{
    PasswordEntry memo = stored(PasswordEntry("Bank", "note", "first"));
    memo = stored(memo.copyWith({.note = QString("note 2")}));
    open(memo.id);
    QQuickItem* button = find("historyButton");
    // The ring is a child of the button, and its visibility shows whether the returning focus
    // counts as keyboard focus.
    QQuickItem* ring = button->findChild<QQuickItem*>(QStringLiteral("focusRing"));
    ASSERT_NE(ring, nullptr);
    for (const bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "opened by the keyboard" : "opened by a click");
        // The focus is moved to the title field first, so focus found on the button later can only
        // come from the sheet closing.
        find("titleField")->forceActiveFocus();
        if (keyboard) {
            button->forceActiveFocus(Qt::TabFocusReason);
            pressKey(Qt::Key_Space);
        } else {
            click("historyButton");
        }
        // QPointer, so a sheet destroyed on closing reads as null instead of dangling.
        QPointer<QObject> sheet;
        ASSERT_TRUE(becomes([&] {
            sheet = find<QObject>("historySheet");
            return sheet && sheet->property("opened").toBool();
        }, true));
        EXPECT_FALSE(button->hasActiveFocus());
        pressKey(Qt::Key_Escape);
        // A sheet that is hidden or destroyed both end this wait.
        ASSERT_TRUE(becomes([&] { return sheet && sheet->property("visible").toBool(); }, false));
        ASSERT_TRUE(becomes([&] { return button->hasActiveFocus(); }, true));
        EXPECT_EQ(ring->isVisible(), keyboard);
    }
}

// Tab leaves the content field for the next one, as in every form, and types no tab character;
// Shift+Tab comes back.
TEST_F(MemoEditPageTest, TabMovesOnFromTheContentField)
{
    open();
    type("contentField", "line");
    QQuickItem* content = find("contentField");
    ASSERT_TRUE(content->hasActiveFocus());
    pressKey(Qt::Key_Tab);
    // The text is unchanged, so Tab typed no character.
    EXPECT_EQ(content->property("text").toString(), "line");
    ASSERT_TRUE(becomes([&] { return content->hasActiveFocus(); }, false));
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(becomes([&] { return content->hasActiveFocus(); }, true));
    EXPECT_EQ(content->property("text").toString(), "line");
}

// In a window too low for the whole form, each control Tab reaches shows, down the form and back
// up, on a pushed page and in the memo list's side pane.
TEST_F(MemoEditPageTest, TabKeepsTheFocusedControlInViewInALowWindow)
{
    // The stored memo has a login id and an event date, so the site and event sections are open
    // and their controls are in the Tab order.
    const PasswordEntry memo =
        stored(PasswordEntry("Bank", "note", "pw", {.userId = "me", .eventDate = EventDate(5, 20, 2000)}));
    const QStringList order{"titleField",        "contentField",       "passwordEditButton", "passwordCopyButton",
                            "storedPasswordField", "suggestButton",    "categoryPicker",     "siteSectionButton",
                            "photoSectionButton", "eventSectionButton", "fileSectionButton", "siteField",
                            "userIdField",       "segment0",           "segment1",           "segment2",
                            "eventDateButton",   "solarChip",          "lunarChip"};
    // Waits for the editor to give the title field the focus, then tabs through the order and
    // checks each control is in view inside the form.
    const auto walk = [&](QQuickItem* form) {
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(becomes([&] { return focusedName(window); }, order.first()));
        tabThrough(window, form, order);
    };

    // 640 by 480 is too low for the whole form, so Tab has to scroll it.
    window->resize(640, 480);
    ASSERT_NE(open(memo.id), nullptr);
    {
        SCOPED_TRACE("page");
        ASSERT_NO_FATAL_FAILURE(walk(find("memoForm")));
    }
    // The page is closed and deferred deletions are run, so its form is gone before the pane
    // version is built and the two cannot be confused.
    navigation()->closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QQmlComponent component(qml->engine());
    // The pane sets memoId once the page has loaded, at 500 by 480.
    component.setData("import QtQuick\nimport Quorin\nItem { width: 500; height: 480\n"
                      "  Loader { anchors.fill: parent; source: \"qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml\"\n"
                      "           onLoaded: item.memoId = \"" + memo.id.toUtf8() + "\" }\n"
                      "}\n",
                      QUrl("qrc:/harness/LowPane.qml"));
    // Owned here and destroyed with the test.
    std::unique_ptr<QObject> pane(component.create());
    ASSERT_TRUE(pane) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(pane.get())->setParentItem(window->contentItem());
    SCOPED_TRACE("side pane");
    ASSERT_NO_FATAL_FAILURE(walk(pane->findChild<QQuickItem*>("memoForm")));
}

// The header's buttons are Tab stops, the delete button of an existing memo among them, and
// Return presses them as Space does.
TEST_F(MemoEditPageTest, TabReachesEveryHeaderButtonAndReturnPressesIt)
{
    // Tab runs from Back to Delete to Save and then into the form's title field.
    const PasswordEntry memo = stored(PasswordEntry("Bank", "note", "pw"));
    open(memo.id);
    ASSERT_TRUE(becomes([&] { return focusedName(window); }, QStringLiteral("titleField")));
    find("memoBackButton")->forceActiveFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(window), "memoDeleteButton");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(window), "memoSaveButton");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(window), "titleField");

    // Return on the focused Delete button asks the delete question just as a click would.
    dialogs.willConfirm(false);
    find("memoDeleteButton")->forceActiveFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(becomes([&] { return dialogs.scriptDone(); }, true));
    EXPECT_EQ(dialogs.asked.back().title, "Delete?");
}

// With no password rule saved, Suggest asks whether to create one. Declining stays on the page;
// accepting opens the rule screen.
TEST_F(MemoEditPageTest, SuggestWithoutRuleAsksToCreateOne)
{
    open();
    dialogs.willConfirm(false);
    click("suggestButton");
    ASSERT_TRUE(becomes([&] { return dialogs.scriptDone(); }, true));
    EXPECT_EQ(dialogs.asked.back().title, "Define a password rule first");

    dialogs.willConfirm(true);
    click("suggestButton");
    ASSERT_TRUE(becomes([&] { return find("passwordRuleScreen") != nullptr; }, true));
}

// Opened from the keyboard, the rule page has the focus on its back arrow, Tab walks it and Escape
// leaves it as the arrow does, the focus back on "Suggest".
TEST_F(MemoEditPageTest, TheRulePageOpenedFromTheKeyboardTakesTheFocusAndEscapeLeavesIt)
{
    // The rule screen opens from Space on the focused Suggest button, so it counts as opened from
    // the keyboard.
    open();
    ASSERT_TRUE(becomes([&] { return focusedName(window); }, QStringLiteral("titleField")));
    find("suggestButton")->forceActiveFocus(Qt::TabFocusReason);
    dialogs.willConfirm(true);
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(becomes([&] { return find("passwordRuleScreen") != nullptr; }, true));
    EXPECT_TRUE(becomes([&] { return focusedName(window); }, QStringLiteral("ruleBackButton")));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(window), "ruleSaveButton");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(window), "baseWordField");
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(becomes([&] { return find("passwordRuleScreen") == nullptr; }, true));
    EXPECT_TRUE(becomes([&] { return focusedName(window); }, QStringLiteral("suggestButton")));
}

// The context line shows the site's name without its ending and the month padded to two digits,
// for example month 3 as 03.
TEST_F(MemoEditPageTest, SuggestionAppliedToAnExistingMemoWaitsInTheNewPasswordField)
{
    PasswordRule rule;
    rule.base = "tiger";
    await(controller->savePasswordRule(rule));
    const PasswordEntry memo = stored(PasswordEntry("Example", "note", "old", {.url = "example.com"}));
    open(memo.id);
    click("suggestButton");
    ASSERT_TRUE(becomes([&] { return shown("suggestSheet"); }, true));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(text("suggestContextLine"),
              QString("Rule-based · site: example · %1-%2").arg(today.year()).arg(today.month(), 2, 10, QChar('0')));
    const QString suggestion = text("suggestionText");
    EXPECT_FALSE(suggestion.isEmpty());
    click("suggestApplyButton");
    ASSERT_TRUE(becomes([&] { return shown("newPasswordBox"); }, true));
    EXPECT_EQ(text("newPasswordField"), suggestion);
    // The suggestion is applied and then cancelled, so only the rule's year and month reach the
    // save.
    click("cancelEditButton");
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    // The password stays the old one; the suggestion's year and month are kept.
    EXPECT_EQ(current(memo.id).password, "old");
    EXPECT_EQ(current(memo.id).ruleYear, today.year());
    EXPECT_EQ(current(memo.id).ruleMonth, today.month());
}

// With the base word not stored, each suggestion asks for it. An answer of only spaces opens no
// sheet; "lion" does.
TEST_F(MemoEditPageTest, RuleWithoutStoredBaseAsksForTheWordEachTime)
{
    PasswordRule rule;
    rule.storeBase = false;
    await(controller->savePasswordRule(rule));
    open();
    dialogs.willAnswerText(QString("  "));
    click("suggestButton");
    ASSERT_TRUE(becomes([&] { return dialogs.scriptDone(); }, true));
    EXPECT_EQ(dialogs.asked.back().title, "Enter base word");
    QTest::qWait(20);
    EXPECT_FALSE(shown("suggestSheet"));
    dialogs.willAnswerText(QString("lion"));
    click("suggestButton");
    ASSERT_TRUE(becomes([&] { return shown("suggestSheet"); }, true));
    const QString suggestion = text("suggestionText");
    // Only checked against the word loosely, since the rule may change its letters.
    EXPECT_TRUE(suggestion.startsWith("lion", Qt::CaseInsensitive) || suggestion.contains("ion")) << suggestion.toStdString();
    click("suggestCopyButton");
    ASSERT_TRUE(becomes([&] { return clipboardText(); }, suggestion));
    ASSERT_TRUE(becomes([&] { return !shown("suggestSheet"); }, true));
    EXPECT_EQ(snack(), "Copied · clears from clipboard in 45s");
    // Copying the suggestion leaves the memo's password buffer empty.
    EXPECT_EQ(editor()->passwordBuffer(), "");
}

class OpenSite : public MemoEditPageTest
{
protected:
    // The fake opener is checked after the base setup has run.
    void SetUp() override
    {
        MemoEditPageTest::SetUp();
        ASSERT_TRUE(opener.isValid());
    }
    FakeDesktopOpener opener;
};

// A blank address hides Open site. A bare host is opened with https added, and a mailto address is
// refused with a snack bar.
TEST_F(OpenSite, OpensTheNormalisedAddressOrSaysItCannot)
{
    open();
    click("siteSectionButton");
    ASSERT_TRUE(shown("sitePanel"));
    ASSERT_NO_FATAL_FAILURE(waitRevealed("sitePanel"));
    type("siteField", "   ");
    EXPECT_FALSE(shown("openSiteButton"));
    type("siteField", "example.com");
    ASSERT_TRUE(shown("openSiteButton"));
    click("openSiteButton");
    ASSERT_TRUE(becomes([&] { return opener.opened(); }, QStringList{"https://example.com"}));

    type("siteField", "mailto:me@example.com");
    click("openSiteButton");
    EXPECT_EQ(snack(), "Couldn't open the site.");
}

// "Open site" is a Tab stop of its own after the site field: keys typed there leave the
// address alone, and Return opens it.
TEST_F(OpenSite, IsATabStopThatReturnPresses)
{
    open();
    click("siteSectionButton");
    ASSERT_NO_FATAL_FAILURE(waitRevealed("sitePanel"));
    type("siteField", "example.com");
    ASSERT_TRUE(find("siteField")->hasActiveFocus());
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedName(window), "openSiteButton");
    QTest::keyClick(window, 'x');
    EXPECT_EQ(editor()->site(), "example.com");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(becomes([&] { return opener.opened(); }, QStringList{"https://example.com"}));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(window), "userIdField");
}

// Eight content lines push the sections down in a 640 by 560 window, so opening the site section
// has to scroll.
TEST_F(MemoEditPageTest, ASectionIsScrolledToBeforeItsFieldTakesTheFocus)
{
    window->resize(640, 560);
    open();
    type("contentField", "a\nb\nc\nd\ne\nf\ng\nh");
    click("siteSectionButton");
    auto* animation = find<QObject>(QStringLiteral("revealAnimation"));
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(becomes([&] { return animation->property("running").toBool(); }, true));
    // While the scroll runs, the site field does not yet have the focus.
    EXPECT_FALSE(find("siteField")->hasActiveFocus());
    ASSERT_NO_FATAL_FAILURE(waitRevealed("sitePanel"));
    EXPECT_TRUE(find("siteField")->hasActiveFocus());
    // A second section further down, opened for the first time, is placed the same way.
    click("eventSectionButton");
    ASSERT_NO_FATAL_FAILURE(waitRevealed("eventPanel"));
}

// With ten tags typed, eight chips show and the rest are counted as +2.
TEST_F(MemoEditPageTest, ContentTagsShowAtMostEightAndACount)
{
    open();
    type("contentField", "#a #b #c #d #e #f #g #h #i #j");
    EXPECT_TRUE(shown("contentTags"));
    EXPECT_EQ(text("tagChipsMore"), "+2");
}

// The memo's category shows in the picker through a language switch and back. Choosing item 0
// clears it, and the save stores no category.
TEST_F(MemoEditPageTest, ChoosingNoCategoryRemovesTheMemosCategory)
{
    const std::optional<MemoCategory> work = await(controller->addCategory("Work"));
    ASSERT_TRUE(work);
    const PasswordEntry memo = stored(PasswordEntry("Desk", "note", "pw", {.categoryId = work->id}));
    open(memo.id);
    QObject* picker = find<QObject>("categoryPicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->property("displayText").toString(), "Work");
    // A language switch retranslates the picker's items; the memo's category stays shown.
    AppLocalizations::instance()->attachEngine(qml->engine());
    AppLocalizations::instance()->setSystemLocale(QLocale(QStringLiteral("ko_KR")));
    nextFrame();
    EXPECT_EQ(picker->property("displayText").toString(), "Work");
    AppLocalizations::instance()->setSystemLocale(QLocale(QStringLiteral("en_US")));
    nextFrame();
    EXPECT_EQ(picker->property("displayText").toString(), "Work");
    QMetaObject::invokeMethod(picker, "choose", Q_ARG(QVariant, 0));
    EXPECT_EQ(editor()->categoryId(), "");
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    EXPECT_FALSE(current(memo.id).categoryId);
}

// An existing memo with a login id opens its site section and meta box. With no history yet, the
// history button is hidden.
TEST_F(MemoEditPageTest, ExistingMemoOpensItsSectionsAndMetaBox)
{
    const PasswordEntry memo = stored(PasswordEntry("Bank", "note", "pw", {.userId = "me"}));
    open(memo.id);
    EXPECT_EQ(text("memoPageTitle"), "Edit memo");
    EXPECT_TRUE(shown("sitePanel"));
    EXPECT_FALSE(shown("eventPanel"));
    EXPECT_TRUE(shown("metaBox"));
    EXPECT_FALSE(shown("historyButton"));
    // Without attachments both attachment sections start closed.
    EXPECT_FALSE(shown("photoPanel"));
    EXPECT_FALSE(shown("filePanel"));
}

// In a Loader inside a host item, Back emits finished instead of closing a page; the host counts
// the signals.
TEST_F(MemoEditPageTest, InASidePaneItSignalsFinishedInsteadOfClosingAPage)
{
    QQmlComponent component(qml->engine());
    component.setData("import QtQuick\nimport Quorin\nItem { id: host; width: 500; height: 1200\n"
                      "  property int finishedCount: 0\n"
                      "  Loader { id: pane; anchors.fill: parent; source: \"qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml\" }\n"
                      "  Connections { target: pane.item; function onFinished() { host.finishedCount++ } }\n"
                      "}\n",
                      QUrl("qrc:/harness/Pane.qml"));
    std::unique_ptr<QObject> pane(component.create());
    ASSERT_TRUE(pane) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(pane.get());
    item->setParentItem(window->contentItem());
    // The Loader creates the page after the host item, so the test waits for the button to exist.
    ASSERT_TRUE(becomes([&] { return item->findChild<QQuickItem*>("memoBackButton") != nullptr; }, true));
    qml->click(item->findChild<QQuickItem*>("memoBackButton"));
    ASSERT_TRUE(becomes([&] { return pane->property("finishedCount").toInt(); }, 1));
}

TEST_F(MemoEditPageTest, TheTitleFieldTakesTheFocusWhenTheEditorOpens)
{
    const PasswordEntry memo = stored(PasswordEntry("Bank", "note", "pw", {}));
    // A field outside the editor holds the focus before it opens, as the list's search field does.
    QQmlComponent component(qml->engine());
    // A field outside the editor takes the focus first, and openEditor loads the page with a
    // memoId the way a list's side pane would.
    component.setData("import QtQuick\nimport Quorin\nItem { width: 500; height: 1200\n"
                      "  property alias pane: pane\n"
                      "  function openEditor(id) { pane.setSource(\"qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml\", {memoId: id}) }\n"
                      "  QuorinTextField { objectName: \"outsideField\"; focus: true }\n"
                      "  Loader { id: pane; anchors.fill: parent }\n"
                      "}\n",
                      QUrl("qrc:/harness/FocusPane.qml"));
    std::unique_ptr<QObject> host(component.create());
    ASSERT_TRUE(host) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(host.get())->setParentItem(window->contentItem());
    auto* pane = host->property("pane").value<QObject*>();
    const auto focusedTitle = [&] {
        QQuickItem* focused = window->activeFocusItem();
        return focused ? focused->objectName() : QString();
    };
    // All four cases are run: new or existing memo, as a pushed page or in the pane.
    for (const bool existing : {false, true}) {
        for (const bool inPane : {false, true}) {
            SCOPED_TRACE(std::string(existing ? "existing" : "new") + (inPane ? ", side pane" : ", page"));
            find("outsideField")->forceActiveFocus();
            ASSERT_EQ(focusedTitle(), QStringLiteral("outsideField"));
            const QString id = existing ? memo.id : QString();
            if (inPane) {
                QMetaObject::invokeMethod(host.get(), "openEditor", Q_ARG(QVariant, QVariant(id)));
            } else {
                ASSERT_NE(open(id), nullptr);
            }
            EXPECT_TRUE(becomes(focusedTitle, QStringLiteral("titleField")));
            // Clearing the Loader source and closing all pages remove the editor, and the deferred
            // deletions are run, so each pass starts without the last one's page.
            if (inPane)
                pane->setProperty("source", QUrl());
            else
                navigation()->closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}


// Leaving an unchanged memo by either Back, with the pointer or the keys, closes the editor and
// writes nothing: the record keeps its time and history and the vault file its bytes.
TEST_F(MemoEditPageTest, LeavingByBackRewritesNothing)
{
    // The vault file's bytes after the store are the baseline, and each way of leaving must keep
    // them.
    const PasswordEntry memo = stored(PasswordEntry("Bank", "note", "pw", {.userId = "me", .url = "https://a.example"}));
    const QByteArray before = fileBytes(vaultPath());
    // One way to leave: the button, and a key pressed on it or a click.
    struct Way
    {
        const char* button;
        std::optional<Qt::Key> key; // none: a click
    };
    const Way ways[] = {{"memoBackButton", std::nullopt},   {"memoBackButton", Qt::Key_Return},
                        {"memoBackButton", Qt::Key_Space},  {"footerBackButton", std::nullopt},
                        {"footerBackButton", Qt::Key_Return}};
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.button) + (way.key ? " key " + std::to_string(*way.key) : " click"));
        open(memo.id);
        QQuickItem* back = find(QString::fromLatin1(way.button));
        ASSERT_NE(back, nullptr);
        if (way.key) {
            // The title field takes the focus as the editor opens; the keys go to Back after that.
            ASSERT_TRUE(becomes([&] { return find("titleField")->hasActiveFocus(); }, true));
            back->forceActiveFocus(Qt::TabFocusReason);
            pressKey(*way.key);
        } else {
            click(back->objectName());
        }
        // A page that did not close is closed by force, so the next way starts from no open page.
        const ::testing::AssertionResult closed = becomes([&] { return find("memoEditPage") == nullptr; }, true);
        EXPECT_TRUE(closed);
        if (!closed)
            navigation()->closeAll();
        // Unchanged time and empty history show that no write took place.
        EXPECT_EQ(current(memo.id).updatedAt, memo.updatedAt);
        EXPECT_TRUE(current(memo.id).history.isEmpty());
        EXPECT_EQ(fileBytes(vaultPath()), before);
    }
}

} // namespace
