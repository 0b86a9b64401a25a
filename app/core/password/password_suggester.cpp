/*
 * Builds a suggestion by joining the rule's segments, with the base word capitalised at one
 * position, and then runs applyPolicy(). applyPolicy() appends or changes characters until the
 * rule's mix and length demands hold. segmentText() turns each segment into text from the
 * context's year, month and site token, and the result records whether the policy changed
 * anything.
 */
#include "core/password/password_suggester.h"

#include <algorithm>
#include <stdexcept>

namespace quorin {

namespace {

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

int twoDigitYear(int year)
{
    // Gives 0 to 99 for negative years too: -5 gives (-5 + 100) % 100 = 95.
    return (year % 100 + 100) % 100;
}

QString capitalised(QString word, CasePos position)
{
    if (word.isEmpty() || position == CasePos::none)
        return word;
    qsizetype at = 0;
    switch (position) {
    case CasePos::none:
    case CasePos::front:
        at = 0;
        break;
    case CasePos::middle:
        // For "rabbit" (6 letters) index 3 gives "rabBit"; for "cat" index 1 gives "cAt".
        at = word.size() / 2;
        break;
    case CasePos::end:
        at = word.size() - 1;
        break;
    }
    return word.replace(at, 1, word.mid(at, 1).toUpper());
}

QString segmentText(const RuleSegment& segment, const QString& word, const SuggestContext& context)
{
    switch (segment.type) {
    case SegmentType::base:
        return word;
    case SegmentType::digits:
        switch (segment.digitMode) {
        case DigitMode::yyyy:
            return padded(context.year, 4);
        case DigitMode::yy:
            return padded(twoDigitYear(context.year), 2);
        case DigitMode::mm:
            return padded(context.month, 2);
        case DigitMode::mmyy:
            return padded(context.month, 2) + padded(twoDigitYear(context.year), 2);
        case DigitMode::fixed:
            return segment.fixedDigits;
        }
        return {};
    case SegmentType::special:
        return segment.symbol;
    case SegmentType::site: {
        // An empty site token gives the single letter x, whatever the segment asks.
        if (context.siteToken.isEmpty())
            return QStringLiteral("x");
        // siteLen is clamped between 1 and the token length: with token "mail", siteLen 0 gives
        // "m" and siteLen 9 gives "mail".
        const qsizetype length = std::clamp<qsizetype>(segment.siteLen, 1, context.siteToken.size());
        const QString prefix = context.siteToken.left(length);
        return segment.siteUpper ? prefix.toUpper() : prefix;
    }
    }
    return {};
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isLower(QChar c) { return c >= u'a' && c <= u'z'; }
// Any character that is not an ASCII digit or letter counts as a symbol, including accented
// letters and spaces.
bool isSymbol(QChar c) { return !isDigit(c) && !isUpper(c) && !isLower(c); }

template <typename Predicate>
bool containsAny(const QString& text, Predicate predicate)
{
    return std::any_of(text.cbegin(), text.cend(), predicate);
}

// Takes the symbol of the first special segment that has one, so the added symbol matches the
// rule's own style.
QString defaultSymbol(const PasswordRule& rule)
{
    for (const RuleSegment& segment : rule.segments) {
        if (segment.type == SegmentType::special && !segment.symbol.isEmpty())
            return segment.symbol;
    }
    return QStringLiteral("@");
}

SuggestResult applyPolicy(QString s, const PasswordRule& rule, const SuggestContext& context)
{
    // Without enforceMix, a string that is long enough comes back unchanged with adjusted false.
    if (!rule.enforceMix && s.size() >= rule.minLength)
        return {s, false};
    const QString yy = padded(twoDigitYear(context.year), 2);
    bool adjusted = false;
    // Fixes classes in order: digits, symbol, upper case, lower case. Example: "rabbit", year
    // 2025, no special segment: "rabbit25", then "rabbit25@", then "Rabbit25@".
    if (rule.enforceMix) {
        if (!containsAny(s, isDigit)) {
            s += yy;
            adjusted = true;
        }
        if (!containsAny(s, isSymbol)) {
            s += defaultSymbol(rule);
            adjusted = true;
        }
        if (!containsAny(s, isUpper)) {
            // Upper-casing an existing letter keeps the length and the classes already present;
            // "A" is prepended only when no ASCII lowercase letter exists.
            const auto lower = std::find_if(s.begin(), s.end(), isLower);
            if (lower != s.end())
                *lower = lower->toUpper();
            else
                s.prepend(u'A');
            adjusted = true;
        }
        if (!containsAny(s, isLower)) {
            s += u'a';
            adjusted = true;
        }
    }
    // Pads with two-digit-year pairs, so the result can overshoot minLength by one: 7 characters
    // with minLength 8 give 9.
    while (s.size() < rule.minLength) {
        s += yy;
        adjusted = true;
    }
    return {s, adjusted};
}

} // namespace

SuggestResult PasswordSuggester::generate(const PasswordRule& rule, const SuggestContext& context,
                                          const std::optional<QString>& typedBase)
{
    // With storeBase the stored base is used and any typed word is ignored; otherwise the typed
    // word is used, or an empty word when none was given.
    const QString word = (rule.storeBase ? rule.base : typedBase.value_or(QString())).trimmed();
    // Throws only when no typed word was passed at all; an explicitly typed blank word passes and
    // gives an empty base segment.
    if (word.isEmpty() && !rule.storeBase && !typedBase)
        throw std::invalid_argument("BASE word required when storeBase is off");
    const QString capital = capitalised(word, rule.upperPos);
    QString text;
    for (const RuleSegment& segment : rule.segments)
        text += segmentText(segment, capital, context);
    return applyPolicy(text, rule, context);
}

} // namespace quorin
