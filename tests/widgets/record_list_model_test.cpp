// The record-list base: minimal changes on a rebuild, the selection by id, and a model that is
// gone before its pending rebuild.

#include "widgets/record_list_model.h"

#include "core/util/entry_query.h"
#include "support/vault_controller_fixture.h"
#include "support/qml_harness.h"
#include "support/wait_until.h"

#include <QAbstractItemModelTester>
#include <QQmlContext>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <memory>
#include <numeric>

using namespace quorin;
using namespace quorin::test;

namespace {

// ---- a bare list: records with an id and a text, the query given as positions

struct Item
{
    QString id;
    QString text;
    bool operator==(const Item&) const = default;
};

// A RecordListModel over Item records whose rows are positions into a shared source list. Each
// rebuild hands that list, the positions and an id getter to applyRows, which the base diffs
// against the rows already shown.
class ItemModel : public RecordListModel
{
public:
    // Starting at FirstOwnRole keeps this role clear of the base's roles, such as IdRole and
    // SelectedRole.
    enum Roles { TextRole = FirstOwnRole };

    // Replaces both the source and the positions, then rebuilds at once. Each position must index
    // into items, and a record left out of order is not shown.
    void show(QList<Item> items, std::vector<qsizetype> order)
    {
        source_ = std::make_shared<const QList<Item>>(std::move(items));
        order_ = std::move(order);
        rebuild();
    }
    /// All of items, in their order.
    void show(const QList<Item>& items)
    {
        // Fills the positions 0..n-1, so every item is shown in list order; an empty list gives an
        // empty order and no rows.
        std::vector<qsizetype> order(static_cast<std::size_t>(items.size()));
        std::iota(order.begin(), order.end(), 0);
        show(items, std::move(order));
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        // checkIndex rejects invalid or out-of-range indexes before rows_.at is reached; every
        // other role or index falls through to the base, which answers the id and the selection.
        if (role == TextRole && checkIndex(index, CheckIndexOption::IndexIsValid))
            return rows_.at(index.row()).text;
        return RecordListModel::data(index, role);
    }
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override
    {
        // Adds "text" to the base's names, so a QML delegate can bind it beside the base's roles.
        auto names = RecordListModel::roleNames();
        names.insert(TextRole, "text");
        return names;
    }

protected:
    void rebuild() override
    {
        // applyRows matches old and new rows by the id this lambda returns. It emits the removes,
        // inserts, moves and data changes that the tests below count, and a reset where those
        // would be too many.
        applyRows(rows_, source_, order_, [](const Item& item) -> const QString& { return item.id; });
    }

private:
    std::shared_ptr<const QList<Item>> source_;
    std::vector<qsizetype> order_;
    RecordRows<Item> rows_;
};

/// What a view knows of the model: replays every signal on its own copy of the rows.
class Shadow
{
public:
    // Connects to the model's signals and applies each one to its own copy of the rows. rows()
    // then equals the model's rows only if every signal was right and came in the right order;
    // steps counts removes, inserts and moves, changes counts dataChanged and resets counts
    // modelReset.
    explicit Shadow(QAbstractItemModel& model) : model_(model)
    {
        rows_ = readAll();
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            // The range is inclusive: first=1 and last=3 remove three rows.
            rows_.remove(first, last - first + 1);
            ++steps;
        });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            // Rows are read back after the insert in ascending order, so each one lands at its
            // final place.
            for (int row = first; row <= last; ++row)
                rows_.insert(row, read(row));
            ++steps;
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex&, int from, int, const QModelIndex&, int destination) {
                             // destination is the row before which the moved row goes, in the old
                             // numbering. Moving row 0 of six before row 6 lands it at 5. Only the
                             // range's first row is moved here, so the counts assume one row per
                             // move.
                             rows_.move(from, destination > from ? destination - 1 : destination);
                             ++steps;
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& a, const QModelIndex& b) {
            // changes counts signals, not rows, so one run of neighbouring rows counts once.
            for (int row = a.row(); row <= b.row(); ++row)
                rows_[row] = read(row);
            ++changes;
        });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            // A reset is replayed by reading every row again.
            rows_ = readAll();
            ++resets;
        });
    }

    [[nodiscard]] const QStringList& rows() const { return rows_; }
    int steps = 0;
    int changes = 0;
    int resets = 0;

private:
    [[nodiscard]] QString read(int row) const
    {
        const QModelIndex index = model_.index(row, 0);
        // Each row is read as "id=text", e.g. "b=v", so both a misplaced row and a stale text fail
        // a comparison.
        return model_.data(index, RecordListModel::IdRole).toString() + "="
            + model_.data(index, ItemModel::TextRole).toString();
    }
    [[nodiscard]] QStringList readAll() const
    {
        QStringList all;
        for (int row = 0; row < model_.rowCount(); ++row)
            all.append(read(row));
        return all;
    }

    QAbstractItemModel& model_;
    QStringList rows_;
};

// One Item per character, with that character as its id: items("abc") gives a=v, b=v and c=v.
QList<Item> items(const QString& ids, const QString& text = QStringLiteral("v"))
{
    QList<Item> list;
    for (const QChar c : ids)
        list.append({QString(c), text});
    return list;
}

// Uses the same "id=text" form as Shadow::read, so it compares directly with shadow.rows().
QStringList expected(const QList<Item>& list)
{
    QStringList rows;
    for (const Item& item : list)
        rows.append(item.id + "=" + item.text);
    return rows;
}

TEST(RecordListModelTest, RebuildChangesOnlyWhatDiffers)
{
    struct Case
    {
        const char* name;
        QString before;
        QString after;
        int steps;
    };
    // A contiguous run counts as one step. "abcdef"→"aef" removes b–d in one step, while "bdf"
    // removes a, c and e in three. "xfbcey" removes a and d (2), moves f (1) and inserts x and y
    // apart (2), which makes 5.
    const Case cases[] = {
        {"nothing", "abcdef", "abcdef", 0},
        {"one removed", "abcdef", "abdef", 1},
        {"a run removed", "abcdef", "aef", 1},
        {"two runs removed", "abcdef", "bdf", 3},
        {"inserted at the top", "abcdef", "xyabcdef", 1},
        {"inserted in two places", "abcdef", "abxcdefy", 2},
        {"last to the top", "abcdef", "fabcde", 1},
        {"first to the bottom", "abcdef", "bcdefa", 1},
        {"two neighbours swapped", "abcdef", "abdcef", 1},
        {"two far apart swapped", "abcdef", "abedcf", 2},
        {"reversed", "abcdef", "fedcba", 5},
        {"removed, moved and inserted", "abcdef", "xfbcey", 5},
        {"from empty", "", "abc", 1},
        {"to empty", "abc", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemModel model;
        // Fatal mode fails at once on any signal that does not fit the model's state.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.show(items(c.before));
        // The shadow is made after the first show, so only the second rebuild's signals are
        // counted.
        Shadow shadow(model);
        model.show(items(c.after));
        EXPECT_EQ(shadow.rows(), expected(items(c.after)));
        EXPECT_EQ(shadow.steps, c.steps);
        EXPECT_EQ(shadow.resets, 0);
        EXPECT_EQ(shadow.changes, 0);
        EXPECT_EQ(model.count(), c.after.size());
    }
}

// Rows 1 and 2 change together and row 5 alone, so there are two dataChanged runs, [1,2] and
// [5,5], and no steps.
TEST(RecordListModelTest, ChangedRecordsAreDataChangesInRuns)
{
    ItemModel model;
    model.show(items("abcdef"));
    Shadow shadow(model);
    QList<Item> after = items("abcdef");
    after[1].text = after[2].text = after[5].text = "new";
    model.show(after);
    EXPECT_EQ(shadow.rows(), expected(after));
    EXPECT_EQ(shadow.changes, 2);
    EXPECT_EQ(shadow.steps + shadow.resets, 0);
}

// Removing every odd one of 400 rows would take 200 one-row steps, so the model resets instead. Of
// the even ids 0..398, "300" ends at row 150 and "250" at row 125. positionRequested carries 150
// so the view can put its top record back, and the selection follows its id.
TEST(RecordListModelTest, ManyScatteredChangesResetAndTheViewIsToldWhereItsTopRecordIs)
{
    // Every other row of many goes: one step each would be far too many.
    QList<Item> before;
    QList<Item> after;
    for (int i = 0; i < 400; ++i) {
        before.append({QString::number(i), "v"});
        if (i % 2 == 0)
            after.append(before.last());
    }
    ItemModel model;
    model.show(before);
    model.keepInView(300);
    model.setSelectedId("250");
    Shadow shadow(model);
    QSignalSpy position(&model, &RecordListModel::positionRequested);
    model.show(after);
    EXPECT_EQ(shadow.rows(), expected(after));
    EXPECT_EQ(shadow.resets, 1);
    EXPECT_EQ(shadow.steps, 0);
    ASSERT_EQ(position.size(), 1);
    EXPECT_EQ(position.at(0).at(0).toInt(), 150);
    EXPECT_EQ(model.selectedId(), "250");
    EXPECT_EQ(model.selectedRow(), 125);
}

// The seeds are fixed so that a failure can be replayed. Each round changes about a tenth of the
// texts, keeps about three of every four records and makes up to three swaps, which mixes removes,
// inserts, moves and data changes in one rebuild.
TEST(RecordListModelTest, RandomRebuildsLeaveTheViewWithTheRightRows)
{
    for (const quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        ItemModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        Shadow shadow(model);
        QList<Item> source;
        for (int i = 0; i < 40; ++i)
            source.append({QString::number(i), "v0"});
        for (int round = 0; round < 30; ++round) {
            // Change some texts, then show a random subset in a lightly shuffled order.
            for (Item& item : source) {
                if (random.bounded(10) == 0)
                    item.text = QStringLiteral("v%1").arg(round);
            }
            std::vector<qsizetype> order;
            for (qsizetype i = 0; i < source.size(); ++i) {
                if (random.bounded(4) != 0)
                    order.push_back(i);
            }
            // A swap needs two positions; the size check also keeps bounded from being given 0
            // when order is empty.
            for (int swaps = random.bounded(4); swaps > 0 && order.size() > 1; --swaps)
                std::swap(order[random.bounded(static_cast<int>(order.size()))],
                          order[random.bounded(static_cast<int>(order.size()))]);
            model.show(source, order);
            QStringList want;
            for (const qsizetype i : order)
                want.append(source[i].id + "=" + source[i].text);
            ASSERT_EQ(shadow.rows(), want) << "round " << round;
        }
    }
}

// The first selection signals its one row. Switching the selection signals the old row and the new
// one, for a total of 3. After "xyza" the record "a" has moved to row 3 and the selection follows
// it by id. idAt past the end gives an empty id.
TEST(RecordListModelTest, SelectionMarksItsRowAndFollowsIt)
{
    ItemModel model;
    model.show(items("abcd"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setSelectedId("c");
    EXPECT_EQ(model.selectedRow(), 2);
    EXPECT_TRUE(model.data(model.index(2), RecordListModel::SelectedRole).toBool());
    EXPECT_FALSE(model.data(model.index(1), RecordListModel::SelectedRole).toBool());
    ASSERT_EQ(changed.size(), 1);

    model.setSelectedId("a");
    EXPECT_EQ(changed.size(), 3); // the old row and the new one
    model.show(items("xyza"));
    EXPECT_EQ(model.selectedRow(), 3);
    EXPECT_TRUE(model.data(model.index(3), RecordListModel::SelectedRole).toBool());
    model.clearSelection();
    EXPECT_EQ(model.selectedRow(), -1);
    EXPECT_EQ(model.rowOf("z"), 2);
    EXPECT_EQ(model.idAt(2), "z");
    EXPECT_EQ(model.idAt(4), "");
}

// ---- the list view over the model: its top record stays in view

/// The id of the record at the top of the view.
QString topRecord(QQuickItem* view, const ItemModel& model)
{
    int row = -1;
    // Asks the ListView for the row one pixel inside the top-left of the visible content.
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 1),
                              Q_ARG(qreal, view->property("contentY").toReal() + 1));
    return model.idAt(row);
}

TEST(RecordListViewTest, TheRecordAtTheTopStaysThereAcrossRebuilds)
{
    QList<Item> all;
    for (int i = 0; i < 400; ++i)
        all.append({QString::number(i), "v"});
    ItemModel model;
    model.show(all);
    test::QmlHarness harness;
    harness.engine()->rootContext()->setContextProperty(QStringLiteral("listModel"), &model);
    ASSERT_TRUE(harness.load(R"(
        import QtQuick
        import Quorin
        Window {
            width: 200; height: 200
            RecordListView {
                objectName: "list"
                anchors.fill: parent
                model: listModel
                delegate: Rectangle { required property string recordId; width: 200; height: 20 }
            }
        })"));
    auto* view = harness.find("list");
    ASSERT_TRUE(view);
    // Mode 0 is ListView.Beginning, so row 300 is put at the top.
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, 300), Q_ARG(int, 0));
    ASSERT_TRUE(becomes([&] { return topRecord(view, model); }, QStringLiteral("300")));

    // Row by row: a record above goes, one comes in above.
    QList<Item> fewer = all;
    // Row 10 going shifts record "300" to row 299, and the view must shift with it.
    fewer.removeAt(10);
    model.show(fewer);
    ASSERT_TRUE(becomes([&] { return topRecord(view, model); }, QStringLiteral("300")));
    fewer.insert(0, {QStringLiteral("new"), "v"});
    model.show(fewer);
    ASSERT_TRUE(becomes([&] { return topRecord(view, model); }, QStringLiteral("300")));

    // A reset: every other record goes.
    QList<Item> evens;
    for (int i = 0; i < 400; i += 2)
        evens.append(all[i]);
    // 200 scattered removals cause a reset, where the view relies on positionRequested to find
    // "300" at row 150.
    model.show(evens);
    ASSERT_TRUE(becomes([&] { return topRecord(view, model); }, QStringLiteral("300")));
    EXPECT_EQ(model.rowOf("300"), 150);
}

// ---- over the real vault controller: a memo list as the Notes screen queries it

class MemoModel : public RecordListModel
{
public:
    // Each rebuild takes a fresh snapshot of the controller's memos, orders and filters it with
    // entryQueryOrder by query_, sorted by title ascending, and diffs it by entry id.
    enum Roles { TitleRole = FirstOwnRole };

    MemoModel(VaultController& controller, std::shared_ptr<int> rebuilds)
        : controller_(controller)
        , rebuilds_(std::move(rebuilds))
    {
        // watch connects changed to a deferred rebuild, and the constructor also rebuilds so that
        // rows exist before the first notification.
        watch(&controller, &VaultController::changed);
        rebuild();
    }

    void setQuery(const QString& query)
    {
        query_ = query;
        rebuild();
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == TitleRole && checkIndex(index, CheckIndexOption::IndexIsValid))
            return rows_.at(index.row()).title;
        return RecordListModel::data(index, role);
    }

protected:
    void rebuild() override
    {
        ++*rebuilds_;
        auto memos = std::make_shared<const QList<PasswordEntry>>(controller_.memosForList());
        // The accessors tell the query which fields to read; the result is positions into *memos.
        const auto order = entryQueryOrder(
            *memos, [](const PasswordEntry& e) -> const QString& { return e.title; },
            [](const PasswordEntry& e) -> const QString& { return e.note; },
            [](const PasswordEntry& e) -> const std::optional<QString>& { return e.categoryId; },
            [](const PasswordEntry& e) -> const QDateTime& { return e.updatedAt; }, std::nullopt, std::nullopt,
            query_, EntrySort::titleAsc);
        applyRows(rows_, memos, order, [](const PasswordEntry& e) -> const QString& { return e.id; });
    }

private:
    VaultController& controller_;
    // rebuilds_ is shared with the test, so the count can be read, and also checked after the
    // model is destroyed.
    std::shared_ptr<int> rebuilds_;
    QString query_;
    RecordRows<PasswordEntry> rows_;
};

class RecordListModelControllerTest : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        VaultControllerFixture::SetUp();
        setUpOpenVault();
        // The generated ids are recorded by title, because the selection works by id.
        for (const char* title : {"alpha", "bravo", "charlie"}) {
            const PasswordEntry memo(title, QStringLiteral("note"), {});
            ids.insert(title, memo.id);
            await(controller->upsertPassword(memo));
        }
    }

    [[nodiscard]] static QStringList titles(const MemoModel& model)
    {
        QStringList all;
        for (int row = 0; row < model.count(); ++row)
            all.append(model.data(model.index(row), MemoModel::TitleRole).toString());
        return all;
    }

    QHash<QString, QString> ids;
    std::shared_ptr<int> rebuilds = std::make_shared<int>(0);
};

TEST_F(RecordListModelControllerTest, RebuildOnChangeKeepsTheSelection)
{
    MemoModel model(*controller, rebuilds);
    ASSERT_EQ(titles(model), (QStringList{"alpha", "bravo", "charlie"}));
    model.setSelectedId(ids["bravo"]);
    Shadow shadow(model);

    // "aardvark" sorts first: one insert step, and bravo moves from row 1 to row 2 with its
    // selection.
    await(controller->upsertPassword(PasswordEntry("aardvark", "note", {})));
    ASSERT_TRUE(becomes([&] { return model.count(); }, 4));
    EXPECT_EQ(titles(model), (QStringList{"aardvark", "alpha", "bravo", "charlie"}));
    EXPECT_EQ(model.selectedId(), ids["bravo"]);
    EXPECT_EQ(model.selectedRow(), 2);
    EXPECT_EQ(shadow.resets, 0);
    EXPECT_EQ(shadow.steps, 1);

    // The selected memo renamed to the end of the order moves with its selection.
    PasswordEntry renamed = *controller->passwordById(ids["bravo"]);
    renamed.title = "zulu";
    await(controller->upsertPassword(renamed));
    ASSERT_TRUE(becomes([&] { return titles(model); }, (QStringList{"aardvark", "alpha", "charlie", "zulu"})));
    EXPECT_EQ(model.selectedRow(), 3);
    EXPECT_EQ(shadow.resets, 0);

    // A search that hides it keeps the selection, without a row.
    model.setQuery("alp");
    EXPECT_EQ(titles(model), QStringList{"alpha"});
    EXPECT_EQ(model.selectedId(), ids["bravo"]);
    EXPECT_EQ(model.selectedRow(), -1);
    model.setQuery("");
    EXPECT_EQ(model.selectedRow(), 3);
}

TEST_F(RecordListModelControllerTest, DeletingTheSelectedRecordClearsTheSelection)
{
    MemoModel model(*controller, rebuilds);
    model.setSelectedId(ids["bravo"]);
    // The query hides bravo, so the deletion must still clear a selection that has no row.
    model.setQuery("charlie"); // also while the query hides it
    QSignalSpy cleared(&model, &RecordListModel::selectedIdChanged);
    await(controller->deletePassword(ids["bravo"]));
    ASSERT_TRUE(becomes([&] { return cleared.size(); }, 1));
    EXPECT_EQ(model.selectedId(), "");
    EXPECT_EQ(model.selectedRow(), -1);
    model.setQuery("");
    EXPECT_EQ(titles(model), (QStringList{"alpha", "charlie"}));
}

TEST_F(RecordListModelControllerTest, NotificationsInOneTurnRebuildOnce)
{
    MemoModel model(*controller, rebuilds);
    *rebuilds = 0;
    // Both emits fall in one turn of the event loop, so the rebuild stays pending until the loop
    // runs, and then it runs once.
    Q_EMIT controller->changed();
    Q_EMIT controller->changed();
    EXPECT_TRUE(model.rebuildPending());
    ASSERT_TRUE(becomes([&] { return model.rebuildPending(); }, false));
    EXPECT_EQ(*rebuilds, 1);
}

TEST_F(RecordListModelControllerTest, AModelGoneBeforeItsPendingRebuildIsNotTouched)
{
    auto gone = std::make_unique<MemoModel>(*controller, rebuilds);
    const auto probeRebuilds = std::make_shared<int>(0);
    MemoModel probe(*controller, probeRebuilds);
    *rebuilds = 0;
    *probeRebuilds = 0;

    Q_EMIT controller->changed();
    ASSERT_TRUE(gone->rebuildPending());
    // gone is destroyed while its rebuild is queued. When probe's later rebuild has run, gone's
    // turn has passed without touching its count.
    gone.reset();
    // The probe's rebuild was scheduled after the gone model's: once it ran, that one's turn passed.
    ASSERT_TRUE(becomes([&] { return *probeRebuilds; }, 1));
    EXPECT_EQ(*rebuilds, 0);
}

} // namespace
