#pragma once

// Hashtags written in body texts ("#" and one or more letters, numbers or underscores of any
// script) and the matching of search texts, with ranges in UTF-16 positions (QString indices),
// as the text fields that show the highlights count them.

#include <QList>
#include <QString>
#include <QStringList>

namespace quorin {

/// A range [start, end) of positions in a text.
struct MatchRange
{
    qsizetype start;
    qsizetype end;

    friend bool operator==(const MatchRange&, const MatchRange&) = default;
};

/// One hashtag in a text: the range covers the "#"; tag is the part after it, as written.
struct HashtagMatch
{
    MatchRange range;
    QString tag;

    friend bool operator==(const HashtagMatch&, const HashtagMatch&) = default;
};

/// Distinct tags in order of first appearance, each in its first spelling, without "#".
/// Tags are the same when their lower-cased forms are equal.
[[nodiscard]] QStringList parseHashtags(const QString& text);

/// Every hashtag of the text, in order.
[[nodiscard]] QList<HashtagMatch> hashtagMatches(const QString& text);

/// True when some hashtag of the text equals tag, ignoring case.
[[nodiscard]] bool hasHashtag(const QString& text, const QString& tag);

/// Ranges to highlight for a search: for "#tag" every hashtag equal to tag (with its "#"),
/// otherwise every non-overlapping occurrence of the trimmed query, ignoring case.
[[nodiscard]] QList<MatchRange> searchMatchRanges(const QString& text, const QString& query);

/// Start of the first range of searchMatchRanges, or -1 when there is none.
[[nodiscard]] qsizetype firstMatchOffset(const QString& text, const QString& query);

/// Tests texts for one hashtag, for many texts in a row (the list queries).
class HashtagTest
{
public:
    explicit HashtagTest(const QString& tag);

    /// hasHashtag(text, tag), given the text's lower-cased form too.
    [[nodiscard]] bool matches(const QString& text, const QString& loweredText) const;

private:
    QString loweredTag_;
    QString loweredNeedle_; // "#" and the lower-cased tag
};

} // namespace quorin
