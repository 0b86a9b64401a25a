/*
 * Tests the hashtag helpers: parsing distinct tags, locating tags with UTF-16 ranges,
 * case-insensitive tag lookup, and the ranges and first offset of a plain search. The tables
 * settle what a tag is made of: letters and digits of any script plus underscore. A hyphen, a dot,
 * a comma or an emoji ends a tag, and a "#" with nothing valid after it gives none.
 */
#include "core/util/hashtags.h"

#include <gtest/gtest.h>

using quorin::firstMatchOffset;
using quorin::HashtagMatch;
using quorin::hashtagMatches;
using quorin::hasHashtag;
using quorin::MatchRange;
using quorin::parseHashtags;
using quorin::searchMatchRanges;

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(Hashtags, ParsesDistinctTagsInFirstSpelling)
{
    const struct { const char* text; QStringList tags; } cases[] = {
        {"#Work then #work and #home_2", {"Work", "home_2"}},
        {"alone # and #  blank", {}},
        {"", {}},
        {"no tags here", {}},
        {"#한글 #日本 #Việt #٣٤", {u8("한글"), u8("日本"), u8("Việt"), u8("٣٤")}},
        {"#tag-x, #a.b", {"tag", "a"}},
        {"##double x#inner", {"double", "inner"}},
        {"#😀 #emoji😀end", {"emoji"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseHashtags(u8(c.text)), c.tags) << c.text;
}

TEST(Hashtags, MatchesCarryUtf16Ranges)
{
    // The emoji is two UTF-16 code units, so the tag after it starts at 4.
    const QList<HashtagMatch> matches = hashtagMatches(u8("😀 #태그 #x_1"));
    ASSERT_EQ(matches.size(), 2);
    // Each range is half-open and includes the '#'. Here 3 is the '#' and 4 and 5 are the two
    // Hangul units, so the range ends at 6.
    EXPECT_EQ(matches[0], (HashtagMatch{{3, 6}, u8("태그")}));
    EXPECT_EQ(matches[1], (HashtagMatch{{7, 11}, u8("x_1")}));
    EXPECT_TRUE(hashtagMatches(u8("# #-")).isEmpty());
}

TEST(Hashtags, HasHashtagIgnoresCaseButNotTagBoundaries)
{
    const QString text = u8("Notes #Work #ÉTÉ #tags");
    EXPECT_TRUE(hasHashtag(text, u8("work")));
    EXPECT_TRUE(hasHashtag(text, u8("WORK")));
    EXPECT_TRUE(hasHashtag(text, u8("été")));
    EXPECT_FALSE(hasHashtag(text, u8("tag")));  // #tags is another tag
    EXPECT_FALSE(hasHashtag(text, u8("wor")));
    EXPECT_FALSE(hasHashtag(text, u8("notes"))); // words without "#" are no tags
    EXPECT_FALSE(hasHashtag(text, QString()));
    EXPECT_FALSE(hasHashtag(QString(), u8("work")));
}

TEST(Hashtags, SearchRanges)
{
    // Queries are trimmed and matched ignoring case, and matches never overlap: "aaaa" with "aa"
    // gives two ranges. A query that starts with '#' must end where a tag ends. So "#tags" is
    // skipped, but the "#Tag" inside "x#Tag" counts.
    const struct { const char* text; const char* query; QList<MatchRange> ranges; } cases[] = {
        {"abcabc", "bc", {{1, 3}, {4, 6}}},
        {"aaaa", "aa", {{0, 2}, {2, 4}}},
        {"Hello hello", "  HELLO ", {{0, 5}, {6, 11}}},
        {"#tag #TAG #tags x#Tag", "#Tag", {{0, 4}, {5, 9}, {17, 21}}},
        {"a # b #c", "#", {{2, 3}, {6, 7}}},
        {"abc", "   ", {}},
        {"", "a", {}},
        {"abc", "x", {}},
        // A character whose lower-case form is longer: the text is searched as written.
        {"İstanbul istanbul", "istanbul", {{9, 17}}},
        {"😀Ab", "ab", {{2, 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchMatchRanges(u8(c.text), u8(c.query)), c.ranges) << c.text << " / " << c.query;
}

TEST(Hashtags, FirstMatchOffset)
{
    // The offset is in UTF-16 units of the first case-insensitive match. It is -1 when the query
    // is blank or not found.
    EXPECT_EQ(firstMatchOffset(u8("xx abc abc"), u8("ABC")), 3);
    EXPECT_EQ(firstMatchOffset(u8("abc"), u8("  ")), -1);
    EXPECT_EQ(firstMatchOffset(u8("abc"), u8("d")), -1);
}
