// The shared list widgets over a real vault: tag chips, the toolbar's chips, sort menu and grid
// toggle, the category sheet and the editors' category picker.

#include "support/failing_file_ops.h"
#include "support/focus_in_view.h"
#include "support/vault_qml_harness.h"
#include "support/wait_until.h"
#include "widgets/snack_bar_service.h"

#include "core/storage/file_ops.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cerrno>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

// Returns names in the vault's own order. After Work then Home are added, the tests expect Home
// first, so that order is not insertion order.
QStringList categoryNames(const VaultController& vault)
{
    QStringList names;
    for (const MemoCategory& category : vault.categories())
        names << category.name;
    return names;
}

// Matches the name exactly and case-sensitively. It returns an empty id when nothing matches,
// which callers use to see that a category was not added.
QString idOf(const VaultController& vault, const QString& name)
{
    for (const MemoCategory& category : vault.categories()) {
        if (category.name == name)
            return category.id;
    }
    return {};
}

QObject* popupNamed(VaultQmlHarness& app, const QString& name)
{
    return app.find<QObject>(name);
}

// False both when the popup is closed and when no object of that name exists, so it also holds
// once a popup has been destroyed.
bool popupOpen(VaultQmlHarness& app, const QString& name)
{
    QObject* popup = popupNamed(app, name);
    return popup && popup->property("opened").toBool();
}

// One row of the chip table: tags given, the max property, chips expected on screen, and the
// overflow label expected, empty when none shows.
struct ChipsCase
{
    int tags;
    int max;
    int chips;
    QString more;
};

class TagChips : public ::testing::TestWithParam<ChipsCase>
{
};

TEST_P(TagChips, ShowAtMostMaxThenTheRestAsPlusK)
{
    const ChipsCase& c = GetParam();
    VaultQmlHarness app;
    QStringList tags;
    // Tags are tag0, tag1 and so on, so chip i must read "#tag" followed by i.
    for (int i = 0; i < c.tags; ++i)
        tags << QStringLiteral("tag%1").arg(i);
    app.load("EntryTagChips { objectName: \"chips\"; max: " + QByteArray::number(c.max) + " }");
    QQuickItem* chips = app.find(QStringLiteral("chips"));
    ASSERT_NE(chips, nullptr);
    // Tags are set after load, so the chips must follow a later change, not only the initial
    // value.
    chips->setProperty("tags", tags);
    // Lets the bindings and delegates catch up with the new tags before anything is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(chips->isVisible(), c.tags > 0);
    if (c.tags == 0) {
        // With no tags the row must also take no height, so an entry without tags leaves no gap.
        EXPECT_EQ(chips->height(), 0);
    }
    int shown = 0;
    for (int i = 0; i < c.tags; ++i) {
        // Only created chips are found, so chips beyond max must not exist at all, not merely be
        // hidden.
        if (QQuickItem* chip = app.find(QStringLiteral("tagChip%1").arg(i))) {
            EXPECT_EQ(chip->property("text").toString(), "#tag" + QString::number(i));
            ++shown;
        }
    }
    EXPECT_EQ(shown, c.chips);
    // The overflow label reads "+K", where K is the number of tags beyond max. For example, 5 tags
    // with max 3 gives 3 chips and "+2". When the tags do not exceed max the label must not show,
    // and it is compared as an empty string.
    EXPECT_EQ(app.shown(QStringLiteral("tagChipsMore")) ? app.text(QStringLiteral("tagChipsMore")) : QString(), c.more);
}

INSTANTIATE_TEST_SUITE_P(Counts, TagChips,
                         ::testing::Values(ChipsCase{0, 3, 0, {}}, ChipsCase{3, 3, 3, {}}, ChipsCase{4, 3, 3, "+1"},
                                           ChipsCase{5, 3, 3, "+2"}, ChipsCase{3, 2, 2, "+1"},
                                           ChipsCase{9, 8, 8, "+1"}),
                         [](const auto& info) {
                             // Names each case from its numbers, such as Tags5Max3, using only
                             // characters allowed in test names.
                             return "Tags" + std::to_string(info.param.tags) + "Max" + std::to_string(info.param.max);
                         });

TEST(TagChipsTap, ReportsTheTagOnlyWhenTapIsEnabled)
{
    VaultQmlHarness app;
    app.load("EntryTagChips { objectName: \"chips\"; tags: [\"Work\", \"home\"]; property string tapped: \"\"\n"
             "  onTagTapped: (tag) => tapped = tag }");
    QObject* chips = app.find<QObject>(QStringLiteral("chips"));
    app.click(QStringLiteral("tagChip1"));
    // With tapEnabled left at its default, the tap reports nothing.
    EXPECT_EQ(chips->property("tapped").toString(), QString());
    chips->setProperty("tapEnabled", true);
    app.click(QStringLiteral("tagChip1"));
    // The reported tag is the raw value, without the "#" that the chip shows.
    EXPECT_EQ(chips->property("tapped").toString(), QStringLiteral("home"));
}

class Toolbar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Categories are added through the vault first so their ids exist to be written into the
        // QML.
        work = await(app.vault->addCategory(QStringLiteral("Work")))->id;
        home = await(app.vault->addCategory(QStringLiteral("home")))->id;
        // chosen starts at "unset" so a signal that never fired differs from one that delivered
        // the empty string. undefined, the All chip's value, becomes "all".
        app.load(R"(
            property var chosen: "unset"
            property int pickedSort: -1
            property var pickedGrid: undefined
            EntryListToolbar {
                objectName: "toolbar"
                width: 600
                categories: [{ "id": ")" + work.toUtf8() + R"(", "name": "Work" }, { "id": ")" + home.toUtf8() + R"(", "name": "home" }]
                onCategoryChosen: (value) => chosen = (value === undefined ? "all" : value)
                onSortChosen: (sort) => pickedSort = sort
                onGridToggled: (grid) => pickedGrid = grid
            })");
        toolbar = app.find<QObject>(QStringLiteral("toolbar"));
        ASSERT_NE(toolbar, nullptr);
    }

    // Reads the checked state of four chips: All, None and both categories. A missing one would be
    // dereferenced as null, so all four must be created.
    [[nodiscard]] QStringList checkedChips() const
    {
        QStringList checked;
        for (const QString& name : {QStringLiteral("categoryChipAll"), QStringLiteral("categoryChipNone"),
                                    "categoryChip:" + work, "categoryChip:" + home}) {
            if (app.find<QObject>(name)->property("checked").toBool())
                checked << name;
        }
        return checked;
    }

    VaultQmlHarness app;
    QString work;
    QString home;
    QObject* toolbar = nullptr;
};

TEST_F(Toolbar, ChipsShowTheFilterAndATapAlwaysChoosesItsValue)
{
    // With selectedCategoryId left unset, All is checked. The empty string then selects None, and
    // an id selects its chip.
    EXPECT_EQ(checkedChips(), QStringList{QStringLiteral("categoryChipAll")});
    toolbar->setProperty("selectedCategoryId", QString());
    EXPECT_EQ(checkedChips(), QStringList{QStringLiteral("categoryChipNone")});
    toolbar->setProperty("selectedCategoryId", work);
    EXPECT_EQ(checkedChips(), QStringList{"categoryChip:" + work});
    // A filter on a category that is gone: no chip is selected.
    toolbar->setProperty("selectedCategoryId", QStringLiteral("vanished-id"));
    EXPECT_EQ(checkedChips(), QStringList());

    toolbar->setProperty("selectedCategoryId", work);
    app.click("categoryChip:" + work); // the selected chip again: chosen again, not switched off
    EXPECT_EQ(app.window->property("chosen").toString(), work);
    EXPECT_EQ(checkedChips(), QStringList{"categoryChip:" + work});
    app.click(QStringLiteral("categoryChipNone"));
    // None reports the empty string, while All reports undefined, recorded as "all".
    EXPECT_EQ(app.window->property("chosen").toString(), QString());
    app.click(QStringLiteral("categoryChipAll"));
    EXPECT_EQ(app.window->property("chosen").toString(), QStringLiteral("all"));
    // The toolbar keeps no state: the list's value still decides.
    EXPECT_EQ(checkedChips(), QStringList{"categoryChip:" + work});
}

TEST_F(Toolbar, SortMenuChecksTheCurrentOrderAndReportsTheChoice)
{
    // The sort value indexes the four options in the order of the labels below, so 2 checks the
    // third.
    toolbar->setProperty("sort", 2);
    app.click(QStringLiteral("sortButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(app, QStringLiteral("sortMenu")); }));
    const QStringList labels{"Newest first", "Oldest first", "Title A–Z", "Title Z–A"};
    for (int i = 0; i < 4; ++i) {
        QObject* option = app.find<QObject>(QStringLiteral("sortOption%1").arg(i));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->property("text").toString(), labels[i]);
        EXPECT_EQ(option->property("checked").toBool(), i == 2) << i;
    }
    app.click(QStringLiteral("sortOption1"));
    EXPECT_EQ(app.window->property("pickedSort").toInt(), 1);
    // Until the list takes the choice the check stays on the list's order.
    EXPECT_TRUE(app.find<QObject>(QStringLiteral("sortOption2"))->property("checked").toBool());
    EXPECT_FALSE(app.find<QObject>(QStringLiteral("sortOption1"))->property("checked").toBool());
    toolbar->setProperty("sort", 1);
    // The check moves only once the owner writes the new sort back.
    EXPECT_TRUE(app.find<QObject>(QStringLiteral("sortOption1"))->property("checked").toBool());
}

TEST_F(Toolbar, GridToggleOffersTheOtherViewAndHidesOnRequest)
{
    QQuickItem* toggle = app.find(QStringLiteral("gridToggle"));
    // The icon names the view that a tap would switch to, so the list view offers the grid.
    EXPECT_EQ(toggle->property("iconName").toString(), QStringLiteral("gridView"));
    app.click(QStringLiteral("gridToggle"));
    // A tap reports the other view rather than changing grid itself. The test writes grid back, as
    // the list would.
    EXPECT_EQ(app.window->property("pickedGrid"), QVariant(true));
    toolbar->setProperty("grid", true);
    EXPECT_EQ(toggle->property("iconName").toString(), QStringLiteral("listView"));
    app.click(QStringLiteral("gridToggle"));
    EXPECT_EQ(app.window->property("pickedGrid"), QVariant(false));
    toolbar->setProperty("showGridToggle", false);
    EXPECT_FALSE(toggle->isVisible());
}

// In a 320 px row more chips than fit scroll sideways, by a vertical mouse wheel too, while the
// category sheet's button after them stays in sight.
TEST(ToolbarChipRow, ManageCategoriesStaysInSightAndAVerticalWheelScrollsTheChips)
{
    VaultQmlHarness app;
    QByteArray categories;
    // Eight categories plus the All and None chips are wider than 320 px, so the row has to
    // scroll.
    for (int i = 0; i < 8; ++i)
        categories += "{ \"id\": \"c" + QByteArray::number(i) + "\", \"name\": \"Category " + QByteArray::number(i) + "\" },";
    app.load("EntryListToolbar { objectName: \"toolbar\"; width: 320; categories: [" + categories + "] }",
             QSize(320, 200));
    QQuickItem* toolbar = app.find(QStringLiteral("toolbar"));
    QQuickItem* scroller = app.find(QStringLiteral("categoryChipScroller"));
    QQuickItem* manage = app.find(QStringLiteral("manageCategoriesButton"));
    ASSERT_TRUE(toolbar && scroller && manage);
    // Waits for the chips to be laid out before any position is read.
    ASSERT_TRUE(becomes([&] { return scroller->property("contentWidth").toReal() > scroller->width(); }, true));
    const auto manageInSight = [&] {
        // The button is in sight only when it is visible, has nonzero width and lies wholly inside
        // the toolbar's width.
        const QRectF box = manage->mapRectToItem(toolbar, QRectF(0, 0, manage->width(), manage->height()));
        return manage->isVisible() && box.width() > 0 && box.left() >= 0 && box.right() <= toolbar->width();
    };
    const auto contentX = [&] { return scroller->property("contentX").toReal(); };
    // Sends one wheel turn at the scroller's centre, with only a vertical angle delta and no pixel
    // delta, as a mouse wheel does. -120 is one notch down.
    const auto turnWheel = [&](int angle) {
        const QPointF over = scroller->mapToScene(QPointF(scroller->width() / 2, scroller->height() / 2));
        QWheelEvent wheel(over, app.window->mapToGlobal(over), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(app.window, &wheel);
    };
    EXPECT_EQ(contentX(), 0);
    EXPECT_TRUE(manageInSight());

    // One notch down moves the chips sideways, raising contentX above 0.
    turnWheel(-120);
    ASSERT_TRUE(becomes([&] { return contentX() > 0; }, true));
    EXPECT_TRUE(manageInSight());
    // Down to the last chip and no further; up brings the first back.
    const qreal end = scroller->property("contentWidth").toReal() - scroller->width();
    // Forty notches are far more than the row needs, so contentX must stop exactly at end without
    // overshooting.
    for (int i = 0; i < 40; ++i)
        turnWheel(-120);
    EXPECT_EQ(contentX(), end);
    EXPECT_TRUE(manageInSight());
    for (int i = 0; i < 40; ++i)
        turnWheel(120);
    EXPECT_EQ(contentX(), 0);
}

// Tab and Shift+Tab through more chips than the row shows bring each one into sight.
TEST(ToolbarChipRow, TabScrollsTheFocusedChipIntoView)
{
    VaultQmlHarness app;
    QByteArray categories;
    // The focus order is All, None, then chips c0 to c7, ten chips in all.
    QStringList order{QStringLiteral("categoryChipAll"), QStringLiteral("categoryChipNone")};
    for (int i = 0; i < 8; ++i) {
        categories += "{ \"id\": \"c" + QByteArray::number(i) + "\", \"name\": \"Category " + QByteArray::number(i) + "\" },";
        order << QStringLiteral("categoryChip:c%1").arg(i);
    }
    app.load("EntryListToolbar { objectName: \"toolbar\"; width: 320; categories: [" + categories + "] }",
             QSize(320, 200));
    QQuickItem* scroller = app.find(QStringLiteral("categoryChipScroller"));
    ASSERT_NE(scroller, nullptr);
    ASSERT_TRUE(becomes([&] { return scroller->property("contentWidth").toReal() > scroller->width(); }, true));
    // Focus starts on All with the Tab reason, as keyboard navigation would give it, so the focus
    // ring shows.
    app.find(order.first())->forceActiveFocus(Qt::TabFocusReason);
    // Any fatal failure inside the helper stops the test here instead of letting the loop below
    // run.
    ASSERT_NO_FATAL_FAILURE(tabThrough(app.window, scroller, order));
    // The row clips its chips: each ring shows whole, the first chip's at the row's edge too.
    for (const QString& chip : order) {
        // Each chip is then focused directly, out of Tab order, and its ring must still lie wholly
        // inside the scroller.
        app.find(chip)->forceActiveFocus(Qt::TabFocusReason);
        EXPECT_TRUE(focusRingInView(scroller)) << chip.toStdString();
    }
}

// In the app's kind of window too (Qt leaves the focus elsewhere there): Escape closes the
// category sheet and the focus is back on its button, with the ring the keyboard gave it.
TEST(CategorySheetFocus, EscapeGivesTheFocusBackToTheButtonThatOpenedIt)
{
    VaultQmlHarness app;
    app.load("EntryListToolbar { objectName: \"toolbar\"; width: 600 }");
    QQuickItem* button = app.find(QStringLiteral("manageCategoriesButton"));
    ASSERT_NE(button, nullptr);
    // The Tab reason gives the button the focus ring that must come back after Escape.
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(app.window, Qt::Key_Space);
    ASSERT_TRUE(becomes([&] { return popupOpen(app, QStringLiteral("categoryManageSheet")); }, true));
    // Opening moves the focus into the sheet, so the check at the end proves that it came back.
    EXPECT_FALSE(button->hasActiveFocus());
    QTest::keyClick(app.window, Qt::Key_Escape);
    // The sheet is gone only when no object of its name remains, so this wait also covers its
    // closing.
    ASSERT_TRUE(becomes([&] { return app.find<QObject>(QStringLiteral("categoryManageSheet")) == nullptr; }, true));
    ASSERT_TRUE(becomes([&] { return button->hasActiveFocus(); }, true));
    EXPECT_TRUE(button->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
}

class CategorySheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.load("EntryListToolbar { objectName: \"toolbar\"; width: 600 }");
        // Every test starts with the sheet open on an empty vault.
        openSheet();
    }

    void openSheet()
    {
        app.click(QStringLiteral("manageCategoriesButton"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(app, QStringLiteral("categoryManageSheet")); }));
    }

    void closeSheet()
    {
        // The sheet counts as closed once its object is destroyed.
        QMetaObject::invokeMethod(app.find<QObject>(QStringLiteral("categoryManageSheet")), "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app.find<QObject>(QStringLiteral("categoryManageSheet")); }));
    }

    void add(const QString& name)
    {
        // The field is filled directly and the button is clicked. The wait on busy covers the
        // vault's store, so the vault and the error can be read right after.
        app.find<QObject>(QStringLiteral("newCategoryName"))->setProperty("text", name);
        app.click(QStringLiteral("addCategoryButton"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manager()->property("busy").toBool(); }));
    }

    /// Presses a row's button from the keyboard: the rows move while the sheet grows with them.
    void clickSettled(const QString& name)
    {
        // The button is looked up again on each poll, because rows are created while the sheet
        // grows.
        QQuickItem* button = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (button = app.find(name)) != nullptr; }));
        // Focus plus Return presses the button wherever it is, while a mouse click could land on a
        // row that has just moved.
        button->forceActiveFocus();
        QTest::keyClick(app.window, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    void rename(const QString& id, const QString& name)
    {
        clickSettled("editCategory:" + id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(app, QStringLiteral("editCategoryDialog")); }));
        app.find<QObject>(QStringLiteral("editCategoryField"))->setProperty("text", name);
        app.click(QStringLiteral("editCategoryAccept"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manager()->property("busy").toBool(); }));
        // Until the dialog has faded out it still takes the clicks.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popupNamed(app, QStringLiteral("editCategoryDialog"))->property("visible").toBool(); }));
    }

    // Holds busy and error, and is found by objectName inside the sheet.
    [[nodiscard]] QObject* manager() const { return app.find<QObject>(QStringLiteral("categorySheetManager")); }
    [[nodiscard]] QString error() const { return manager()->property("error").toString(); }
    [[nodiscard]] QString fieldText() const { return app.text(QStringLiteral("newCategoryName")); }

    VaultQmlHarness app;
};

TEST_F(CategorySheet, AddsTrimmedNamesAndRefusesOnesInUseIgnoringCase)
{
    // Blanks around the name are trimmed before storing, and a successful add empties the field.
    add(QStringLiteral("  Work  "));
    EXPECT_EQ(categoryNames(*app.vault), QStringList{QStringLiteral("Work")});
    EXPECT_EQ(fieldText(), QString());
    EXPECT_EQ(error(), QString());
    // The row appears only once the list catches up, so it is polled.
    ASSERT_TRUE(becomes(
        [&] { return app.find("categoryRow:" + idOf(*app.vault, QStringLiteral("Work"))) != nullptr; },
        true));

    // A name equal to an existing one in another case is refused with the error, and nothing is
    // added.
    add(QStringLiteral("WORK"));
    EXPECT_EQ(error(), QStringLiteral("This name is already in use"));
    EXPECT_TRUE(app.shown(QStringLiteral("categorySheetError")));
    EXPECT_EQ(fieldText(), QStringLiteral("WORK")); // kept to be corrected
    EXPECT_EQ(categoryNames(*app.vault), QStringList{QStringLiteral("Work")});

    // A blank name adds nothing and leaves the earlier error in place.
    add(QStringLiteral("   ")); // blank: nothing at all
    EXPECT_EQ(error(), QStringLiteral("This name is already in use"));
    add(QStringLiteral("Home"));
    EXPECT_EQ(error(), QString());
    EXPECT_EQ(categoryNames(*app.vault), (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));
}

TEST_F(CategorySheet, RenamesToItsOwnNameButNotToAnothers)
{
    add(QStringLiteral("Work"));
    add(QStringLiteral("Home"));
    const QString work = idOf(*app.vault, QStringLiteral("Work"));
    ASSERT_TRUE(becomes([&] { return app.find("editCategory:" + work) != nullptr; }, true));

    // Renaming to its own name in another case is allowed, because a category does not clash with
    // itself.
    rename(work, QStringLiteral("work"));
    EXPECT_EQ(error(), QString());
    EXPECT_EQ(app.vault->categoryById(work)->name, QStringLiteral("work"));

    // Another category's name in any case is refused, and the old name stays.
    rename(work, QStringLiteral("HOME"));
    EXPECT_EQ(error(), QStringLiteral("This name is already in use"));
    EXPECT_EQ(app.vault->categoryById(work)->name, QStringLiteral("work"));

    // A blank name changes nothing; the error stays until the next successful add.
    rename(work, QStringLiteral("  "));
    EXPECT_EQ(app.vault->categoryById(work)->name, QStringLiteral("work"));
    rename(work, QStringLiteral(" Office "));
    // The new name is trimmed like an added one, and a successful rename leaves the earlier error
    // standing.
    EXPECT_EQ(app.vault->categoryById(work)->name, QStringLiteral("Office"));
    EXPECT_EQ(error(), QStringLiteral("This name is already in use"));
    add(QStringLiteral("Travel"));
    EXPECT_EQ(error(), QString());
}

TEST_F(CategorySheet, CancelledEditChangesNothing)
{
    add(QStringLiteral("Work"));
    const QString work = idOf(*app.vault, QStringLiteral("Work"));
    clickSettled("editCategory:" + work);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(app, QStringLiteral("editCategoryDialog")); }));
    // The dialog opens with the current name in its field.
    EXPECT_EQ(app.text(QStringLiteral("editCategoryField")), QStringLiteral("Work"));
    app.find<QObject>(QStringLiteral("editCategoryField"))->setProperty("text", QStringLiteral("Other"));
    app.click(QStringLiteral("editCategoryCancel"));
    ASSERT_TRUE(becomes([&] { return !popupOpen(app, QStringLiteral("editCategoryDialog")); }, true));
    EXPECT_EQ(app.vault->categoryById(work)->name, QStringLiteral("Work"));
}

TEST_F(CategorySheet, DeleteLeavesItsMemosWithoutCategory)
{
    add(QStringLiteral("Work"));
    const QString work = idOf(*app.vault, QStringLiteral("Work"));
    // A memo filed under Work, stored before the category is deleted.
    const PasswordEntry memo(QStringLiteral("Mail"), QString(), QString(), {.categoryId = work});
    await(app.vault->upsertPassword(memo));
    clickSettled("deleteCategory:" + work);
    ASSERT_TRUE(becomes([&] { return app.vault->categories().isEmpty(); }, true));
    // Deleting the category keeps the memo but leaves it with no category id at all.
    EXPECT_EQ(app.vault->passwordById(memo.id)->categoryId, std::nullopt);
    ASSERT_TRUE(becomes([&] { return app.find("categoryRow:" + work) == nullptr; }, true));
}

TEST_F(CategorySheet, ReopeningStartsWithAnEmptyFieldAndNoError)
{
    add(QStringLiteral("Work"));
    // A duplicate in another case leaves an error that reopening must reset.
    add(QStringLiteral("work"));
    ASSERT_FALSE(error().isEmpty());
    closeSheet();
    openSheet();
    EXPECT_EQ(fieldText(), QString());
    EXPECT_EQ(error(), QString());
}

TEST_F(CategorySheet, AStoreFailureIsToldAndTheSheetStaysAsItWas)
{
    // The snack bar is a singleton shared between tests, so it is cleared before and after.
    SnackBarService::instance()->clear();
    {
        // The failing writer is installed only inside this block, and leaving the block restores
        // the normal file operations before the checks.
        FailingFileOps full(FailingFileOps::Op::write, 1, ENOSPC);
        ScopedFileOps installed(full);
        add(QStringLiteral("Work"));
    }
    // The file and the system's reason in words, not the exception's text.
    const QRegularExpression diskFull(QStringLiteral(
        R"(^Couldn't save the categories: Couldn't write /\S+: the disk is full$)"));
    // The message must name the file by a path, a run of non-blank characters, and give the
    // disk-full reason.
    EXPECT_TRUE(diskFull.match(SnackBarService::instance()->current()).hasMatch())
        << SnackBarService::instance()->current().toStdString();
    EXPECT_TRUE(popupOpen(app, QStringLiteral("categoryManageSheet")));
    // After a failed store the sheet stays open, the typed name is kept for another try, and no
    // name error appears.
    EXPECT_EQ(fieldText(), QStringLiteral("Work"));
    EXPECT_EQ(error(), QString());
    SnackBarService::instance()->clear();
}

class Picker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Work exists before the picker loads, so its list starts with it.
        work = await(app.vault->addCategory(QStringLiteral("Work")))->id;
        // A null id, the Uncategorized choice, is recorded as "none", while "unset" means nothing
        // was reported.
        app.load(R"(
            property var chosen: "unset"
            CategoryPickerField {
                objectName: "picker"
                width: 300
                onCategoryChosen: (id) => chosen = (id === null ? "none" : id)
            })");
        picker = app.find<QObject>(QStringLiteral("picker"));
        ASSERT_NE(picker, nullptr);
    }

    // Chooses by index as the picker's menu would: 0 is Uncategorized, 1 is Work and 2 is New
    // category.
    void choose(int index) { QMetaObject::invokeMethod(picker, "choose", Q_ARG(QVariant, index)); }
    [[nodiscard]] QString shown() const { return picker->property("displayText").toString(); }
    [[nodiscard]] QString chosen() const { return app.window->property("chosen").toString(); }
    [[nodiscard]] QObject* manager() const { return app.find<QObject>(QStringLiteral("categoryPickerManager")); }

    void typeAndAdd(const QString& text)
    {
        app.find<QObject>(QStringLiteral("newCategoryField"))->setProperty("text", text);
        app.click(QStringLiteral("newCategoryAccept"));
        // Waits for the vault's store, then lets the prompt's bindings settle.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manager()->property("busy").toBool(); }));
        QCoreApplication::processEvents();
    }

    VaultQmlHarness app;
    QString work;
    QObject* picker = nullptr;
};

TEST_F(Picker, ShowsTheValuesCategoryOrUncategorizedForAVanishedOne)
{
    // With no value, the picker shows Uncategorized.
    EXPECT_EQ(shown(), QStringLiteral("Uncategorized"));
    EXPECT_EQ(picker->property("count").toInt(), 3); // Uncategorized, Work, New category
    picker->setProperty("value", work);
    EXPECT_EQ(shown(), QStringLiteral("Work"));
    await(app.vault->deleteCategory(work));
    // Deleting the shown category falls back to Uncategorized once the picker sees the change.
    ASSERT_TRUE(becomes([&] { return shown(); }, QStringLiteral("Uncategorized")));
    picker->setProperty("value", QStringLiteral("never-existed"));
    // An id that never existed is shown the same way.
    EXPECT_EQ(shown(), QStringLiteral("Uncategorized"));
}

TEST_F(Picker, ChoosingReportsTheIdOrNoneAndFollowsOnlyTheValue)
{
    choose(1);
    // Choosing only reports the id, and what the picker shows follows its value property alone.
    EXPECT_EQ(chosen(), work);
    EXPECT_EQ(shown(), QStringLiteral("Uncategorized")); // the owner has not taken it yet
    picker->setProperty("value", work);
    choose(0);
    EXPECT_EQ(chosen(), QStringLiteral("none"));
    EXPECT_EQ(shown(), QStringLiteral("Work"));
}

TEST_F(Picker, NewCategoryPromptAddsAndChoosesItOrSaysTheNameIsInUse)
{
    choose(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(app, QStringLiteral("newCategoryPrompt")); }));
    // Index 2 opens the prompt and reports no choice.
    EXPECT_EQ(chosen(), QStringLiteral("unset"));

    typeAndAdd(QStringLiteral("   ")); // blank: the prompt stays as it is
    EXPECT_TRUE(popupOpen(app, QStringLiteral("newCategoryPrompt")));
    // A blank name neither closes the prompt nor shows an error.
    EXPECT_FALSE(app.shown(QStringLiteral("newCategoryError")));

    typeAndAdd(QStringLiteral("work"));
    EXPECT_TRUE(popupOpen(app, QStringLiteral("newCategoryPrompt")));
    // A case-insensitive clash with Work keeps the prompt open and shows the error.
    EXPECT_EQ(app.text(QStringLiteral("newCategoryError")), QStringLiteral("This name is already in use"));
    EXPECT_TRUE(app.shown(QStringLiteral("newCategoryError")));

    typeAndAdd(QStringLiteral(" Travel "));
    ASSERT_TRUE(becomes([&] { return !popupOpen(app, QStringLiteral("newCategoryPrompt")); }, true));
    const QString travel = idOf(*app.vault, QStringLiteral("Travel"));
    ASSERT_FALSE(travel.isEmpty());
    // The trimmed name is added, the prompt closes, and the new id is reported as chosen.
    EXPECT_EQ(chosen(), travel);
    picker->setProperty("value", travel);
    EXPECT_EQ(shown(), QStringLiteral("Travel"));
}

TEST_F(Picker, CancelledPromptAddsNothing)
{
    choose(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(app, QStringLiteral("newCategoryPrompt")); }));
    app.find<QObject>(QStringLiteral("newCategoryField"))->setProperty("text", QStringLiteral("Travel"));
    app.click(QStringLiteral("newCategoryCancel"));
    ASSERT_TRUE(becomes([&] { return !popupOpen(app, QStringLiteral("newCategoryPrompt")); }, true));
    // Cancelling adds nothing and reports no choice.
    EXPECT_EQ(categoryNames(*app.vault), QStringList{QStringLiteral("Work")});
    EXPECT_EQ(chosen(), QStringLiteral("unset"));
}

} // namespace
