/*
 * Tests applyEntryQuery, which filters a list through accessor lambdas for title, body, category
 * and update time, then sorts it. titlesOf runs the shared five-item list through it and returns
 * the titles in result order, so each case compares against a plain list. The cases cover category
 * filtering, whole-tag filtering that ignores case, and free-text search over title and body. They
 * also check sorting that keeps tied items in their given order in both directions.
 */
#include "core/util/entry_query.h"

#include "data/models/password_entry.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <optional>

using quorin::applyEntryQuery;
using quorin::EntrySort;

namespace {

struct Item
{
    QString title;
    QString body;
    std::optional<QString> categoryId;
    QDateTime updatedAt;
};

QDateTime queryTime(int day)
{
    // This is noon local time on the given day of March 2025. The items use days 1 to 5, which
    // sets the order the update-time sorts must produce.
    return QDateTime(QDate(2025, 3, day), QTime(12, 0), Qt::LocalTime);
}

// The two apples differ only in case, and "Apple" comes first here, which the tie checks rely on.
// The bodies hold tags in mixed case, and only "Xylophone" has "x" in its title but no "#x" tag.
const QList<Item> kItems = {
    {"banana", "fruit #Food", "c1", queryTime(3)},
    {"Apple", "also fruit #food #x", std::nullopt, queryTime(5)},
    {"cherry pie", "recipe #x", "c2", queryTime(1)},
    {"Xylophone", "music, no tags", std::nullopt, queryTime(4)},
    {"apple", "second apple, same title ignoring case", "c1", queryTime(2)},
};

QStringList titlesOf(const std::optional<QString>& category, const std::optional<QString>& tag,
                     const QString& query, EntrySort sort = EntrySort::titleAsc)
{
    const QList<Item> result = applyEntryQuery(
        kItems, [](const Item& i) -> const QString& { return i.title; },
        [](const Item& i) -> const QString& { return i.body; }, [](const Item& i) { return i.categoryId; },
        [](const Item& i) { return i.updatedAt; }, category, tag, query, sort);
    QStringList titles;
    for (const Item& item : result)
        titles << item.title;
    return titles;
}

} // namespace

TEST(EntryQuery, Filters)
{
    const std::optional<QString> any;
    // A disengaged optional means no filter, while an empty category string selects only items
    // without a category. A tag matches only whole, so "fo" finds nothing. A bare "#" query is
    // searched as plain text in the bodies.
    const struct { std::optional<QString> category, tag; const char* query; QStringList titles; } cases[] = {
        {any, any, "", {"Apple", "apple", "banana", "cherry pie", "Xylophone"}},
        {QString(""), any, "", {"Apple", "Xylophone"}},                 // uncategorised only
        {QString("c1"), any, "", {"apple", "banana"}},
        {QString("nope"), any, "", {}},
        {any, QString("FOOD"), "", {"Apple", "banana"}},
        {any, QString("fo"), "", {}},
        {QString("c1"), QString("food"), "", {"banana"}},
        {any, any, "  APPLE ", {"Apple", "apple"}},                    // title, ignoring case
        {any, any, "fruit", {"Apple", "banana"}},                      // body
        {any, any, "#x", {"Apple", "cherry pie"}},                     // tag query: body tags only
        {any, any, "#xylophone", {}},                                  // never the title
        {any, any, "#", {"Apple", "banana", "cherry pie"}},            // plain search for "#"
        {any, QString("x"), "pie", {"cherry pie"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(titlesOf(c.category, c.tag, QString::fromUtf8(c.query)), c.titles);
    }
}

TEST(EntryQuery, SortsWithTiesInGivenOrder)
{
    const std::optional<QString> any;
    EXPECT_EQ(titlesOf(any, any, "", EntrySort::updatedDesc),
              (QStringList{"Apple", "Xylophone", "banana", "apple", "cherry pie"}));
    EXPECT_EQ(titlesOf(any, any, "", EntrySort::updatedAsc),
              (QStringList{"cherry pie", "apple", "banana", "Xylophone", "Apple"}));
    // Case is ignored and "Apple" and "apple" tie, keeping their given order both ways.
    EXPECT_EQ(titlesOf(any, any, "", EntrySort::titleAsc),
              (QStringList{"Apple", "apple", "banana", "cherry pie", "Xylophone"}));
    EXPECT_EQ(titlesOf(any, any, "", EntrySort::titleDesc),
              (QStringList{"Xylophone", "cherry pie", "banana", "Apple", "apple"}));
}

TEST(EntryQuery, SortsByInstantAcrossZones)
{
    // 18:00 in Seoul is 09:00 UTC: an update at 10:00 UTC is the later one despite its clock time.
    const quorin::test::ScopedTimeZone zone("Asia/Seoul");
    const QList<Item> items = {
        {"early", "", std::nullopt, QDateTime(QDate(2025, 1, 1), QTime(18, 0), Qt::LocalTime)},
        {"late", "", std::nullopt, QDateTime(QDate(2025, 1, 1), QTime(10, 0), Qt::UTC)},
    };
    // These lambdas return by value, while titlesOf's return references, and applyEntryQuery
    // accepts both forms.
    const QList<Item> result = applyEntryQuery(
        items, [](const Item& i) { return i.title; }, [](const Item& i) { return i.body; },
        [](const Item& i) { return i.categoryId; }, [](const Item& i) { return i.updatedAt; }, std::nullopt,
        std::nullopt, QString(), EntrySort::updatedDesc);
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].title, "late");
}

TEST(EntryQuery, MemoListHoldsOnlyEntriesWithoutEventDate)
{
    const quorin::PasswordEntry memo(QStringLiteral("memo"), QString(), QString());
    // Only the event date, set through the designated initializer, differs from memo, so it alone
    // decides showsInMemoList.
    const quorin::PasswordEntry event(QStringLiteral("event"), QString(), QString(),
                                      {.eventDate = quorin::EventDate(3, 1)});
    EXPECT_TRUE(quorin::showsInMemoList(memo));
    EXPECT_FALSE(quorin::showsInMemoList(event));
}
