// The Archive tab over a real vault: the type of an item, the type chips with the count line,
// search, one and two panes by width, the detail pane and opening the editor.

#include "support/vault_qml_harness.h"
#include "support/wait_until.h"

#include "features/archive/archive_list_model.h"
#include "widgets/navigation_service.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

using Cat = ArchiveListModel::Cat;

// Each call makes an attachment with a new random id and the file name "file." plus ext, so
// several attachments on one entry never share an id. The extension is stored exactly as given,
// which lets the type cases use upper and mixed case.
Attachment withExt(const QString& ext)
{
    Attachment attachment;
    attachment.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    attachment.fileName = "file." + ext;
    attachment.ext = ext;
    return attachment;
}

// One row of the type table: name becomes the test's suffix, exts become the entry's attachments
// in the listed order, and type is the category that categoryOf must return for them.
struct TypeCase
{
    const char* name;
    QStringList exts;
    Cat type;
};

class ArchiveItemType : public ::testing::TestWithParam<TypeCase>
{
};

// Builds an entry titled "t" with no description and no category, keeping the attachment order
// from the case. The cases show the rule: the first extension the model knows decides. So {"txt",
// "PNG"} passes over txt and gives Image, while {"pdf", "jpg"} stops at pdf and gives Doc. An
// empty list, or a list of only unknown extensions, falls back to Doc.
TEST_P(ArchiveItemType, FirstKnownExtensionDecides)
{
    QList<Attachment> attachments;
    for (const QString& ext : GetParam().exts)
        attachments.append(withExt(ext));
    EXPECT_EQ(ArchiveListModel::categoryOf(ArchiveEntry("t", "", std::nullopt, attachments)), GetParam().type);
}

// The lambda turns each case's name into the test's name, so a failure reads as, for example,
// Cases/ArchiveItemType.JpegIsAnImage instead of a bare index.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveItemType,
    ::testing::Values(TypeCase{"NoAttachmentsIsADocument", {}, Cat::Doc},
                      TypeCase{"UnknownThenUpperCasePngIsAnImage", {"txt", "PNG"}, Cat::Image},
                      TypeCase{"JpegIsAnImage", {"jpeg"}, Cat::Image},
                      TypeCase{"PdfBeforeAnImageIsADocument", {"pdf", "jpg"}, Cat::Doc},
                      TypeCase{"ZipIsAnArchive", {"zip", "pdf"}, Cat::Archive},
                      TypeCase{"RarIsAnArchive", {"Rar"}, Cat::Archive},
                      TypeCase{"OnlyUnknownIsADocument", {"txt", "docx"}, Cat::Doc}),
    [](const auto& info) { return std::string(info.param.name); });

/// A stand-in editor page that records what it was opened with.
const QByteArray archiveEditorStandIn = R"(
import QtQuick
Item {
    objectName: "editorStandIn"
    property string itemId: "unset"
    property string highlight: "unset"
    signal finished()
}
)";

// Fixture shared by the screen tests. show() must run before any other helper, because state stays
// null until the screen is loaded and the helpers dereference it.
class ArchiveList : public ::testing::Test
{
protected:
    // Writes the recording QML page into the temporary directory, then loads the screen at the
    // given size and finds its state object. It points editorUrl at the written file, so any
    // editor the screen opens is that page, and its itemId and highlight can be read back.
    void show(int width, int height = 900)
    {
        ASSERT_TRUE(editorDir.isValid());
        QFile page(editorDir.filePath("EditorStandIn.qml"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(archiveEditorStandIn);
        page.close();
        app.load("ArchiveListScreen { objectName: \"archiveListScreen\"; anchors.fill: parent }", QSize(width, height));
        state = app.find<QObject>(QStringLiteral("archiveListState"));
        ASSERT_NE(state, nullptr);
        state->setProperty("editorUrl", QUrl::fromLocalFile(page.fileName()));
        // Lets the bindings that read editorUrl settle before the test takes its first step.
        QCoreApplication::processEvents();
    }

    // Stores the entry through the vault and waits for the write to finish. It then returns the
    // copy the vault reads back by id rather than the local object, and relies on that lookup
    // finding the entry it just upserted.
    ArchiveEntry add(const QString& title, const QStringList& exts = {}, const QString& description = {},
                     std::optional<QString> category = std::nullopt)
    {
        QList<Attachment> attachments;
        for (const QString& ext : exts)
            attachments.append(withExt(ext));
        ArchiveEntry item(title, description, std::move(category), attachments);
        await(app.vault->upsertArchive(item));
        return *app.vault->archiveById(item.id);
    }

    // The model is reached through the state's model property. qobject_cast yields null if that
    // object is not an ArchiveListModel.
    [[nodiscard]] ArchiveListModel* model() const
    {
        return qobject_cast<ArchiveListModel*>(state->property("model").value<QObject*>());
    }
    [[nodiscard]] QStringList titles() const
    {
        // Pending events are processed first, so a filter change made just before the call shows
        // up in the titles, which are read in model order.
        QCoreApplication::processEvents();
        QStringList out;
        for (int i = 0; i < model()->count(); ++i)
            out << model()->itemAt(i).title;
        return out;
    }
    // Sets both the visible field's text and the state's query directly, so the filter changes
    // without simulating keystrokes.
    void search(const QString& text) const
    {
        app.find(QStringLiteral("archiveSearchField"))->setProperty("text", text);
        state->setProperty("query", text);
        QCoreApplication::processEvents();
    }
    // Resizes the window, then waits until the screen's rounded width equals the new width. Only
    // after that do pane checks see the new layout.
    void resize(int width) const
    {
        app.window->setWidth(width);
        ASSERT_TRUE(becomes([&] { return qRound(app.find(QStringLiteral("archiveListScreen"))->width()); },
                            width));
    }
    [[nodiscard]] QString countLine() const { return app.text(QStringLiteral("archiveCountLine")); }
    [[nodiscard]] QQuickItem* standIn() const { return app.find(QStringLiteral("editorStandIn")); }

    // editorDir is declared before app, so it is destroyed after the window that loaded the page
    // from its file.
    QTemporaryDir editorDir;
    VaultQmlHarness app;
    QObject* state = nullptr;
};

// twoPanes says whether the detail pane shows. newBesideTheList says whether the add button opens
// the editor inside that pane instead of pushing a page.
struct ArchivePaneCase
{
    int width;
    bool twoPanes;
    bool newBesideTheList;
};

class ArchiveListPanes : public ArchiveList, public ::testing::WithParamInterface<ArchivePaneCase>
{
};

// The cases pin the thresholds. At 719 there is one pane and the list fills the width. At 720 and
// 1099 there are two panes with a 380-wide list, but a new item still opens as a pushed page
// (navigation depth 1). Only at 1100 does it open in the detail pane, with depth 0.
TEST_P(ArchiveListPanes, WidthChoosesThePanesAndWhereANewItemOpens)
{
    const ArchivePaneCase& c = GetParam();
    show(c.width);
    EXPECT_EQ(app.shown(QStringLiteral("archiveDetailPane")), c.twoPanes);
    EXPECT_EQ(qRound(app.find(QStringLiteral("archiveListPane"))->width()), c.twoPanes ? 380 : c.width);
    if (c.twoPanes) {
        EXPECT_TRUE(app.shown(QStringLiteral("archiveDetailPlaceholder")));
    }

    app.click(QStringLiteral("addArchiveButton"));
    EXPECT_EQ(state->property("creatingNew").toBool(), c.newBesideTheList);
    ASSERT_TRUE(becomes([&] { return standIn() != nullptr; }, true));
    // A new item's editor receives empty itemId and highlight, replacing the page's "unset"
    // defaults, which proves the screen set both.
    EXPECT_EQ(standIn()->property("itemId").toString(), QString());
    EXPECT_EQ(standIn()->property("highlight").toString(), QString());
    // Comparing the detail editor's item with the found page tells opening in the pane apart from
    // a pushed page.
    const bool inPane = app.find(QStringLiteral("archiveDetailEditor"))->property("item").value<QObject*>() == standIn();
    EXPECT_EQ(inPane, c.newBesideTheList);
    EXPECT_EQ(app.state->navigation()->depth(), c.newBesideTheList ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, ArchiveListPanes,
                         ::testing::Values(ArchivePaneCase{719, false, false}, ArchivePaneCase{720, true, false},
                                           ArchivePaneCase{1099, true, false}, ArchivePaneCase{1100, true, true}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

// Starts empty to check the empty text, then adds five images (two in Work), one pdf and one zip.
// The count line counts the chosen type and ignores the category: images in Work show 2 cards but
// "5 total". A search of only spaces keeps the "total" form, while a real query switches to "N
// results" counting the matches.
TEST_F(ArchiveList, TypeChipsNarrowTheItemsAndTheCountLineCountsTheType)
{
    show(600);
    EXPECT_TRUE(app.shown(QStringLiteral("archiveListEmpty")));
    EXPECT_EQ(app.text(QStringLiteral("archiveListEmptyText")), QStringLiteral("No items saved"));
    // The category id is the one the vault assigns to the newly added category.
    const QString work = await(app.vault->addCategory(QStringLiteral("Work")))->id;
    // i < 2 puts Photo 0 and Photo 1 in Work, and the other three in no category.
    for (int i = 0; i < 5; ++i)
        add(QStringLiteral("Photo %1").arg(i), {QStringLiteral("png")}, QString(),
            i < 2 ? std::optional(work) : std::nullopt);
    add(QStringLiteral("Contract"), {QStringLiteral("pdf")});
    add(QStringLiteral("Backup"), {QStringLiteral("zip")});
    ASSERT_TRUE(becomes([&] { return model()->count(); }, 7));
    EXPECT_EQ(countLine(), QStringLiteral("7 total"));

    app.click(QStringLiteral("typeChip:archives"));
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{QStringLiteral("Backup")}));
    EXPECT_EQ(countLine(), QStringLiteral("1 total"));
    EXPECT_TRUE(app.find(QStringLiteral("typeChip:archives"))->property("checked").toBool());
    EXPECT_FALSE(app.find(QStringLiteral("typeChip:all"))->property("checked").toBool());

    app.click(QStringLiteral("typeChip:images"));
    ASSERT_TRUE(becomes([&] { return model()->count(); }, 5));
    // The category leaves two cards, but the total still counts the type's five.
    QMetaObject::invokeMethod(state, "chooseCategory", Q_ARG(QVariant, work));
    ASSERT_TRUE(becomes([&] { return model()->count(); }, 2));
    EXPECT_EQ(countLine(), QStringLiteral("5 total"));
    search(QStringLiteral("   "));
    EXPECT_EQ(countLine(), QStringLiteral("5 total"));
    search(QStringLiteral("photo 1"));
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{QStringLiteral("Photo 1")}));
    EXPECT_EQ(countLine(), QStringLiteral("1 results"));

    // Tapping the selected chip keeps it selected.
    app.click(QStringLiteral("typeChip:images"));
    EXPECT_TRUE(app.find(QStringLiteral("typeChip:images"))->property("checked").toBool());
    // Besides the chip's checked state, the state's own typeFilter must still hold Image after the
    // second tap.
    EXPECT_EQ(state->property("typeFilter").value<Cat>(), Cat::Image);
}

// Search matches description text regardless of case ("main" finds "Main Street") and also matches
// the hash text. A search with no matches shows the empty view and the clear button. That button
// resets both the state's query and the field's text, bringing back both entries with "2 total".
TEST_F(ArchiveList, SearchFindsTheDescriptionAndTheClearButtonEmptiesIt)
{
    show(600);
    add(QStringLiteral("Lease"), {QStringLiteral("pdf")}, QStringLiteral("flat on Main Street #home"));
    add(QStringLiteral("Receipt"), {QStringLiteral("jpg")}, QStringLiteral("laptop"));
    ASSERT_TRUE(becomes([&] { return model()->count(); }, 2));
    EXPECT_FALSE(app.shown(QStringLiteral("archiveClearSearchButton")));
    search(QStringLiteral("main"));
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{QStringLiteral("Lease")}));
    search(QStringLiteral("#home"));
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{QStringLiteral("Lease")}));
    search(QStringLiteral("nothing like it"));
    ASSERT_TRUE(becomes([&] { return model()->count(); }, 0));
    EXPECT_EQ(countLine(), QStringLiteral("0 results"));
    EXPECT_TRUE(app.shown(QStringLiteral("archiveListEmpty")));
    ASSERT_TRUE(app.shown(QStringLiteral("archiveClearSearchButton")));
    app.click(QStringLiteral("archiveClearSearchButton"));
    EXPECT_EQ(state->property("query").toString(), QString());
    EXPECT_EQ(app.text(QStringLiteral("archiveSearchField")), QString());
    ASSERT_TRUE(becomes([&] { return model()->count(); }, 2));
    EXPECT_EQ(countLine(), QStringLiteral("2 total"));
}

TEST_F(ArchiveList, RowsShowTheAttachmentCountOrTagsAndATappedTagFilters)
{
    show(600);
    // List mode is set before any entries are added, so rows rather than cards are created.
    await(app.state->prefs()->setArchiveGrid(false));
    // Bare has no tags, so its row shows the attachment count: "Attachments 2" for its pdf and
    // zip. Tagged's description carries tags, and its row hides the count.
    const ArchiveEntry bare = add(QStringLiteral("Bare"), {QStringLiteral("pdf"), QStringLiteral("zip")});
    const ArchiveEntry tagged = add(QStringLiteral("Tagged"), {QStringLiteral("pdf")}, QStringLiteral("#tax #2026"));
    ASSERT_TRUE(becomes([&] { return app.find("archiveRow:" + tagged.id) != nullptr; }, true));
    EXPECT_TRUE(app.shown(QStringLiteral("archiveList")));
    EXPECT_FALSE(app.shown(QStringLiteral("archiveGrid")));
    QQuickItem* bareRow = app.find("archiveRow:" + bare.id);
    ASSERT_NE(bareRow, nullptr);
    QQuickItem* count = bareRow->findChild<QQuickItem*>(QStringLiteral("archiveRowCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->property("text").toString(), QStringLiteral("Attachments 2"));
    EXPECT_TRUE(count->isVisible());
    QQuickItem* taggedRow = app.find("archiveRow:" + tagged.id);
    EXPECT_FALSE(taggedRow->findChild<QQuickItem*>(QStringLiteral("archiveRowCount"))->isVisible());

    // Emits the row's tagTapped signal directly with the tag without its hash. This narrows the
    // list to the tagged entry and shows the filter bar.
    QMetaObject::invokeMethod(taggedRow, "tagTapped", Q_ARG(QString, QStringLiteral("tax")));
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{QStringLiteral("Tagged")}));
    EXPECT_TRUE(app.shown(QStringLiteral("archiveTagFilterBar")));

    // The grid preference switches to cards.
    await(app.state->prefs()->setArchiveGrid(true));
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("archiveGrid")); }, true));
    ASSERT_TRUE(becomes([&] { return app.find("archiveCard:" + tagged.id) != nullptr; }, true));
}

TEST_F(ArchiveList, TwoPanesShowTheTappedItemUntilItIsGone)
{
    // At 900 there are two panes. Tapping a row selects it without pushing a page (depth 0) and
    // opens the editor in the pane, with the current search as its highlight.
    show(900);
    await(app.state->prefs()->setArchiveGrid(false));
    const ArchiveEntry first = add(QStringLiteral("First"));
    const ArchiveEntry second = add(QStringLiteral("Second"));
    search(QStringLiteral("Fir"));
    ASSERT_TRUE(becomes([&] { return app.find("archiveRow:" + first.id) != nullptr; }, true));
    app.click("archiveRow:" + first.id);
    EXPECT_EQ(state->property("selectedId").toString(), first.id);
    EXPECT_EQ(app.state->navigation()->depth(), 0);
    ASSERT_TRUE(becomes([&] { return standIn() != nullptr; }, true));
    // The first editor is kept so the test can check that its highlight updates in place and that
    // selecting another row builds a new page.
    QQuickItem* firstEditor = standIn();
    EXPECT_EQ(firstEditor->property("itemId").toString(), first.id);
    EXPECT_EQ(firstEditor->property("highlight").toString(), QStringLiteral("Fir"));
    EXPECT_TRUE(app.find("archiveRow:" + first.id)->property("isSelected").toBool());
    EXPECT_FALSE(app.shown(QStringLiteral("archiveDetailPlaceholder")));
    // The open editor's highlight follows the search, and goes when the search is cleared.
    search(QStringLiteral("First"));
    ASSERT_TRUE(becomes([&] { return firstEditor->property("highlight").toString(); }, QStringLiteral("First")));

    search(QString());
    ASSERT_TRUE(becomes([&] { return firstEditor->property("highlight").toString(); }, QString()));
    // Clicked once the list has laid the new row out: until then it sits on the first row's place.
    ASSERT_TRUE(becomes(
        [&] {
            QQuickItem* row = app.find("archiveRow:" + second.id);
            return row && row->mapToScene({}) != app.find("archiveRow:" + first.id)->mapToScene({});
        },
        true));
    app.click("archiveRow:" + second.id);
    ASSERT_TRUE(becomes([&] { return standIn()->property("itemId").toString(); }, second.id));
    EXPECT_NE(standIn(), firstEditor);

    // The selection outlives a narrowing to one pane, where no row is marked.
    ASSERT_NO_FATAL_FAILURE(resize(700));
    // At 700 the detail pane goes and its editor is destroyed, but selectedId survives. Widening
    // back to 900 recreates the editor for the second item.
    ASSERT_TRUE(becomes([&] { return standIn() == nullptr; }, true));
    EXPECT_FALSE(app.find("archiveRow:" + second.id)->property("isSelected").toBool());
    ASSERT_NO_FATAL_FAILURE(resize(900));
    ASSERT_TRUE(becomes([&] { return standIn() != nullptr; }, true));
    EXPECT_EQ(standIn()->property("itemId").toString(), second.id);

    // The page's finished signal clears the selection and brings back the placeholder.
    QMetaObject::invokeMethod(standIn(), "finished");
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("archiveDetailPlaceholder")); }, true));
    EXPECT_EQ(state->property("selectedId").toString(), QString());

    // A selected item deleted elsewhere leaves the placeholder.
    app.click("archiveRow:" + first.id);
    ASSERT_TRUE(becomes([&] { return standIn() != nullptr; }, true));
    // Deleting through the vault, not through the screen, must still close the open editor.
    await(app.vault->deleteArchive(first.id));
    ASSERT_TRUE(becomes([&] { return standIn() == nullptr; }, true));
    EXPECT_TRUE(app.shown(QStringLiteral("archiveDetailPlaceholder")));
}

// In one pane, tapping a card pushes a page carrying the item id and the search text as its
// highlight, and sets no selection.
TEST_F(ArchiveList, OnePaneOpensTheItemAsAPageWithTheSearch)
{
    show(600);
    const ArchiveEntry item = add(QStringLiteral("Passport scan"), {QStringLiteral("jpg")});
    search(QStringLiteral("Pass"));
    ASSERT_TRUE(becomes([&] { return app.find("archiveCard:" + item.id) != nullptr; }, true));
    app.click("archiveCard:" + item.id);
    ASSERT_TRUE(becomes([&] { return app.state->navigation()->depth(); }, 1));
    QObject* page = app.state->navigation()->top();
    EXPECT_EQ(page->property("itemId").toString(), item.id);
    EXPECT_EQ(page->property("highlight").toString(), QStringLiteral("Pass"));
    EXPECT_EQ(state->property("selectedId").toString(), QString());
}

// From the keyboard, as rows and as cards: Tab walks the items in the list's order (whatever order
// the view made them in), then leaves the list; Shift+Tab walks back; Enter opens the focused one.
class ArchiveListKeyboard : public ArchiveList, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ArchiveListKeyboard, TabWalksTheItemsInOrderAndEnterOpensOne)
{
    const bool grid = GetParam();
    // The view preference is set before show, so the screen starts in rows or cards.
    await(app.state->prefs()->setArchiveGrid(grid));
    show(900);
    add(QStringLiteral("One"));
    add(QStringLiteral("Two"));
    add(QStringLiteral("Three"));
    ASSERT_TRUE(becomes([&] { return titles().size(); }, 3));
    const QString prefix = grid ? QStringLiteral("archiveCard:") : QStringLiteral("archiveRow:");
    QList<QQuickItem*> items;
    QStringList ids;
    // Ids come from the model, so the order under test is the list's order, not the order in which
    // the view created the delegates.
    for (int i = 0; i < 3; ++i)
        ids << model()->itemAt(i).id;
    // Polls until all three delegates exist, rebuilding items on each try so it holds only found
    // ones in list order.
    ASSERT_TRUE(becomes(
        [&] {
            items.clear();
            for (const QString& id : ids) {
                if (QQuickItem* item = app.find(prefix + id))
                    items << item;
            }
            return items.size();
        },
        3));
    // Returns the index in items of the delegate with active focus, or -1 if none of them has it.
    auto focused = [&] {
        for (int i = 0; i < items.size(); ++i) {
            if (items[i]->hasActiveFocus())
                return i;
        }
        return -1;
    };

    items[0]->forceActiveFocus(Qt::TabFocusReason);
    app.qml.pressKey(Qt::Key_Tab);
    ASSERT_TRUE(becomes(focused, 1));
    app.qml.pressKey(Qt::Key_Tab);
    ASSERT_TRUE(becomes(focused, 2));
    app.qml.pressKey(Qt::Key_Tab);
    // After the last item, Tab must leave focus on something outside the items, not on nothing.
    ASSERT_TRUE(becomes([&] { return app.window->activeFocusItem() != nullptr && focused() == -1; }, true));
    items[2]->forceActiveFocus(Qt::OtherFocusReason);
    // Shift+Tab is sent with QTest::keyClick and the Shift modifier on the window.
    QTest::keyClick(app.window, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(becomes(focused, 1));
    QTest::keyClick(app.window, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(becomes(focused, 0));

    // Return on the first item selects it. At 900 this sets selectedId rather than pushing a page.
    app.qml.pressKey(Qt::Key_Return);
    ASSERT_TRUE(becomes([&] { return state->property("selectedId").toString(); }, ids[0]));
}

// Tab from the toolbar enters the items at the first row and Shift+Tab from the add button at the
// last, also after an item was inserted at the top: the view makes that one after the others, so it
// stands last in the focus chain.
TEST_P(ArchiveListKeyboard, TabEntersAtTheFirstRowAndShiftTabAtTheLastAfterAnInsertAtTheTop)
{
    // Newest is added only after Oldest's delegate exists, so the view creates its delegate last
    // even though it sorts to the top. Tab from the grid toggle must still land on Newest, and
    // Shift+Tab from the add button on Oldest.
    const bool grid = GetParam();
    await(app.state->prefs()->setArchiveGrid(grid));
    show(900);
    const QString prefix = grid ? QStringLiteral("archiveCard:") : QStringLiteral("archiveRow:");
    const ArchiveEntry oldest = add(QStringLiteral("Oldest"));
    add(QStringLiteral("Middle"));
    ASSERT_TRUE(becomes([&] { return titles().size(); }, 2));
    ASSERT_TRUE(becomes([&] { return app.find(prefix + oldest.id) != nullptr; }, true));
    const ArchiveEntry newest = add(QStringLiteral("Newest"));
    ASSERT_TRUE(becomes([&] { return titles(); }, QStringList{"Newest", "Middle", "Oldest"}));
    ASSERT_TRUE(becomes([&] { return app.find(prefix + newest.id) != nullptr; }, true));

    app.tabFrom(QStringLiteral("gridToggle"));
    ASSERT_TRUE(becomes([&] { return app.focusedName(); }, prefix + newest.id));
    app.tabFrom(QStringLiteral("addArchiveButton"), true);
    ASSERT_TRUE(becomes([&] { return app.focusedName(); }, prefix + oldest.id));
}

// ::testing::Bool runs false, then true, named Rows and Cards.
INSTANTIATE_TEST_SUITE_P(Views, ArchiveListKeyboard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Cards" : "Rows"; });

} // namespace
