/*
 * Checks the password hint and the master password the user types, and tells whether text leaves
 * printable ASCII. Both hint checks share shapeOf, which trims the text once and records the
 * counted length, whether any Korean letter appears and whether every character is allowed.
 * passwordHint returns the first failing rule, while hintRules reports each rule for the
 * checklist. pwRules judges the untrimmed password on five independent rules.
 */
#include "core/validation/validators.h"

#include <algorithm>

namespace quorin {

namespace {

bool isKoreanLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3130 && u <= 0x318F) || (u >= 0xAC00 && u <= 0xD7A3);
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// QChar::isSpace covers exactly the Unicode White_Space set.
bool isHintChar(QChar c)
{
    return isAsciiLetter(c) || isKoreanLetter(c) || c.isSpace();
}

bool isPasswordSymbol(QChar c)
{
    // Only these ten symbols count; any other punctuation makes onlyAllowed false.
    return c.unicode() < 128 && QStringView(u"!@#$%^&*()").contains(c);
}

bool isPasswordChar(QChar c)
{
    const char16_t u = c.unicode();
    return isAsciiLetter(c) || (u >= '0' && u <= '9') || isPasswordSymbol(c);
}

// The trimmed hint and what its length rule needs to know about it.
struct HintShape
{
    QString trimmed;
    qsizetype counted = 0; // UTF-16 units other than white space
    bool korean = false;
    bool onlyHintChars = true;
};

HintShape shapeOf(const QString& text)
{
    // Counting runs on the trimmed text, so leading and trailing spaces are never counted; inner
    // spaces are allowed characters but are not counted.
    HintShape shape{text.trimmed()};
    for (const QChar c : std::as_const(shape.trimmed)) {
        if (!c.isSpace())
            ++shape.counted;
        if (isKoreanLetter(c))
            shape.korean = true;
        if (!isHintChar(c))
            shape.onlyHintChars = false;
    }
    return shape;
}

qsizetype minimumLength(const HintShape& shape)
{
    // A single Korean letter anywhere lowers the minimum from 6 to 4: one Korean letter and three
    // Latin letters count 4 and pass, while Latin text alone needs six.
    return shape.korean ? 4 : 6;
}

} // namespace

std::optional<HintError> Validators::passwordHint(const QString& text)
{
    const HintShape shape = shapeOf(text);
    // Order matters: an empty or all-space hint reports empty rather than a length error, and bad
    // characters are reported before length.
    if (shape.trimmed.isEmpty())
        return HintError::empty;
    if (!shape.onlyHintChars)
        return HintError::invalidChars;
    if (shape.counted < minimumLength(shape))
        return shape.korean ? HintError::tooShortKo : HintError::tooShortEn;
    return std::nullopt;
}

HintRules Validators::hintRules(const QString& text)
{
    const HintShape shape = shapeOf(text);
    // An empty or all-space hint fails both rules here, where passwordHint reports only empty.
    return HintRules{
        .charsOk = !shape.trimmed.isEmpty() && shape.onlyHintChars,
        .lengthOk = shape.counted >= 1 && shape.counted >= minimumLength(shape),
    };
}

PwRules Validators::pwRules(const QString& password)
{
    // Runs the test over every UTF-16 unit of the password as typed.
    const auto any = [&](auto test) { return std::any_of(password.begin(), password.end(), test); };
    // Each rule is checked on its own, so "Abcdefg1!~" meets the other four but fails onlyAllowed
    // because of the tilde. Length counts UTF-16 units.
    return PwRules{
        .longEnough = password.size() >= 8,
        .mixedCase = any([](QChar c) { return c.unicode() >= 'a' && c.unicode() <= 'z'; })
            && any([](QChar c) { return c.unicode() >= 'A' && c.unicode() <= 'Z'; }),
        .hasDigit = any([](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }),
        .hasSymbol = any(isPasswordSymbol),
        .onlyAllowed = std::all_of(password.begin(), password.end(), isPasswordChar),
    };
}

// Control characters below 32 and everything from 127 up, DEL included, make this true; empty text
// gives false.
bool hasNonLatinInput(const QString& text)
{
    // Surrogates lie above 126, so checking UTF-16 units judges every code point.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 32 || c.unicode() > 126; });
}

} // namespace quorin
