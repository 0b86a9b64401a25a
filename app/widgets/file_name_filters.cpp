/*
 * Builds the name-filter strings the platform file dialogs take. fileNameFilters turns each
 * extension into a case-insensitive wildcard through caseInsensitivePattern and puts them all
 * under one label, while saveNameFilters keeps the extensions exactly as given; both give a
 * one-entry list, or an empty list when no extension is passed.
 */
#include "widgets/file_name_filters.h"

namespace quorin {

QString caseInsensitivePattern(const QString& extension)
{
    QString pattern = QStringLiteral("*.");
    for (const QChar c : extension) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        // Characters that have no case, such as digits, go in bare, so "mp4" gives "*.[mM][pP]4".
        if (lower == upper) {
            pattern += c;
        } else {
            pattern += QLatin1Char('[');
            pattern += lower;
            pattern += upper;
            pattern += QLatin1Char(']');
        }
    }
    return pattern;
}

QStringList fileNameFilters(const QString& label, const QStringList& extensions)
{
    if (extensions.isEmpty())
        return {};
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.append(caseInsensitivePattern(extension));
    return {QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')))};
}

QStringList saveNameFilters(const QString& label, const QStringList& extensions)
{
    if (extensions.isEmpty())
        return {};
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.append(QStringLiteral("*.") + extension);
    return {QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')))};
}

} // namespace quorin
