/*
 * Builds each reason's English sentence from the line and limit and hands it to FormatException,
 * keeping the reason and position for the screens to read back.
 */
#include "core/importer/csv_import_exception.h"

#include <string>

namespace quorin {

namespace {

std::string describe(CsvImportException::Reason reason, CsvImportException::Where where)
{
    const std::string n = std::to_string(where.line);
    const std::string limit = std::to_string(where.limit);
    switch (reason) {
    case CsvImportException::Reason::tooLarge:
        // The byte limit shows in whole megabytes, rounded down: 20 * 1024 * 1024 reads "20 MB".
        return "The file is larger than " + std::to_string(where.limit / (1024 * 1024)) + " MB";
    case CsvImportException::Reason::tooManyRecords:
        return "The file has more than " + limit + " rows";
    case CsvImportException::Reason::cellTooLong:
        return "Row " + n + " has a cell longer than " + limit + " characters";
    case CsvImportException::Reason::unterminatedQuote:
        return "Line " + n + ": a quoted cell is never closed";
    case CsvImportException::Reason::badUtf8:
        return "Line " + n + ": malformed UTF-8 after the byte-order mark";
    }
    // Reached only for a value outside the listed reasons.
    return "The file cannot be imported";
}

} // namespace

CsvImportException::CsvImportException(Reason reason, Where where)
    : FormatException(describe(reason, where)), reason_(reason), where_(where)
{
}

} // namespace quorin
