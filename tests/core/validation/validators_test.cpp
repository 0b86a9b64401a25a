/*
 * Tests the input checks in Validators. passwordHint returns the first HintError or none, and
 * hintRules returns a two-flag checklist for the same text. pwRules returns a five-flag password
 * checklist, and hasNonLatinInput flags characters outside printable ASCII. Each case carries a
 * label that EXPECT_EQ prints on failure, so a failing row is named.
 */
#include "core/validation/validators.h"

#include <gtest/gtest.h>

using quorin::HintError;
using quorin::HintRules;
using quorin::PwRules;
using quorin::Validators;

namespace {

// A Korean syllable and a compatibility jamo, spelled as escapes.
const QString ga = QString::fromUtf16(u"\uAC00");
// Both count as Korean letters toward the hint's length, as the four-syllable and four-jamo rows
// show.
const QString jamo = QString::fromUtf16(u"\u3131");

struct HintCase
{
    const char* label;
    QString text;
    std::optional<HintError> error;
    // In the table, the first flag is false whenever the text is empty or holds a disallowed
    // character. The second is false whenever the text is empty or too short, so each row's error
    // matches the flag that failed.
    HintRules rules;
};

} // namespace

TEST(ValidatorsTest, PasswordHintAndItsChecklist)
{
    // Whitespace, including a tab, an ideographic space, a no-break space and a line break, is
    // allowed but does not count toward length. Korean text needs four letters and Latin text six.
    // A text holding any Korean letter reports tooShortKo rather than tooShortEn, as the
    // one-syllable-and-two-letters row shows.
    const HintCase cases[] = {
        {"empty", "", HintError::empty, {false, false}},
        {"only spaces", "   ", HintError::empty, {false, false}},
        {"only a tab and an ideographic space", QString::fromUtf16(u"\t\u3000"), HintError::empty, {false, false}},
        {"digit", "mydog1", HintError::invalidChars, {false, true}},
        {"hyphen", "my-dog-name", HintError::invalidChars, {false, true}},
        {"accented letter", QString::fromUtf16(u"caf\u00E9 noir"), HintError::invalidChars, {false, true}},
        {"three syllables", ga + ga + ga, HintError::tooShortKo, {true, false}},
        {"four syllables with spaces", ga + " " + ga + " " + ga + "  " + ga, std::nullopt, {true, true}},
        {"four jamo", jamo + jamo + jamo + jamo, std::nullopt, {true, true}},
        {"five Latin letters", "abcde", HintError::tooShortEn, {true, false}},
        {"five Latin letters padded", "  ab cde  ", HintError::tooShortEn, {true, false}},
        {"six Latin letters", "abcdef", std::nullopt, {true, true}},
        {"six letters around a no-break space", QString::fromUtf16(u"abc\u00A0def"), std::nullopt, {true, true}},
        {"one syllable and five letters", ga + "abcde", std::nullopt, {true, true}},
        {"one syllable and two letters", ga + "ab", HintError::tooShortKo, {true, false}},
        {"line break inside", "my dog\nrex", std::nullopt, {true, true}},
    };
    for (const HintCase& c : cases) {
        EXPECT_EQ(Validators::passwordHint(c.text), c.error) << c.label;
        EXPECT_EQ(Validators::hintRules(c.text), c.rules) << c.label;
    }
}

TEST(ValidatorsTest, PasswordChecklist)
{
    struct Case
    {
        const char* label;
        QString password;
        // onlyAllowed is true for empty input, so an empty password fails only the other four
        // flags.
        PwRules rules; // longEnough, mixedCase, hasDigit, hasSymbol, onlyAllowed
    };
    // Length counts UTF-16 units, not characters: eight units are enough and seven are not, and
    // the emoji row reaches eight with seven visible characters. Every one of !@#$%^&*() sets
    // hasSymbol and stays allowed. A hyphen, a space, a non-ASCII letter or a full-width digit
    // clears onlyAllowed, and the full-width digit does not set hasDigit.
    const Case cases[] = {
        {"empty", "", {false, false, false, false, true}},
        {"all five", "Abcdef1!", {true, true, true, true, true}},
        {"seven units", "Abcde1!", {false, true, true, true, true}},
        {"lower only", "abcdefgh", {true, false, false, false, true}},
        {"upper and digits", "ABCDEF12", {true, false, true, false, true}},
        {"every symbol", "!@#$%^&*()", {true, false, false, true, true}},
        {"space", "Abcd 12!x", {true, true, true, true, false}},
        {"not a password symbol", "Abcdef1!-", {true, true, true, true, false}},
        {"leading space kept", " Abcdef1!", {true, true, true, true, false}},
        // é is neither a lower-case ASCII letter nor allowed: mixed case needs a real a..z.
        {"accented lower", QString::fromUtf16(u"\u00E9BCDEF1!"), {true, false, true, true, false}},
        {"Korean", QString::fromUtf16(u"Ab1!\uAC00\uAC00\uAC00\uAC00"), {true, true, true, true, false}},
        // An emoji is two UTF-16 units.
        {"emoji counts two", QString::fromUtf16(u"Ab1!xy\U0001F600"), {true, true, true, true, false}},
        {"full-width digit", QString::fromUtf16(u"Abcdefg\uFF11!"), {true, true, false, true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Validators::pwRules(c.password), c.rules) << c.label;
}

TEST(ValidatorsTest, NonLatinInput)
{
    struct Case
    {
        const char* label;
        QString text;
        bool nonLatin;
    };
    // The edges of the accepted range are space and tilde. Tab, line break, delete and any
    // non-ASCII character set the flag, while empty text does not.
    const Case cases[] = {
        {"empty", "", false},
        {"printable ASCII", "Hello World 123 !@#~{}|", false},
        {"space and tilde edges", " ~", false},
        {"Korean letter", QString::fromUtf16(u"pass\uAC00"), true},
        {"emoji", QString::fromUtf16(u"pass\U0001F600"), true},
        {"tab", "pass\tword", true},
        {"line break", "pass\nword", true},
        {"delete", QString(QChar(127)), true},
        {"no-break space", QString::fromUtf16(u"a\u00A0b"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quorin::hasNonLatinInput(c.text), c.nonLatin) << c.label;
}
