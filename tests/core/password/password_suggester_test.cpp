/*
 * Tests for PasswordSuggester::generate and SuggestContext::fromEntry. generate joins a rule's
 * segments in order: the base word, digits drawn from the context's year and month, symbols, and
 * part of the site token. It then applies the capital position and, when minLength or enforceMix
 * asks for it, appends what is missing. The adjusted flag is true only when that policy step
 * changed the text. fromEntry derives the site token from the entry's site address or, failing
 * that, its title.
 */
#include "core/password/password_suggester.h"

#include <QDate>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quorin;

// Lets gtest print QStrings as quoted text in failure messages.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace quorin {
// Declared inside quorin so argument-dependent lookup finds it for SuggestResult.
static void PrintTo(const SuggestResult& result, std::ostream* out)
{
    *out << '{' << '"' << result.text.toStdString() << "\", " << (result.adjusted ? "true" : "false") << '}';
}
} // namespace quorin

namespace {

SuggestContext context(const char* token, int year, int month = 3)
{
    return SuggestContext{QString::fromUtf8(token), year, month};
}

// copyWith changes only the fields set in changes; the rest keep RuleSegment's defaults.
RuleSegment segment(SegmentType type, RuleSegmentChanges changes = {})
{
    return RuleSegment{.type = type}.copyWith(changes);
}

PasswordRule rule(QList<RuleSegment> segments, int minLength, bool enforceMix, CasePos upperPos = CasePos::none)
{
    PasswordRule rule;
    rule.segments = std::move(segments);
    rule.base = QStringLiteral("hello");
    rule.minLength = minLength;
    rule.enforceMix = enforceMix;
    rule.upperPos = upperPos;
    return rule;
}

} // namespace

TEST(SuggestContext, SiteToken)
{
    const struct { const char* title; const char* site; const char* token; } cases[] = {
        {"Mail", "  https://www.Example.com/login ", "example"},
        {"Mail", "www.github.com", "github"},
        {"Mail", "ftp://x-y.org", "x"},
        {"Bank", "", "bank"},
        {"My Bank", "   ", "my"},
        {"Mail", "https://www.123.45", "x"}, // no letters after scheme and www.
        {"은행", "", "x"},                   // a Hangul title
        {"Naver2", "http://http://naver.com", "http"}, // one scheme only
        {"Shop", "wwwshop.com", "wwwshop"},
    };
    for (const auto& c : cases) {
        const SuggestContext made = SuggestContext::fromEntry(QString::fromUtf8(c.title), QString::fromUtf8(c.site), 2025, 7);
        EXPECT_EQ(made, (SuggestContext{QString::fromUtf8(c.token), 2025, 7})) << c.site;
    }
}

TEST(SuggestContext, YearAndMonthDefaultToToday)
{
    const QDate today = QDate::currentDate();
    const SuggestContext made = SuggestContext::fromEntry(QStringLiteral("t"), QString());
    EXPECT_EQ(made.year, today.year());
    EXPECT_EQ(made.month, today.month());
    // Giving only a year still takes the month from today.
    EXPECT_EQ(SuggestContext::fromEntry(QStringLiteral("t"), QString(), 1999).month, today.month());
}

TEST(PasswordSuggester, DefaultRule)
{
    PasswordRule standard; // base, digits (yy), special (@), site (1); min 8; mixed
    standard.base = QStringLiteral("apple");
    // "apple" is raised to "Apple" for the mix, then "25", "@" and "e" follow, giving 9
    // characters, which meets the minimum of 8.
    EXPECT_EQ(PasswordSuggester::generate(standard, context("ebay", 2025)), (SuggestResult{"Apple25@e", true}));
    standard.base = QStringLiteral("ab");
    // "Ab25@e" has only 6 characters, so the year digits "25" are appended once to reach 8.
    EXPECT_EQ(PasswordSuggester::generate(standard, context("ebay", 2025)), (SuggestResult{"Ab25@e25", true}));
    // Already mixed and long enough: nothing to adjust.
    standard.base = QStringLiteral("Apple");
    EXPECT_EQ(PasswordSuggester::generate(standard, context("ebay", 2025)), (SuggestResult{"Apple25@e", false}));
}

TEST(PasswordSuggester, Segments)
{
    using S = SegmentType;
    // yyyy zero-pads a short year (987 gives "0987"). siteLen is clipped to the token's length,
    // and 0 still takes one letter. An empty token yields "x", and the base word may appear more
    // than once.
    const struct { QList<RuleSegment> segments; SuggestContext ctx; const char* text; } cases[] = {
        {{segment(S::digits, {.digitMode = DigitMode::yyyy})}, context("a", 2005), "2005"},
        {{segment(S::digits, {.digitMode = DigitMode::yyyy})}, context("a", 987), "0987"},
        {{segment(S::digits, {.digitMode = DigitMode::yy})}, context("a", 2005), "05"},
        {{segment(S::digits, {.digitMode = DigitMode::mm})}, context("a", 2005, 3), "03"},
        {{segment(S::digits, {.digitMode = DigitMode::mmyy})}, context("a", 2024, 11), "1124"},
        {{segment(S::digits, {.digitMode = DigitMode::fixed, .fixedDigits = QStringLiteral("0042")})}, context("a", 2024), "0042"},
        {{segment(S::special, {.symbol = QStringLiteral("#!")})}, context("a", 2024), "#!"},
        {{segment(S::site, {.siteLen = 2})}, context("naver", 2024), "na"},
        {{segment(S::site, {.siteLen = 9, .siteUpper = true})}, context("naver", 2024), "NAVER"},
        {{segment(S::site, {.siteLen = 0})}, context("naver", 2024), "n"},
        {{segment(S::site)}, context("", 2024), "x"},
        {{segment(S::base), segment(S::site), segment(S::base)}, context("go", 2024), "helloghello"},
    };
    for (const auto& c : cases) {
        // With minLength 0 and no mix asked, the policy step never runs, so adjusted stays false.
        const SuggestResult result = PasswordSuggester::generate(rule(c.segments, 0, false), c.ctx);
        EXPECT_EQ(result, (SuggestResult{c.text, false})) << c.text;
    }
}

TEST(PasswordSuggester, CapitalPosition)
{
    // middle raises the letter at index length/2: "hello" has 5 letters, so index 2 gives "heLlo",
    // and "word" has 4, so index 2 gives "woRd". The base is trimmed first, and "ß" upper-cases to
    // "SS".
    const struct { const char* base; CasePos pos; const char* text; } cases[] = {
        {"hello", CasePos::none, "hello"},  {"hello", CasePos::front, "Hello"},
        {"hello", CasePos::middle, "heLlo"}, {"word", CasePos::middle, "woRd"},
        {"hello", CasePos::end, "hellO"},   {"a", CasePos::middle, "A"},
        {"  straße ", CasePos::end, "straßE"}, {"groß", CasePos::end, "groSS"},
    };
    for (const auto& c : cases) {
        PasswordRule r = rule({segment(SegmentType::base)}, 0, false, c.pos);
        r.base = QString::fromUtf8(c.base);
        EXPECT_EQ(PasswordSuggester::generate(r, context("a", 2024)).text, QString::fromUtf8(c.text)) << c.base;
    }
}

TEST(PasswordSuggester, Policy)
{
    const QList<RuleSegment> baseOnly{segment(SegmentType::base)};
    // The first special segment has an empty symbol, so the policy takes "!" from the second one.
    const QList<RuleSegment> withSpecial{segment(SegmentType::special, {.symbol = QString()}),
                                         segment(SegmentType::base),
                                         segment(SegmentType::special, {.symbol = QStringLiteral("!")})};
    // Padding repeats the year digits until minLength is met, e.g. "hello25" is 7 characters, so
    // another "25" makes 9. The mix raises the first letter (or puts "A" in front when there is
    // none), then adds digits, then "@", then a lowercase "a", each only if missing.
    const struct { const char* base; QList<RuleSegment> segments; int minLength; bool mix; SuggestResult result; } cases[] = {
        {"hello", baseOnly, 4, false, {"hello", false}},      // long enough, mix not asked
        {"hello", baseOnly, 8, false, {"hello2525", true}},   // filled up to the minimum length
        {"hello", baseOnly, 0, true, {"Hello25@", true}},     // digit, symbol, upper case
        {"HELLO", baseOnly, 0, true, {"HELLO25@a", true}},    // lower case appended
        {"", baseOnly, 0, true, {"A25@a", true}},             // no letter to raise: "A" in front
        {"1234", baseOnly, 0, true, {"A1234@a", true}},
        {"hello", withSpecial, 0, true, {"Hello!25", true}},  // first non-empty symbol
        {"hell", withSpecial, 0, true, {"Hell!25", true}},
        {"안녕", baseOnly, 0, true, {"A안녕25a", true}},      // Hangul counts as a symbol
        {"Ab1@", baseOnly, 7, true, {"Ab1@2525", true}},
    };
    for (const auto& c : cases) {
        PasswordRule r = rule(c.segments, c.minLength, c.mix);
        r.base = QString::fromUtf8(c.base);
        // The year 2025 makes every added digit pair "25".
        EXPECT_EQ(PasswordSuggester::generate(r, context("a", 2025)), c.result) << c.base;
    }
}

TEST(PasswordSuggester, TypedBaseWord)
{
    PasswordRule typed;
    // With storeBase off, the base word must be passed to generate, and the stored base is
    // ignored.
    typed.storeBase = false;
    typed.base = QStringLiteral("stored"); // never used while the word is typed
    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception
    // type.
    EXPECT_THROW(
        {
            try {
                (void)PasswordSuggester::generate(typed, context("ebay", 2025));
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "BASE word required when storeBase is off");
                throw;
            }
        },
        std::invalid_argument);
    // The empty word contributes nothing, leaving "25@e". The mix raises 'e' and appends "a" for
    // "25@Ea", then padding adds "25" twice to pass 8 characters.
    EXPECT_EQ(PasswordSuggester::generate(typed, context("ebay", 2025), QString()).text, "25@Ea2525");
    // The typed word is trimmed before use.
    EXPECT_EQ(PasswordSuggester::generate(typed, context("ebay", 2025), QStringLiteral(" apple ")).text, "Apple25@e");
    // A stored rule with an empty word is allowed and contributes nothing.
    PasswordRule stored;
    // The typed word is not used by a rule that stores its base, so the result matches the
    // empty-word case.
    EXPECT_EQ(PasswordSuggester::generate(stored, context("ebay", 2025), QStringLiteral("typed")).text, "25@Ea2525");
}
