/*
 * Builds escaped styled text in which each range that searchMatchRanges returns is wrapped in bold
 * and a font colour.
 */
#include "features/record_lists/search_marks.h"

#include "core/util/hashtags.h"

namespace quorin {

QString markSearchMatches(const QString& text, const QString& query)
{
    const QList<MatchRange> ranges = query.trimmed().isEmpty() ? QList<MatchRange>() : searchMatchRanges(text, query);
    QString out;
    qsizetype at = 0;
    for (const MatchRange& range : ranges) {
        // The ranges are used in the order given; the gap before each one is escaped plainly.
        out += text.mid(at, range.start - at).toHtmlEscaped();
        out += QStringLiteral("<b><font color=\"#4F46E5\">")
               + text.mid(range.start, range.end - range.start).toHtmlEscaped() + QStringLiteral("</font></b>");
        at = range.end;
    }
    out += text.mid(at).toHtmlEscaped();
    return out;
}

} // namespace quorin
