/*
 * Derives a suggestion context from an entry: a site token taken from the address, or from the
 * title when the address is blank, and a year and month that default to today's date.
 */
#include "core/password/suggest_context.h"

#include <QDate>
#include <QRegularExpression>

namespace quorin {

namespace {

QString siteTokenOf(const QString& source)
{
    static const QRegularExpression scheme(QStringLiteral("^[a-z]+://"));
    static const QRegularExpression letters(QStringLiteral("[a-z]+"));
    QString text = source.trimmed().toLower();
    if (const QRegularExpressionMatch found = scheme.match(text); found.hasMatch())
        text.remove(0, found.capturedLength(0));
    if (text.startsWith(QLatin1String("www.")))
        text.remove(0, 4);
    const QRegularExpressionMatch match = letters.match(text);
    // Text with no ASCII letter at all, such as "123" or a blank title, gives the token "x".
    return match.hasMatch() ? match.captured(0) : QStringLiteral("x");
}

} // namespace

SuggestContext SuggestContext::fromEntry(const QString& title, const QString& siteAddress,
                                         std::optional<int> year, std::optional<int> month)
{
    const QDate today = QDate::currentDate();
    return SuggestContext{
        siteTokenOf(siteAddress.trimmed().isEmpty() ? title : siteAddress),
        year.value_or(today.year()),
        month.value_or(today.month()),
    };
}

} // namespace quorin
