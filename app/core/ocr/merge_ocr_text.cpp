/*
 * Trims the recognised text, strips only trailing whitespace from the description, and joins the
 * two with one line feed, keeping the description's leading text as it is.
 */
#include "core/ocr/merge_ocr_text.h"

namespace quorin {

QString mergeOcrText(const QString& existing, const QString& ocr)
{
    const QString text = ocr.trimmed();
    if (text.isEmpty())
        return existing;
    qsizetype end = existing.size();
    while (end > 0 && existing.at(end - 1).isSpace())
        --end;
    if (end == 0)
        return text;
    return existing.left(end) + QLatin1Char('\n') + text;
}

} // namespace quorin
