// The Notes tab over a real vault: one and two panes by width, search, tag and category filters,
// sort and grid, the cards, the side pane and opening the editor.

#include "support/focus_in_view.h"
#include "support/vault_qml_harness.h"
#include "support/wait_until.h"

#include "features/notes/memo_list_model.h"
#include "l10n/app_localizations.h"
#include "widgets/navigation_service.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

/// The item named name among the visual children of item, at any depth.
QQuickItem* itemIn(QQuickItem* item, const QString& name)
{
    // A null item gives null, so the result of a failed find can be passed in without a check.
    if (!item)
        return nullptr;
    // Depth first: each child is checked by name before its own subtree is searched, and the first
    // match in childItems order wins.
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = itemIn(child, name))
            return found;
    }
    return nullptr;
}

/// A stand-in editor page that records what it was opened with.
const QByteArray editorStandIn = R"(
import QtQuick
Item {
    objectName: "editorStandIn"
    property string memoId: "unset"
    property string highlight: "unset"
    signal finished()
}
)";

// Each test gets its own temporary folder and harness with a real vault; state is the screen's
// memoListState, found in show.
class MemoList : public ::testing::Test
{
protected:
    /// Loads the screen in a window of this width, the screen filling it (no rail).
    void show(int width, int height = 800)
    {
        // The page file is written before the screen loads and editorUrl then points at it, so
        // every memo this screen opens loads that small Item, whose memoId and highlight start as
        // "unset" so a test can tell a value the list set, even an empty one, from none.
        ASSERT_TRUE(editorDir.isValid());
        QFile page(editorDir.filePath("EditorStandIn.qml"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(editorStandIn);
        page.close();
        // The screen fills the window with no rail, so the screen's width is the window's width.
        app.load("MemoListScreen { objectName: \"memoListScreen\"; anchors.fill: parent }", QSize(width, height));
        state = app.find<QObject>(QStringLiteral("memoListState"));
        ASSERT_NE(state, nullptr);
        state->setProperty("editorUrl", QUrl::fromLocalFile(page.fileName()));
        // Lets bindings that read editorUrl take the new value before the test goes on.
        QCoreApplication::processEvents();
    }

    // Returns the entry as the vault stored it, so its id matches the card and row ids the screen
    // shows.
    PasswordEntry add(const QString& title, const QString& note, PasswordEntryOptions options = {},
                      const QString& password = {})
    {
        PasswordEntry memo(title, note, password, std::move(options));
        await(app.vault->upsertPassword(memo));
        return *app.vault->passwordById(memo.id);
    }

    [[nodiscard]] MemoListModel* model() const
    {
        // qobject_cast gives null if the model property holds no MemoListModel.
        return qobject_cast<MemoListModel*>(state->property("model").value<QObject*>());
    }

    /// The titles of the rows, in order, once the model has followed the vault.
    [[nodiscard]] QStringList titles() const
    {
        // Events are processed first so the model has caught up with the last vault change before
        // its rows are read.
        QCoreApplication::processEvents();
        QStringList out;
        MemoListModel* rows = model();
        for (int i = 0; i < rows->count(); ++i)
            out << rows->memoAt(i).title;
        return out;
    }

    // The field gets the focus and the text, and the state gets the query too, so the test does
    // not depend on the field passing its text on.
    void search(const QString& text) const
    {
        QQuickItem* field = app.find(QStringLiteral("memoSearchField"));
        field->forceActiveFocus();
        field->setProperty("text", text);
        state->setProperty("query", text);
        QCoreApplication::processEvents();
    }

    // Waits until the screen's rounded width equals the new window width; the ASSERT ends only
    // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void resize(int width) const
    {
        app.window->setWidth(width);
        ASSERT_TRUE(becomes([&] { return qRound(app.find(QStringLiteral("memoListScreen"))->width()); },
                            width));
    }

    [[nodiscard]] QString countLine() const { return app.text(QStringLiteral("memoCountLine")); }
    [[nodiscard]] QString emptyText() const
    {
        // An empty string while the empty view is hidden, so comparing with a message also checks
        // that the empty view shows.
        return app.shown(QStringLiteral("memoListEmpty")) ? app.text(QStringLiteral("memoListEmptyText")) : QString();
    }

    QTemporaryDir editorDir;
    VaultQmlHarness app;
    QObject* state = nullptr;
};

// A window width and whether the layout at that width is expected to have two panes.
struct PaneCase
{
    int width;
    bool twoPanes;
};

class MemoListPanes : public MemoList, public ::testing::WithParamInterface<PaneCase>
{
};

// 719 and 720 bracket the width where the detail pane appears; with two panes the list pane stays
// 320 px wide, with one it takes the whole width.
TEST_P(MemoListPanes, BodyWidthChoosesOneOrTwoPanes)
{
    const PaneCase& c = GetParam();
    show(c.width);
    // The grid preference is set before the entry is added, so the checks below show the grid
    // appearing only in one pane.
    app.state->prefs()->setMemoGrid(true);
    add(QStringLiteral("Mail"), QString());
    ASSERT_TRUE(becomes([&] { return model()->count(); }, 1));
    EXPECT_EQ(app.shown(QStringLiteral("detailPane")), c.twoPanes);
    EXPECT_EQ(app.shown(QStringLiteral("gridToggle")), !c.twoPanes);
    // The grid setting shows a grid in one pane only.
    EXPECT_EQ(app.shown(QStringLiteral("memoGrid")), !c.twoPanes);
    EXPECT_EQ(app.shown(QStringLiteral("memoList")), c.twoPanes);
    if (c.twoPanes) {
        EXPECT_EQ(qRound(app.find(QStringLiteral("listPane"))->width()), 320);
        EXPECT_TRUE(app.shown(QStringLiteral("detailPlaceholder")));
    } else {
        EXPECT_EQ(qRound(app.find(QStringLiteral("listPane"))->width()), c.width);
    }
}

// The test names come from the width, for example Width719.
INSTANTIATE_TEST_SUITE_P(Widths, MemoListPanes,
                         ::testing::Values(PaneCase{719, false}, PaneCase{720, true}, PaneCase{1099, true},
                                           PaneCase{1100, true}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

struct AddCase
{
    int width;
    bool besideTheList;
};

class MemoListAdd : public MemoList, public ::testing::WithParamInterface<AddCase>
{
};

// Adding beside the list needs at least 1100 px, although two panes start at 720: at 1099 the new
// memo still opens as a pushed page, navigation depth 1, not in the side pane.
TEST_P(MemoListAdd, NewMemoOpensBesideTheListOnlyInAWideWindow)
{
    const AddCase& c = GetParam();
    show(c.width);
    app.click(QStringLiteral("addMemoButton"));
    EXPECT_EQ(state->property("creatingNew").toBool(), c.besideTheList);
    QQuickItem* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = app.find(QStringLiteral("editorStandIn"))) != nullptr; }));
    // Both properties are empty rather than "unset": a new memo gets no id and no highlight.
    EXPECT_EQ(editor->property("memoId").toString(), QString());
    EXPECT_EQ(editor->property("highlight").toString(), QString());
    // Beside the list the editor sits in the side pane; otherwise it is a page over everything.
    const bool inSidePane = app.find(QStringLiteral("detailEditor"))->property("item").value<QObject*>() == editor;
    EXPECT_EQ(inSidePane, c.besideTheList);
    EXPECT_EQ(app.state->navigation()->depth(), c.besideTheList ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, MemoListAdd,
                         ::testing::Values(AddCase{719, false}, AddCase{1099, false}, AddCase{1100, true}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

// Rows come newest updatedAt first and leave out entries with an event date: Old, New and Birthday
// give New, Old, and the count line counts only those two.
TEST_F(MemoList, OnlyMemosWithoutAnEventDateInTheStoredOrderNewestFirst)
{
    show(600);
    EXPECT_EQ(emptyText(), QStringLiteral("No items saved"));
    EXPECT_EQ(countLine(), QStringLiteral("0 total"));
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0));
    add(QStringLiteral("Old"), QString(), {.updatedAt = base});
    add(QStringLiteral("New"), QString(), {.updatedAt = base.addDays(2)});
    PasswordEntry dated = add(QStringLiteral("Birthday"), QString(),
                              {.eventDate = EventDate(5, 4, 2026), .updatedAt = base.addDays(1)});
    ASSERT_TRUE(becomes([&] { return titles(); },
                        (QStringList{QStringLiteral("New"), QStringLiteral("Old")})));
    EXPECT_EQ(countLine(), QStringLiteral("2 total"));

    // A memo that gets an event date leaves the list.
    PasswordEntry old = *app.vault->passwordById(model()->memoAt(1).id);
    old.eventDate = EventDate(6, 1, 2026);
    await(app.vault->upsertPassword(old));
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{QStringLiteral("New")}));
    (void)dated;
}

TEST_F(MemoList, SearchCountsResultsAndClears)
{
    show(600);
    add(QStringLiteral("Bank"), QStringLiteral("pin 1234 #money"));
    add(QStringLiteral("Mail"), QStringLiteral("my bank mail"));
    add(QStringLiteral("Gym"), QStringLiteral("locker 12 #"));
    // The leading space and the capitals do not matter: Bank matches by title and Mail by "bank"
    // in its note, two results.
    search(QStringLiteral(" BANK"));
    EXPECT_EQ(titles().size(), 2);
    EXPECT_EQ(countLine(), QStringLiteral("2 results"));
    EXPECT_TRUE(app.shown(QStringLiteral("clearSearchButton")));
    // Matches are marked in the card.
    ASSERT_TRUE(becomes([&] { return app.find(QStringLiteral("memoCardTitle")) != nullptr; }, true));
    // rowOf(idAt(0)) maps the first id back to its row; the match is looked for in both the title
    // and the note, since either can hold it.
    const QModelIndex first = model()->index(model()->rowOf(model()->idAt(0)));
    EXPECT_TRUE(model()->data(first, MemoListModel::TitleMarkedRole).toString().contains(QStringLiteral("<b>"))
                || model()->data(first, MemoListModel::NoteMarkedRole).toString().contains(QStringLiteral("<b>")));

    // Marks never let a memo's own text act as markup.
    add(QStringLiteral("<i>bank</i>"), QString());
    search(QStringLiteral("bank"));
    const int tagged = model()->rowOf([&] {
        for (int i = 0; i < model()->count(); ++i)
            if (model()->memoAt(i).title.startsWith(QLatin1Char('<')))
                return model()->memoAt(i).id;
        return QString();
    }());
    ASSERT_GE(tagged, 0);
    // The title's own angle brackets come out escaped while only the match is wrapped in bold and
    // colour; the entry is then deleted so the next counts are over the first three again.
    EXPECT_EQ(model()->data(model()->index(tagged), MemoListModel::TitleMarkedRole).toString(),
              QStringLiteral("&lt;i&gt;<b><font color=\"#4F46E5\">bank</font></b>&lt;/i&gt;"));
    await(app.vault->deletePassword(model()->memoAt(tagged).id));

    // A search starting with "#" matches the tag, so only Bank's "#money" is found, not the word
    // in other notes.
    search(QStringLiteral("#money"));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Bank")});
    // "#" alone is no hashtag search: it looks for the character.
    search(QStringLiteral("#"));
    // Bank's "#money" and Gym's lone "#" contain the character; Mail has none, so two.
    EXPECT_EQ(titles().size(), 2);

    search(QStringLiteral("nothing like it"));
    EXPECT_EQ(emptyText(), QStringLiteral("No results"));
    EXPECT_EQ(countLine(), QStringLiteral("0 results"));
    // Clearing empties the state's query and the field, hides the button and puts the count line
    // back to the total.
    app.click(QStringLiteral("clearSearchButton"));
    EXPECT_EQ(state->property("query").toString(), QString());
    EXPECT_EQ(app.text(QStringLiteral("memoSearchField")), QString());
    EXPECT_FALSE(app.shown(QStringLiteral("clearSearchButton")));
    EXPECT_EQ(titles().size(), 3);
    EXPECT_EQ(countLine(), QStringLiteral("3 total"));

    // A language switch rewrites the count line at once.
    AppLocalizations::instance()->setSystemLocale(QLocale(QStringLiteral("ko_KR")));
    // The count line is read right after the locale change with no wait; en_US is set again so
    // later checks see English.
    EXPECT_EQ(countLine(), QStringLiteral("전체 3건"));
    AppLocalizations::instance()->setSystemLocale(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(countLine(), QStringLiteral("3 total"));
}

TEST_F(MemoList, TappedTagFiltersAndReplacesTheFilterKeepingTheSearch)
{
    show(600);
    add(QStringLiteral("Bank"), QStringLiteral("card #money #home"));
    add(QStringLiteral("Rent"), QStringLiteral("flat #home"));
    add(QStringLiteral("Plain"), QStringLiteral("nothing"));
    // rowOf(idAt(0)) gives row 0 again, so this waits for the first row's card to exist.
    ASSERT_TRUE(becomes(
        [&] { return app.find(QStringLiteral("memoCard:") + model()->idAt(model()->rowOf(model()->idAt(0)))) != nullptr; },
        true));
    // "a" is in every title or note (Bank, "flat", Plain), so all three rows stay before the tag
    // is tapped.
    search(QStringLiteral("a"));
    const QString bankId = [&] {
        for (int i = 0; i < model()->count(); ++i)
            if (model()->memoAt(i).title == QStringLiteral("Bank"))
                return model()->memoAt(i).id;
        return QString();
    }();
    QQuickItem* card = app.find(QStringLiteral("memoCard:") + bankId);
    ASSERT_NE(card, nullptr);
    // Chips follow the order of the tags in the note, so tagChip0 is money and tagChip1 is home.
    QQuickItem* money = itemIn(card, QStringLiteral("tagChip0"));
    ASSERT_NE(money, nullptr);
    app.qml.click(money);
    QCoreApplication::processEvents();
    EXPECT_EQ(state->property("tagFilter").toString(), QStringLiteral("money"));
    EXPECT_TRUE(app.shown(QStringLiteral("memoTagFilterBar")));
    EXPECT_EQ(app.text(QStringLiteral("tagFilterChip")), QStringLiteral("#money"));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Bank")});

    // A second tag replaces the first rather than adding to it, and the query "a" stays, so Bank
    // and Rent match home.
    app.qml.click(itemIn(app.find(QStringLiteral("memoCard:") + bankId), QStringLiteral("tagChip1")));
    QCoreApplication::processEvents();
    EXPECT_EQ(state->property("tagFilter").toString(), QStringLiteral("home"));
    EXPECT_EQ(state->property("query").toString(), QStringLiteral("a"));
    EXPECT_EQ(titles().size(), 2);

    // With a tag filter and no search the count is still the total; an empty result says "No results".
    search(QString());
    // With a tag filter and no search the count line still gives the total of all memos, not the
    // filtered rows.
    EXPECT_EQ(countLine(), QStringLiteral("3 total"));
    state->setProperty("query", QStringLiteral("zzz"));
    search(QString());
    // A tag no memo has leaves no rows: the empty view says "No results" while the count line
    // keeps the total.
    QMetaObject::invokeMethod(state, "setTagFilter", Q_ARG(QString, QStringLiteral("absent")));
    EXPECT_EQ(emptyText(), QStringLiteral("No results"));
    EXPECT_EQ(countLine(), QStringLiteral("3 total"));
    app.qml.click(itemIn(app.find(QStringLiteral("memoTagFilterBar")), QStringLiteral("chipRemove")));
    QCoreApplication::processEvents();
    EXPECT_EQ(state->property("tagFilter").toString(), QString());
    EXPECT_FALSE(app.shown(QStringLiteral("memoTagFilterBar")));
    EXPECT_EQ(titles().size(), 3);
}

TEST_F(MemoList, CategoryChipsFilterAndADeletedCategoryLeavesTheListEmpty)
{
    show(600);
    // addCategory returns a value with an id, which the chips and filter use in their names and
    // values.
    const QString work = await(app.vault->addCategory(QStringLiteral("Work")))->id;
    add(QStringLiteral("Office"), QString(), {.categoryId = work});
    add(QStringLiteral("Home"), QString());
    ASSERT_TRUE(becomes([&] { return app.find("categoryChip:" + work) != nullptr; }, true));
    app.click("categoryChip:" + work);
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Office")});
    // The count line gives the total of both memos even while the category filter shows one.
    EXPECT_EQ(countLine(), QStringLiteral("2 total"));
    QQuickItem* card = app.find(QStringLiteral("memoCard:") + model()->idAt(0));
    ASSERT_TRUE(becomes(
        [&] { return (card = app.find(QStringLiteral("memoCard:") + model()->idAt(0))) != nullptr; },
        true));
    EXPECT_EQ(card->findChild<QObject*>(QStringLiteral("categoryLabelText"))->property("text").toString(),
              QStringLiteral("Work"));
    // The "none" chip shows only memos with no category.
    app.click(QStringLiteral("categoryChipNone"));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Home")});
    app.click("categoryChip:" + work);

    // Deleting the category removes its chip but the filter keeps its id, so neither All nor None
    // is checked, no row matches and the empty view says "No items saved" rather than "No
    // results"; All brings both rows back.
    await(app.vault->deleteCategory(work));
    ASSERT_TRUE(becomes([&] { return app.find("categoryChip:" + work) == nullptr; }, true));
    EXPECT_EQ(state->property("categoryFilter").toString(), work);
    EXPECT_FALSE(app.find<QObject>(QStringLiteral("categoryChipAll"))->property("checked").toBool());
    EXPECT_FALSE(app.find<QObject>(QStringLiteral("categoryChipNone"))->property("checked").toBool());
    EXPECT_EQ(titles(), QStringList());
    EXPECT_EQ(emptyText(), QStringLiteral("No items saved"));
    app.click(QStringLiteral("categoryChipAll"));
    EXPECT_EQ(titles().size(), 2);
}

TEST_F(MemoList, SortAndGridGoThroughThePreferences)
{
    show(600);
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0));
    add(QStringLiteral("beta"), QString(), {.updatedAt = base});
    add(QStringLiteral("Alpha"), QString(), {.updatedAt = base.addDays(1)});
    add(QStringLiteral("gamma"), QString(), {.updatedAt = base.addDays(2)});
    ASSERT_TRUE(becomes([&] { return titles(); }, (QStringList{"gamma", "Alpha", "beta"})));
    // chooseSort takes a menu index: 2 stores titleAsc in the preferences and gives Alpha, beta,
    // gamma; 1 gives the oldest first, beta, Alpha, gamma.
    QMetaObject::invokeMethod(state, "chooseSort", Q_ARG(int, 2));
    ASSERT_TRUE(becomes([&] { return app.state->prefs()->memoSort(); }, EntrySort::titleAsc));
    ASSERT_TRUE(becomes([&] { return titles(); }, (QStringList{"Alpha", "beta", "gamma"})));
    QMetaObject::invokeMethod(state, "chooseSort", Q_ARG(int, 1));
    ASSERT_TRUE(becomes([&] { return titles(); }, (QStringList{"beta", "Alpha", "gamma"})));

    EXPECT_TRUE(app.shown(QStringLiteral("memoList")));
    // The toggle writes the grid preference, and the view follows that preference: grid tiles are
    // 112 px high and at most 220 px wide.
    app.click(QStringLiteral("gridToggle"));
    ASSERT_TRUE(becomes([&] { return app.state->prefs()->memoGrid(); }, true));
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("memoGrid")); }, true));
    EXPECT_FALSE(app.shown(QStringLiteral("memoList")));
    QQuickItem* tile = nullptr;
    ASSERT_TRUE(becomes(
        [&] { return (tile = app.find(QStringLiteral("memoTile:") + model()->idAt(0))) != nullptr; },
        true));
    EXPECT_EQ(qRound(tile->height()), 112);
    EXPECT_LE(tile->width(), 220);

    // Widening to two panes shows the list and hides the toggle; narrowing brings the grid back.
    ASSERT_NO_FATAL_FAILURE(resize(800));
    // At 800 px there are two panes, which show the list and hide the toggle even with the grid
    // preference on.
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("memoList")); }, true));
    EXPECT_FALSE(app.shown(QStringLiteral("memoGrid")));
    EXPECT_FALSE(app.shown(QStringLiteral("gridToggle")));
    ASSERT_NO_FATAL_FAILURE(resize(600));
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("memoGrid")); }, true));
}

TEST_F(MemoList, CardShowsBadgesTagsWithPlusKAndBulletsForABareSignIn)
{
    show(600);
    Attachment image;
    image.id = QStringLiteral("a1");
    image.kind = AttachmentKind::image;
    // Five tags show three chips, tagChip0 to tagChip2, and "+2" for the rest; the URL and the
    // image attachment show their badges, while the file badge stays hidden with no file
    // attachment.
    const PasswordEntry tagged = add(QStringLiteral("Tagged"), QStringLiteral("#a #b #c #d #e"),
                                     {.url = QStringLiteral("example.org"), .attachments = {image}});
    const PasswordEntry bare = add(QStringLiteral("Bare"), QString(), {}, QStringLiteral("secret"));
    const PasswordEntry empty = add(QStringLiteral("Empty"), QString());
    QQuickItem* card = nullptr;
    ASSERT_TRUE(becomes([&] { return (card = app.find("memoCard:" + tagged.id)) != nullptr; }, true));
    EXPECT_TRUE(card->findChild<QQuickItem*>(QStringLiteral("badgeUrl"))->isVisible());
    EXPECT_TRUE(card->findChild<QQuickItem*>(QStringLiteral("badgeImage"))->isVisible());
    EXPECT_FALSE(card->findChild<QQuickItem*>(QStringLiteral("badgeFile"))->isVisible());
    EXPECT_EQ(card->findChild<QObject*>(QStringLiteral("tagChipsMore"))->property("text").toString(), QStringLiteral("+2"));
    EXPECT_EQ(itemIn(card, QStringLiteral("tagChip3")), nullptr);
    EXPECT_NE(itemIn(card, QStringLiteral("tagChip2")), nullptr);
    EXPECT_FALSE(card->findChild<QQuickItem*>(QStringLiteral("memoCardBullets"))->isVisible());
    EXPECT_TRUE(card->findChild<QQuickItem*>(QStringLiteral("memoCardNote"))->isVisible());
    // The list clips its cards: the rings of a focused card and of its tag chip show whole.
    QQuickItem* list = app.find(QStringLiteral("memoList"));
    // focusRingInView checks that the clipping list still shows the whole ring of the focused
    // card, and then of its first tag chip.
    card->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(focusRingInView(list));
    itemIn(card, QStringLiteral("tagChip0"))->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(focusRingInView(list));
    ASSERT_TRUE(becomes(
        [&] { return app.find("memoCard:" + bare.id) != nullptr && app.find("memoCard:" + empty.id) != nullptr; },
        true));
    // A password with no note shows bullets; an entry with neither shows no bullets and no note
    // line.
    EXPECT_TRUE(app.find("memoCard:" + bare.id)->findChild<QQuickItem*>(QStringLiteral("memoCardBullets"))->isVisible());
    EXPECT_FALSE(app.find("memoCard:" + empty.id)->findChild<QQuickItem*>(QStringLiteral("memoCardBullets"))->isVisible());
    EXPECT_FALSE(app.find("memoCard:" + empty.id)->findChild<QQuickItem*>(QStringLiteral("memoCardNote"))->isVisible());
}

TEST_F(MemoList, TwoPanesShowTheTappedMemoBesideTheListUntilItIsGone)
{
    show(900);
    const PasswordEntry first = add(QStringLiteral("First"), QString());
    const PasswordEntry second = add(QStringLiteral("Second"), QString());
    // In two panes a tapped card is selected in place, navigation depth stays 0, and the side
    // pane's editor gets the memo id and the search as its highlight.
    search(QStringLiteral("Fir"));
    ASSERT_TRUE(becomes([&] { return app.find("memoCard:" + first.id) != nullptr; }, true));
    app.click("memoCard:" + first.id);
    EXPECT_EQ(state->property("selectedId").toString(), first.id);
    EXPECT_EQ(app.state->navigation()->depth(), 0);
    QQuickItem* editor = nullptr;
    ASSERT_TRUE(becomes([&] { return (editor = app.find(QStringLiteral("editorStandIn"))) != nullptr; },
                        true));
    EXPECT_EQ(editor->property("memoId").toString(), first.id);
    EXPECT_EQ(editor->property("highlight").toString(), QStringLiteral("Fir"));
    EXPECT_TRUE(app.find("memoCard:" + first.id)->property("isSelected").toBool());
    EXPECT_FALSE(app.shown(QStringLiteral("detailPlaceholder")));
    // The open editor's highlight follows the search, and goes when the search is cleared.
    search(QStringLiteral("First"));
    // The highlight of the open editor follows the query; clearing the search gives an empty
    // highlight.
    ASSERT_TRUE(becomes([&] { return editor->property("highlight").toString(); }, QStringLiteral("First")));

    // Another memo gets an editor of its own.
    search(QString());
    ASSERT_TRUE(becomes([&] { return editor->property("highlight").toString(); }, QString()));
    // Clicked once the list has laid the new card out: until then it sits on the first card's place.
    ASSERT_TRUE(becomes(
        [&] {
            // Until the list lays out the second card it sits where the first card is, so a click
            // there could reach the wrong card.
            QQuickItem* card = app.find("memoCard:" + second.id);
            return card && card->mapToScene({}) != app.find("memoCard:" + first.id)->mapToScene({});
        },
        true));
    app.click("memoCard:" + second.id);
    ASSERT_TRUE(becomes(
        [&] { return app.find(QStringLiteral("editorStandIn"))->property("memoId").toString(); },
        second.id));
    // A different memo loads a new editor item, not the same one with a changed id.
    EXPECT_NE(app.find(QStringLiteral("editorStandIn")), editor);

    // The selection outlives a narrowing to one pane.
    ASSERT_NO_FATAL_FAILURE(resize(700));
    // At 700 px the side pane goes and its editor with it, but selectedId stays, so widening to
    // 900 loads an editor for the second memo again.
    ASSERT_TRUE(becomes([&] { return app.find(QStringLiteral("editorStandIn")) == nullptr; }, true));
    ASSERT_NO_FATAL_FAILURE(resize(900));
    ASSERT_TRUE(becomes([&] { return app.find(QStringLiteral("editorStandIn")) != nullptr; }, true));
    EXPECT_EQ(app.find(QStringLiteral("editorStandIn"))->property("memoId").toString(), second.id);

    // The editor's close returns the pane to the placeholder.
    QMetaObject::invokeMethod(app.find<QObject>(QStringLiteral("editorStandIn")), "finished");
    // The editor's finished signal clears selectedId and brings back the placeholder.
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("detailPlaceholder")); }, true));
    EXPECT_EQ(state->property("selectedId").toString(), QString());

    // A selected memo deleted elsewhere leaves the placeholder.
    app.click("memoCard:" + first.id);
    ASSERT_TRUE(becomes([&] { return app.find(QStringLiteral("editorStandIn")) != nullptr; }, true));
    // Deleting the selected memo through the vault removes its editor and shows the placeholder.
    await(app.vault->deletePassword(first.id));
    ASSERT_TRUE(becomes([&] { return app.find(QStringLiteral("editorStandIn")) == nullptr; }, true));
    EXPECT_TRUE(app.shown(QStringLiteral("detailPlaceholder")));
}

TEST_F(MemoList, OnePaneOpensTheMemoAsAPageWithTheSearchAsTyped)
{
    show(600);
    const PasswordEntry memo = add(QStringLiteral("Bank"), QStringLiteral("pin"));
    search(QStringLiteral("ban "));
    // The page gets the query as it was last typed, "Ban", not trimmed or lowercased; in one pane
    // the memo is pushed as a page and selectedId stays empty.
    search(QStringLiteral("Ban"));
    ASSERT_TRUE(becomes([&] { return app.find("memoCard:" + memo.id) != nullptr; }, true));
    app.click("memoCard:" + memo.id);
    ASSERT_TRUE(becomes([&] { return app.state->navigation()->depth(); }, 1));
    QObject* page = app.state->navigation()->top();
    EXPECT_EQ(page->property("memoId").toString(), memo.id);
    EXPECT_EQ(page->property("highlight").toString(), QStringLiteral("Ban"));
    EXPECT_EQ(state->property("selectedId").toString(), QString());
}

TEST_F(MemoList, AMissingEditorLeavesThePlaceholder)
{
    show(900);
    // With editorUrl pointing to a file that does not exist, a tap still selects the memo but the
    // side pane keeps its placeholder.
    state->setProperty("editorUrl", QUrl::fromLocalFile(editorDir.filePath("Missing.qml")));
    const PasswordEntry memo = add(QStringLiteral("Bank"), QString());
    ASSERT_TRUE(becomes([&] { return app.find("memoCard:" + memo.id) != nullptr; }, true));
    app.click("memoCard:" + memo.id);
    EXPECT_EQ(state->property("selectedId").toString(), memo.id);
    EXPECT_TRUE(app.shown(QStringLiteral("detailPlaceholder")));
}

// From the keyboard: Tab walks the cards in the list's order (newest first here, whatever order
// the view made them in), then leaves the list; Enter opens the focused card.
TEST_F(MemoList, TabWalksTheCardsInOrderAndEnterOpensOne)
{
    show(900);
    const PasswordEntry older = add(QStringLiteral("Older"), QString());
    const PasswordEntry newer = add(QStringLiteral("Newer"), QString());
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{"Newer", "Older"}));
    QQuickItem* first = nullptr;
    QQuickItem* second = nullptr;
    // Waits until the newer card is laid out above the older one, so Tab is tried on the final
    // layout.
    ASSERT_TRUE(becomes(
        [&] {
            first = app.find("memoCard:" + newer.id);
            second = app.find("memoCard:" + older.id);
            return first && second && first->mapToScene({}).y() < second->mapToScene({}).y();
        },
        true));
    first->forceActiveFocus(Qt::TabFocusReason);
    app.qml.pressKey(Qt::Key_Tab);
    ASSERT_TRUE(becomes([&] { return second->hasActiveFocus(); }, true));
    app.qml.pressKey(Qt::Key_Tab);
    // Tab from the last card leaves the list: neither card keeps the focus.
    ASSERT_TRUE(becomes([&] { return !first->hasActiveFocus() && !second->hasActiveFocus(); }, true));
    second->forceActiveFocus(Qt::OtherFocusReason);
    QTest::keyClick(app.window, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(becomes([&] { return first->hasActiveFocus(); }, true));

    app.qml.pressKey(Qt::Key_Return);
    // Return on the focused card selects it, here the newer one, as a tap would.
    ASSERT_TRUE(becomes([&] { return state->property("selectedId").toString(); }, newer.id));
}

// Tab from the toolbar enters the cards at the first row and Shift+Tab from the add button at the
// last, also after a memo was inserted at the top: the view makes that card after the others, so
// it stands last in the focus chain.
class MemoListTabIn : public MemoList, public ::testing::WithParamInterface<bool>
{
};

TEST_P(MemoListTabIn, AtTheFirstRowAndShiftTabAtTheLastAfterAnInsertAtTheTop)
{
    const bool grid = GetParam();
    // The grid preference is set before show, so the screen starts in that view; grid runs at 600
    // px, one pane, and the list at 900 px, two panes.
    await(app.state->prefs()->setMemoGrid(grid));
    show(grid ? 600 : 900);
    const QString prefix = grid ? QStringLiteral("memoTile:") : QStringLiteral("memoCard:");
    const PasswordEntry oldest = add(QStringLiteral("Oldest"), QString());
    add(QStringLiteral("Middle"), QString());
    ASSERT_TRUE(becomes([&] { return titles().size(); }, 2));
    ASSERT_TRUE(becomes([&] { return app.find(prefix + oldest.id) != nullptr; }, true));
    // Its tag chips take the focus too: Shift+Tab from the add button comes to the last of them.
    const PasswordEntry newest = add(QStringLiteral("Newest"), QStringLiteral("#work #home"));
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{"Newest", "Middle", "Oldest"}));
    ASSERT_TRUE(becomes([&] { return app.find(prefix + newest.id) != nullptr; }, true));

    // Tab from the toolbar's last control lands on the first row, Newest.
    app.tabFrom(grid ? QStringLiteral("gridToggle") : QStringLiteral("sortButton"));
    ASSERT_TRUE(becomes([&] { return app.focusedName(); }, prefix + newest.id));
    // Shift+Tab from the add button lands on the last row's card, Oldest, not on Newest's tag
    // chips, though the view made Newest's card last.
    app.tabFrom(QStringLiteral("addMemoButton"), true);
    ASSERT_TRUE(becomes([&] { return app.focusedName(); }, prefix + oldest.id));
}

// The test names are Grid and List after the parameter.
INSTANTIATE_TEST_SUITE_P(Views, MemoListTabIn, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Grid" : "List"; });

} // namespace
