#pragma once

#include "data/models/json_fields.h"

#include <QtGlobal>

namespace quorin {

/// A CSV file refused as a whole. The reason, and the line or limit that goes with it, let the
/// screens say which; what() is an English sentence naming both.
class CsvImportException : public FormatException
{
public:
    enum class Reason {
        /// The file is larger than the import reads (limit: bytes).
        tooLarge,
        /// More records than an import of memos holds (limit: records).
        tooManyRecords,
        /// A cell longer than the import keeps (line: the record; limit: characters).
        cellTooLong,
        /// A quoted cell that is never closed (line: where its quote opens).
        unterminatedQuote,
        /// Malformed UTF-8 after a UTF-8 byte-order mark (line: where the first bad byte is).
        badUtf8,
    };

    struct Where
    {
        /// The 1-based line or record, 0 when the reason names none.
        qint64 line = 0;
        /// The limit passed, 0 when the reason names none.
        qint64 limit = 0;
    };

    CsvImportException(Reason reason, Where where);

    [[nodiscard]] Reason reason() const noexcept { return reason_; }
    [[nodiscard]] qint64 line() const noexcept { return where_.line; }
    [[nodiscard]] qint64 limit() const noexcept { return where_.limit; }

private:
    Reason reason_;
    Where where_;
};

} // namespace quorin
