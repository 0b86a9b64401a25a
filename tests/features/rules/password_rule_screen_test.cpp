/*
 * Drives the password rule screen through the memo editor fixture: each test pushes the screen
 * with open(), acts on it with the mouse, the keyboard and scripted dialogs, then checks what
 * shows, what the state's buildRule() returns and what the vault stores after a save. The helpers
 * find tiles by an objectName ending in their index, read the tile labels top to bottom, drag a
 * tile by its handle and pick drop-down items with the keys. Two parameterised suites run the same
 * drag or fixed-digits steps over a table of inputs. A successful save pops the screen, so tests
 * wait for it to be gone before reading the vault.
 */
#include "features/notes/memo_editor_harness.h"

#include "features/rules/password_rule_state.h"
#include "support/failing_file_ops.h"
#include "support/focus_in_view.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

class PasswordRuleScreenTest : public EditorScreenFixture
{
protected:
    // Pushes the rule screen with no properties and returns its root item, or null if it could not
    // be found.
    QQuickItem* open() { return push(ruleScreenUrl, {}, QStringLiteral("passwordRuleScreen")); }
    [[nodiscard]] PasswordRuleState* rule() const { return find<PasswordRuleState>(QStringLiteral("passwordRuleState")); }

    // Tiles are named segmentTile0, segmentTile1 and so on in their on-screen order; an index past
    // the last gives null.
    [[nodiscard]] QQuickItem* tile(int index) const { return find(QStringLiteral("segmentTile") + QString::number(index)); }
    [[nodiscard]] QStringList order() const
    {
        QStringList labels;
        // Stops at the first missing index, so the list covers the tiles from 0 up without gaps,
        // top to bottom.
        for (int i = 0; tile(i); ++i)
            labels.append(tile(i)->findChild<QQuickItem*>("segmentLabel")->property("text").toString());
        return labels;
    }
    // Dereferences the stored rule, so a rule must have been saved before this is called.
    [[nodiscard]] QList<SegmentType> storedTypes() const
    {
        QList<SegmentType> types;
        for (const RuleSegment& s : controller->vault().passwordRule->segments)
            types.append(s.type);
        return types;
    }

    /// Drags a tile by its handle down (positive) or up by a number of rows, with the mouse.
    void drag(int index, int rows) const
    {
        QQuickItem* handle = tile(index)->findChild<QQuickItem*>("dragHandle");
        ASSERT_NE(handle, nullptr);
        // The press point is taken from the handle's scene position, so the list is scrolled to
        // its top first and the point is worked out only afterwards.
        scrollIntoView(tile(0));
        const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        // tilePitch is the distance between two tile rows, so rows * pitch is how far the pointer
        // ends up from where it was pressed.
        const int pitch = find("passwordRuleScreen")->property("tilePitch").toInt();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        // The move is split into twelve small moves 10 ms apart so the drag is seen as a drag;
        // with a pitch of 60 and rows of 3 each step adds 15 px, up to 180 px.
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, start + QPoint(0, rows * pitch * i / steps), 10);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, rows * pitch), 10);
        // Lets the drop and the reordering it causes be handled before the caller checks anything.
        QCoreApplication::processEvents();
    }

    /// A choice made in one of a tile's drop-downs as the user makes it: the drop-down opened with
    /// the keyboard, the item reached with the arrow keys and taken with Enter.
    void choose(QQuickItem* tileItem, const char* box, int index) const
    {
        // ASSERTs in a void helper only return from the helper, which is why the tests call it
        // inside ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(tileItem, nullptr) << box;
        auto* combo = tileItem->findChild<QQuickItem*>(box);
        ASSERT_NE(combo, nullptr) << box;
        scrollIntoView(combo);
        auto* popup = combo->property("popup").value<QObject*>();
        ASSERT_NE(popup, nullptr);
        combo->forceActiveFocus(Qt::TabFocusReason);
        // Space opens a focused combo box from the keyboard, as a user would open it.
        pressKey(Qt::Key_Space);
        ASSERT_TRUE(becomes([&] { return popup->property("opened").toBool(); }, true)) << box;
        // Starts from the item already highlighted and steps toward the wanted one; at most one of
        // the two loops runs, so going from 0 to 4 is four Down presses.
        const int from = combo->property("highlightedIndex").toInt();
        for (int i = from; i < index; ++i)
            pressKey(Qt::Key_Down);
        for (int i = from; i > index; --i)
            pressKey(Qt::Key_Up);
        // Checks the highlight really reached the item before Return accepts it, so a wrong count
        // fails here and not later.
        ASSERT_EQ(combo->property("highlightedIndex").toInt(), index) << box;
        pressKey(Qt::Key_Return);
        // Waits for the popup to hide so the next step sees the choice already applied.
        ASSERT_TRUE(becomes([&] { return popup->property("visible").toBool(); }, false)) << box;
    }
};

// With no stored rule the screen shows the four default segments, and saving stores a rule equal
// to a default-constructed PasswordRule.
TEST_F(PasswordRuleScreenTest, WithoutARuleShowsAndSavesTheDefaultRule)
{
    open();
    EXPECT_EQ(order(), (QStringList{"Base word", "Digits", "Symbol", "Site tag"}));
    click("ruleSaveButton");
    ASSERT_TRUE(becomes([&] { return find("passwordRuleScreen") == nullptr; }, true));
    EXPECT_EQ(snack(), "Rule saved");
    ASSERT_TRUE(controller->vault().passwordRule);
    PasswordRule expected;
    EXPECT_EQ(*controller->vault().passwordRule, expected);
}

// The stored rule has minLength 14 and enforceMix off; after the save those two read 8 and on,
// while the base word and the site length of 5 come back as they were stored.
TEST_F(PasswordRuleScreenTest, SavingWritesLengthEightAndMixOnWhateverWasStored)
{
    PasswordRule stored;
    stored.base = "tiger";
    stored.minLength = 14;
    stored.enforceMix = false;
    stored.segments[3].siteLen = 5;
    await(controller->savePasswordRule(stored));
    open();
    EXPECT_EQ(text("baseWordField"), "tiger");
    // A stored length outside the offered two shows as the nearest one and stays as stored.
    EXPECT_EQ(tile(3)->findChild<QObject*>("siteLenBox")->property("currentIndex").toInt(), 1);
    click("ruleSaveButton");
    ASSERT_TRUE(becomes([&] { return find("passwordRuleScreen") == nullptr; }, true));
    const PasswordRule saved = *controller->vault().passwordRule;
    EXPECT_EQ(saved.minLength, 8);
    EXPECT_TRUE(saved.enforceMix);
    EXPECT_EQ(saved.segments[3].siteLen, 5);
    EXPECT_EQ(saved.base, "tiger");
}

// from is the tile index dragged, rows the signed number of rows moved (negative is up), expected
// the segment types stored afterwards, top to bottom.
struct ReorderCase
{
    const char* name;
    int from;
    int rows;
    QList<SegmentType> expected;
};

class Reorder : public PasswordRuleScreenTest, public ::testing::WithParamInterface<ReorderCase>
{
};

TEST_P(Reorder, DraggingAHandleMovesTheSegment)
{
    const ReorderCase& c = GetParam();
    open();
    drag(c.from, c.rows);
    // Waits until the built rule holds all four segments again before pressing save.
    ASSERT_TRUE(becomes([&] { return rule()->buildRule().segments.size() == 4; }, true));
    click("ruleSaveButton");
    ASSERT_TRUE(becomes([&] { return find("passwordRuleScreen") == nullptr; }, true));
    EXPECT_EQ(storedTypes(), c.expected);
}

using enum SegmentType;
// The default order is base, digits, special, site; for example FirstToEnd drags base three rows
// down, so it ends last, and DropInPlace moves by zero rows and leaves the order unchanged. Each
// case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Drags, Reorder,
    ::testing::Values(ReorderCase{"FirstToEnd", 0, 3, {digits, special, site, base}},
                      ReorderCase{"LastToTop", 3, -3, {site, base, digits, special}},
                      ReorderCase{"FirstBelowThird", 0, 2, {digits, special, base, site}},
                      ReorderCase{"DropInPlace", 1, 0, {base, digits, special, site}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordRuleScreenTest, KeyboardMovesTheFocusedSegmentAndKeepsItFocused)
{
    // Ctrl+Down moves the focused tile one place down; two presses take Base word from index 0 to
    // index 2, and focus must follow it there.
    open();
    tile(0)->forceActiveFocus();
    pressKey(Qt::Key_Down, Qt::ControlModifier);
    pressKey(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(order(), (QStringList{"Digits", "Symbol", "Base word", "Site tag"}));
    ASSERT_TRUE(becomes([&] { return tile(2)->hasActiveFocus(); }, true));
    pressKey(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(order(), (QStringList{"Digits", "Base word", "Symbol", "Site tag"}));
    // Past either end nothing moves.
    tile(0)->forceActiveFocus();
    pressKey(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(order().first(), "Digits");
}

struct DigitsCase
{
    const char* name;
    // The typed digits given to the dialog, the mode expected afterwards and the digits expected
    // to be kept.
    std::optional<QString> typed; // none: Cancel
    DigitMode mode;
    QString digits;
};

class FixedDigits : public PasswordRuleScreenTest, public ::testing::WithParamInterface<DigitsCase>
{
};

TEST_P(FixedDigits, OnlyDecimalDigitsAreKept)
{
    const DigitsCase& c = GetParam();
    open();
    // The answer is scripted before the choice, because choosing item 4 of the digit mode box
    // opens the dialog while choose() is still running.
    dialogs.willAnswerText(c.typed);
    ASSERT_NO_FATAL_FAILURE(choose(tile(1), "digitModeBox", 4));
    ASSERT_TRUE(becomes([&] { return dialogs.scriptDone(); }, true));
    EXPECT_EQ(dialogs.asked.back().title, "Fixed digits");
    // Lets the answer reach the state before the built rule is read.
    QCoreApplication::processEvents();
    // Index 1 is the digits segment in the default order.
    const RuleSegment digits = rule()->buildRule().segments[1];
    EXPECT_EQ(digits.digitMode, c.mode);
    EXPECT_EQ(digits.fixedDigits, c.digits);
    // The drop-down shows the mode the segment has.
    EXPECT_EQ(tile(1)->findChild<QObject*>("digitModeBox")->property("currentIndex").toInt(), static_cast<int>(c.mode));
}

// Non-digits are dropped ("12-34" keeps 1234), no digit left or a cancelled dialog leaves the mode
// at yy, and ten digits are cut to the first eight.
INSTANTIATE_TEST_SUITE_P(Inputs, FixedDigits,
                         ::testing::Values(DigitsCase{"Hyphenated", QString("12-34"), DigitMode::fixed, "1234"},
                                           DigitsCase{"LettersOnly", QString("abcd"), DigitMode::yy, ""},
                                           DigitsCase{"Cancelled", std::nullopt, DigitMode::yy, ""},
                                           DigitsCase{"LongIsCut", QString("1234567890"), DigitMode::fixed, "12345678"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordRuleScreenTest, PreviewFollowsTheTypingAndTheOptions)
{
    open();
    // Even with no base word the preview is not empty.
    const QString empty = text("previewText");
    EXPECT_FALSE(empty.isEmpty());
    type("baseWordField", "tiger");
    const QString withBase = text("previewText");
    EXPECT_TRUE(withBase.startsWith("tiger", Qt::CaseInsensitive)) << withBase.toStdString();
    // upperChip3 turns the base word's fourth letter to upper case, so tiger previews as tigeR.
    click("upperChip3");
    EXPECT_TRUE(text("previewText").startsWith("tigeR")) << text("previewText").toStdString();
    ASSERT_NO_FATAL_FAILURE(choose(tile(2), "symbolBox", 1));
    EXPECT_TRUE(text("previewText").contains("#")) << text("previewText").toStdString();
    ASSERT_NO_FATAL_FAILURE(choose(tile(3), "siteCaseBox", 1));
    EXPECT_TRUE(text("previewText").endsWith("F")) << text("previewText").toStdString();
}

TEST_F(PasswordRuleScreenTest, AFailedSaveIsToldAndTheScreenStays)
{
    open();
    type("baseWordField", "tiger");
    {
        // File operations are swapped out only for this block, so the save fails while the rest of
        // the test runs on the normal ones again.
        FailingFileOps ops(FailingFileOps::Op::rename, 1);
        ScopedFileOps installed(ops);
        click("ruleSaveButton");
        ASSERT_TRUE(becomes([&] { return snack().startsWith("Couldn't save the rule"); }, true));
    }
    // After the failure the screen stays open, the typed base word is kept and the save button can
    // be pressed again.
    EXPECT_NE(find("passwordRuleScreen"), nullptr);
    EXPECT_EQ(text("baseWordField"), "tiger");
    EXPECT_TRUE(find("ruleSaveButton")->isEnabled());
}

// In a window too low for the whole form, each control Tab reaches shows, down the form and back up.
TEST_F(PasswordRuleScreenTest, TabKeepsTheFocusedControlInViewInALowWindow)
{
    // 420 px is too low for the whole form, so reaching later controls needs the scroller to move.
    window->resize(640, 420);
    ASSERT_NE(open(), nullptr);
    QQuickItem* form = find("ruleScroller");
    ASSERT_NE(form, nullptr);
    // Each tile is a Tab stop of its own and is followed by the drop-downs inside it.
    const QStringList order{"baseWordField", "dontStoreSwitch", "upperChip0",   "upperChip1",    "upperChip2",
                            "upperChip3",    "segmentTile0",    "segmentTile1", "digitModeBox",  "segmentTile2",
                            "symbolBox",     "segmentTile3",    "siteLenBox",   "siteCaseBox"};
    find(order.first())->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_NO_FATAL_FAILURE(tabThrough(window, form, order));
}

} // namespace
