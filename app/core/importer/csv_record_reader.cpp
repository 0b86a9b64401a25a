#include "core/importer/csv_record_reader.h"

#include "core/importer/csv_import_exception.h"

namespace quorin {

CsvRecordReader::CsvRecordReader(QStringView text, CsvReadLimits limits)
    : text_(text)
    , limits_(limits)
{
}

void CsvRecordReader::append(QString& cell, QStringView part, qsizetype keptIndex)
{
    if (keptIndex >= limits_.keptCells)
        return;
    if (cell.size() + part.size() > limits_.maxCellChars)
        throw CsvImportException(CsvImportException::Reason::cellTooLong,
                                 {.line = records_, .limit = limits_.maxCellChars});
    cell.append(part);
}

void CsvRecordReader::endCell(QStringList& cells, QString& cell)
{
    if (cellIndex_ < limits_.keptCells)
        cells.append(cell);
    cell.clear();
    ++cellIndex_;
}

bool CsvRecordReader::next(QStringList& cells)
{
    cells.clear();
    const qsizetype size = text_.size();
    if (position_ >= size)
        return false;
    if (records_ >= limits_.maxRecords)
        throw CsvImportException(CsvImportException::Reason::tooManyRecords, {.limit = limits_.maxRecords});
    ++records_;
    cellIndex_ = 0;

    QString cell;
    // An empty line is a record without cells; anything else, even a lone comma, has cells.
    bool recordHasCells = false;
    bool atFieldStart = true;
    while (position_ < size) {
        const QChar c = text_[position_];
        if (c == u'\n') {
            ++position_;
            break;
        }
        recordHasCells = true;
        if (c == u',') {
            endCell(cells, cell);
            atFieldStart = true;
            ++position_;
            continue;
        }
        if (c == u'"' && atFieldStart) {
            atFieldStart = false;
            // A quoted stretch: up to the closing quote, with "" standing for one quote. A quote
            // that is never closed would take the rest of the file into one cell: refused.
            const qsizetype opening = position_;
            ++position_;
            for (;;) {
                const qsizetype quote = text_.indexOf(u'"', position_);
                if (quote < 0)
                    throw CsvImportException(CsvImportException::Reason::unterminatedQuote,
                                             {.line = text_.first(opening).count(u'\n') + 1});
                append(cell, text_.sliced(position_, quote - position_), cellIndex_);
                if (quote + 1 < size && text_[quote + 1] == u'"') {
                    append(cell, u"\"", cellIndex_);
                    position_ = quote + 2;
                    continue;
                }
                position_ = quote + 1;
                break;
            }
            continue;
        }
        atFieldStart = false;
        // A plain stretch up to the next comma, line feed or end; quotes in it are plain text.
        qsizetype end = position_;
        while (end < size && text_[end] != u',' && text_[end] != u'\n')
            ++end;
        append(cell, text_.sliced(position_, end - position_), cellIndex_);
        position_ = end;
    }
    if (recordHasCells)
        endCell(cells, cell);
    return true;
}

} // namespace quorin
