/*
 * Appends trimmed recognised text to existing text on a new line: "Note  " and " abc " give
 * "Note\nabc".
 */
#include "features/attachments/ocr_text_merge.h"

namespace quorin {

QString mergeOcrText(const QString& existing, const QString& ocr)
{
    const QString recognised = ocr.trimmed();
    if (recognised.isEmpty())
        return existing;
    qsizetype end = existing.size();
    while (end > 0 && existing.at(end - 1).isSpace())
        --end;
    if (end == 0)
        return recognised;
    return existing.left(end) + QLatin1Char('\n') + recognised;
}

} // namespace quorin
