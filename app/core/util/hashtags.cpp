/*
 * Finds hashtags in body texts with one Unicode-aware pattern, and builds the tag list, highlight,
 * tag test and search helpers on it. Each helper walks the matches through forEachHashtag, whose
 * visitor ends the walk by returning true. The collecting helpers return false so that they see
 * every tag, while HashtagTest stops at the first equal one. Tags are compared by their
 * lower-cased forms throughout. A query of "#" and at least one more character searches for that
 * tag, and any other query is a plain case-insensitive substring search.
 */
#include "core/util/hashtags.h"

#include <QRegularExpression>
#include <QSet>

namespace quorin {

namespace {

const QRegularExpression& hashtagPattern()
{
    // A function-local static, so the pattern is compiled once, on the first call; capture 1 is
    // the tag without its "#".
    static const QRegularExpression pattern(QStringLiteral("#([\\p{L}\\p{N}_]+)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Calls visit(match) for each hashtag in order until it returns true; returns whether it did.
template <typename Visit>
bool forEachHashtag(const QString& text, Visit&& visit)
{
    // A text without "#" can hold no tag, so the pattern never runs on it.
    if (!text.contains(u'#'))
        return false;
    QRegularExpressionMatchIterator it = hashtagPattern().globalMatch(text);
    while (it.hasNext()) {
        if (visit(it.next()))
            return true;
    }
    return false;
}

} // namespace

QStringList parseHashtags(const QString& text)
{
    QStringList tags;
    QSet<QString> seen;
    forEachHashtag(text, [&](const QRegularExpressionMatch& match) {
        const QString tag = match.captured(1);
        const QString lowered = tag.toLower();
        // The first spelling wins: for "#Tag #tag" the second lowers to an already seen "tag", so
        // the result is ["Tag"].
        if (!seen.contains(lowered)) {
            seen.insert(lowered);
            tags.append(tag);
        }
        return false;
    });
    return tags;
}

QList<HashtagMatch> hashtagMatches(const QString& text)
{
    QList<HashtagMatch> matches;
    forEachHashtag(text, [&](const QRegularExpressionMatch& match) {
        matches.append({{match.capturedStart(0), match.capturedEnd(0)}, match.captured(1)});
        return false;
    });
    return matches;
}

bool hasHashtag(const QString& text, const QString& tag)
{
    if (!text.contains(u'#'))
        return false;
    // Builds a one-off test; HashtagTest keeps the lower-cased tag and needle so that list queries
    // can reuse them across many texts.
    return HashtagTest(tag).matches(text, text.toLower());
}

HashtagTest::HashtagTest(const QString& tag)
    : loweredTag_(tag.toLower())
    , loweredNeedle_(QChar(u'#') + loweredTag_)
{
}

bool HashtagTest::matches(const QString& text, const QString& loweredText) const
{
    // Lower-casing maps each character on its own, so a matching tag leaves "#tag" in the
    // lower-cased text: without it the pattern need not run.
    if (loweredTag_.isEmpty() || !loweredText.contains(loweredNeedle_))
        return false;
    // The needle check alone passes "#tagged" for the tag "tag", so each match's whole tag is
    // compared here; the walk stops at the first equal one.
    return forEachHashtag(text, [&](const QRegularExpressionMatch& match) {
        return match.captured(1).toLower() == loweredTag_;
    });
}

QList<MatchRange> searchMatchRanges(const QString& text, const QString& query)
{
    const QString trimmed = query.trimmed();
    QList<MatchRange> ranges;
    if (trimmed.isEmpty() || text.isEmpty())
        return ranges;

    // A lone "#" is not a tag query and falls through to the plain search.
    if (trimmed.size() > 1 && trimmed.startsWith(u'#')) {
        const QString tag = trimmed.mid(1).toLower();
        forEachHashtag(text, [&](const QRegularExpressionMatch& match) {
            if (match.captured(1).toLower() == tag)
                ranges.append({match.capturedStart(0), match.capturedEnd(0)});
            return false;
        });
        return ranges;
    }

    QString haystack = text.toLower();
    QString needle = trimmed.toLower();
    // Positions must be those of the text as shown: where lower-casing changed its length,
    // search it as written instead.
    if (haystack.size() != text.size()) {
        haystack = text;
        needle = trimmed;
    }
    if (needle.isEmpty())
        return ranges;
    for (qsizetype from = 0;;) {
        const qsizetype at = haystack.indexOf(needle, from);
        if (at < 0)
            break;
        ranges.append({at, at + needle.size()});
        // The search resumes after each match, so ranges never overlap: "aaa" searched for "aa"
        // gives only [0, 2).
        from = at + needle.size();
    }
    return ranges;
}

qsizetype firstMatchOffset(const QString& text, const QString& query)
{
    const QList<MatchRange> ranges = searchMatchRanges(text, query);
    return ranges.isEmpty() ? -1 : ranges.first().start;
}

} // namespace quorin
