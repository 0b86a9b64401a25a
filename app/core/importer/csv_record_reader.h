#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quorin {

/// What one CSV read may hold before it is refused (CsvImportException): memory stays bounded
/// whatever the file's shape.
struct CsvReadLimits
{
    /// Cells kept per record; later cells are read past and dropped.
    qsizetype keptCells = 7;
    /// Characters in one kept cell.
    qsizetype maxCellChars = 1024 * 1024;
    /// Records in the whole text, blank ones included.
    qsizetype maxRecords = 100'000;
};

/// Reads CSV text one record at a time: a comma separates fields, a record ends at a line feed,
/// a field may be enclosed in double quotes (inside them commas and line feeds belong to the
/// field, and two double quotes stand for one; a quote never closed refuses the file). Every
/// field is text. Line ends must already be line feeds.
class CsvRecordReader
{
public:
    explicit CsvRecordReader(QStringView text, CsvReadLimits limits = {});

    /// The next record's cells (an empty line gives none); false after the last record.
    [[nodiscard]] bool next(QStringList& cells);
    /// The 1-based number of the record next() gave last.
    [[nodiscard]] qsizetype recordNumber() const { return records_; }

private:
    void endCell(QStringList& cells, QString& cell);
    void append(QString& cell, QStringView part, qsizetype keptIndex);

    QStringView text_;
    CsvReadLimits limits_;
    qsizetype position_ = 0;
    qsizetype records_ = 0;
    qsizetype cellIndex_ = 0;
};

} // namespace quorin
