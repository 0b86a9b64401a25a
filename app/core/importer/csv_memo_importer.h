#pragma once

#include "core/importer/import_report.h"
#include "data/models/event_date.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

/// Turns a CSV file of memos (UTF-8 with or without a byte-order mark, or code page 949) into new
/// memos and the records it rejected. Reads and converts only; the vault is never touched.
class CsvMemoImporter
{
public:
    /// The largest file an import reads.
    static constexpr qint64 maxFileBytes = 20 * 1024 * 1024;

    /// Pure. Per-record problems become RowErrors; the whole parse fails with FormatException for
    /// malformed UTF-8 after a byte-order mark, and with CsvImportException for a file over
    /// maxFileBytes, a huge cell or too many records.
    [[nodiscard]] static ImportReport parse(const QByteArray& bytes);
    /// parse on a one-shot worker thread; its failure reaches the awaiting coroutine.
    [[nodiscard]] static QCoro::Task<ImportReport> parseInBackground(QByteArray bytes);
    /// Reads the file at path on a worker thread, refusing one over maxFileBytes (without reading
    /// it) and anything but a regular file. Failures: CsvImportException, FileSystemException.
    [[nodiscard]] static QCoro::Task<QByteArray> readFile(QString path);

    /// The text of the file's bytes, line ends made line feeds.
    [[nodiscard]] static QString decodeText(const QByteArray& bytes);

    /// The event date of the date, year, kind and calendar cells; none for an empty date cell.
    /// Throws std::invalid_argument whose message is the row's error.
    [[nodiscard]] static std::optional<EventDate> parseEventDate(QString date, QString year,
                                                                 QString kind, QString calendar);
};

} // namespace quorin
