/*
 * Checks the password rule model against its JSON form. A default-built rule holds four segments
 * in base, digits, special, site order, each equal to a segment read from nothing but its type,
 * and has no base word, so it is not yet defined. Writing and reading back keeps every field,
 * absent keys take their defaults, an unstored base word is blanked before it reaches JSON, and
 * malformed or mistyped input throws FormatException.
 */
#include "data/models/password_rule.h"

#include <gtest/gtest.h>

using namespace quorin;

TEST(PasswordRule, BuiltInCodeHasTheDefaultSegments)
{
    const PasswordRule rule;
    ASSERT_EQ(rule.segments.size(), 4);
    EXPECT_EQ(rule.segments, PasswordRule::defaultSegments());
    const SegmentType order[] = {SegmentType::base, SegmentType::digits, SegmentType::special, SegmentType::site};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rule.segments[i].type, order[i]);
        // A segment read with only its type must equal the default one, so the JSON reader's
        // defaults for the other keys have to match the struct's.
        EXPECT_EQ(rule.segments[i], RuleSegment::fromJson(Json{{"type", enumName(order[i])}}));
    }
    // The dump keeps keys in the order the writer inserts them, segments before base, so this
    // checks the writer's key order as well as its values.
    EXPECT_EQ(rule.toJson().dump(),
              R"({"segments":[)"
              R"({"type":"base","siteLen":1,"siteUpper":false,"digitMode":"yy","fixedDigits":"","symbol":"@"},)"
              R"({"type":"digits","siteLen":1,"siteUpper":false,"digitMode":"yy","fixedDigits":"","symbol":"@"},)"
              R"({"type":"special","siteLen":1,"siteUpper":false,"digitMode":"yy","fixedDigits":"","symbol":"@"},)"
              R"({"type":"site","siteLen":1,"siteUpper":false,"digitMode":"yy","fixedDigits":"","symbol":"@"}],)"
              R"("base":"","storeBase":true,"upperPos":"none","minLength":8,"enforceMix":true})");
    EXPECT_FALSE(rule.isDefined()); // no base word yet
}

TEST(PasswordRule, RoundTripsEveryField)
{
    PasswordRule rule{
        .segments = {RuleSegment{SegmentType::site, 3, true},
                     RuleSegment{.type = SegmentType::digits, .digitMode = DigitMode::fixed, .fixedDigits = "0420"},
                     RuleSegment{.type = SegmentType::special, .symbol = "#!"}},
        .base = QStringLiteral("고양이cat"),
        .upperPos = CasePos::middle,
        .minLength = 14,
        .enforceMix = false,
    };
    // Going through the dumped text rather than the Json value also covers the UTF-8 round trip of
    // the Korean base word.
    const PasswordRule read = PasswordRule::fromJson(Json::parse(rule.toJson().dump()));
    EXPECT_EQ(read, rule);
    EXPECT_TRUE(read.isDefined());
}

TEST(PasswordRule, ReadFromJsonWithoutSegmentsHasNone)
{
    const PasswordRule rule = PasswordRule::fromJson(Json::parse(R"({"base":"cat"})"));
    // Missing segments give an empty list, not the defaults, and with no segments the rule is
    // undefined even though it has a base word.
    EXPECT_TRUE(rule.segments.isEmpty());
    EXPECT_FALSE(rule.isDefined());
    EXPECT_EQ(rule.base, "cat");
    EXPECT_TRUE(rule.storeBase);
    EXPECT_EQ(rule.upperPos, CasePos::none);
    EXPECT_EQ(rule.minLength, 8);
    EXPECT_TRUE(rule.enforceMix);
}

TEST(PasswordRule, UnstoredBaseWordNeverReachesTheJson)
{
    const PasswordRule rule{.base = "secretword", .storeBase = false};
    const Json json = rule.toJson();
    EXPECT_EQ(json["base"], "");
    EXPECT_EQ(json.dump().find("secretword"), std::string::npos);
    const PasswordRule read = PasswordRule::fromJson(json);
    EXPECT_TRUE(read.base.isEmpty());
    EXPECT_FALSE(read.storeBase);
    // With storeBase off, segments alone make the rule defined; without segments it is not.
    EXPECT_TRUE(read.isDefined());
    EXPECT_FALSE((PasswordRule{.segments = {}, .storeBase = false}.isDefined()));
}

TEST(RuleSegment, CopyWithReplacesOnlyTheGivenFields)
{
    const RuleSegment site{.type = SegmentType::site, .siteLen = 2, .symbol = "$"};
    const RuleSegment copy = site.copyWith({.siteUpper = true, .fixedDigits = "77"});
    EXPECT_EQ(copy, (RuleSegment{.type = SegmentType::site, .siteLen = 2, .siteUpper = true,
                                 .fixedDigits = "77", .symbol = "$"}));
    EXPECT_EQ(site.copyWith({}), site);
}

TEST(PasswordRule, BadInputFails)
{
    // Each case breaks one rule: a missing or unknown type, unknown enum text, a string or number
    // of the wrong kind, a fraction for an integer, a number for a bool, a segment or segment list
    // of the wrong shape, or a top-level array.
    const char* cases[] = {
        R"({"segments":[{}]})",
        R"({"segments":[{"type":"word"}]})",
        R"({"segments":[{"type":"digits","digitMode":"ddmm"}]})",
        R"({"segments":[{"type":"site","siteLen":"2"}]})",
        R"({"segments":[{"type":"special","symbol":7}]})",
        R"({"segments":["base"]})",
        R"({"segments":{"type":"base"}})",
        R"({"upperPos":"start"})",
        R"({"minLength":8.5})",
        R"({"storeBase":1})",
        R"({"base":false})",
        R"([])",
    };
    for (const char* text : cases)
        EXPECT_THROW((void)PasswordRule::fromJson(Json::parse(text)), FormatException) << text;
}
