// A CSV file of memos: CsvMemoImporter::parse on UTF-8 (with and without a byte-order mark) and
// code page 949 bytes. Beyond not crashing:
// - the whole parse fails only with FormatException or CsvImportException;
// - every memo has a trimmed, non-empty title and note, and the rows of the errors rise;
// - the memos written back as quoted UTF-8 CSV and parsed again are the same memos, with no errors;
// - code page 949 decoding gives at most one character per byte, and ASCII as it is.

#include "fuzz_support.h"

#include "core/importer/cp949.h"
#include "core/importer/csv_import_exception.h"
#include "core/importer/csv_memo_importer.h"
#include "data/models/json_fields.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace quorin;

QString quotedCell(const QString& text)
{
    QString cell = text;
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

QString yearCell(int year)
{
    // Four characters that read back as the same integer (the reader takes -999 to 9999).
    const QString digits = QString::number(std::abs(year)).rightJustified(year < 0 ? 3 : 4, u'0');
    return year < 0 ? u'-' + digits : digits;
}

QString kindWord(const EventDate& date)
{
    switch (date.kind) {
    case EventKind::birthday:
        return QStringLiteral("birthday");
    case EventKind::anniversary:
        return QStringLiteral("anniversary");
    case EventKind::expiry:
        return date.repeatYearly ? QStringLiteral("repeat-expiry") : QStringLiteral("expiry");
    }
    return {};
}

QByteArray writeBack(const QList<PasswordEntry>& entries)
{
    QString text = QStringLiteral("title,content\n");
    for (const PasswordEntry& entry : entries) {
        QStringList cells{quotedCell(entry.title), quotedCell(entry.note), quotedCell(entry.password)};
        if (const std::optional<EventDate>& date = entry.eventDate) {
            cells << QStringLiteral("%1/%2").arg(date->month).arg(date->day)
                  << (date->year ? yearCell(*date->year) : QString()) << kindWord(*date)
                  << (date->calendar == CalendarType::lunar ? QStringLiteral("lunar") : QStringLiteral("solar"));
        }
        text += cells.join(u',') + u'\n';
    }
    return text.toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString decoded = Cp949::decode(bytes);
    FUZZ_CHECK(decoded.size() <= bytes.size());
    for (qsizetype i = 0; i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80; ++i)
        FUZZ_CHECK(decoded[i] == QLatin1Char(bytes[i]));

    ImportReport report;
    try {
        report = CsvMemoImporter::parse(bytes);
    } catch (const CsvImportException& refused) {
        // Bad UTF-8 is refused only where a byte-order mark promised UTF-8.
        if (refused.reason() == CsvImportException::Reason::badUtf8)
            FUZZ_CHECK(bytes.startsWith("\xEF\xBB\xBF"));
        return 0;
    } catch (const FormatException&) {
        FUZZ_CHECK(bytes.startsWith("\xEF\xBB\xBF"));
        return 0;
    }

    int lastRow = 0;
    for (const RowError& error : report.errors) {
        FUZZ_CHECK(error.row > lastRow);
        FUZZ_CHECK(!error.message.isEmpty());
        lastRow = error.row;
    }
    for (const PasswordEntry& entry : report.entries) {
        FUZZ_CHECK(!entry.title.isEmpty() && entry.title == entry.title.trimmed());
        FUZZ_CHECK(!entry.note.isEmpty() && entry.note == entry.note.trimmed());
        FUZZ_CHECK(entry.password.isEmpty() || !entry.password.trimmed().isEmpty());
        if (entry.eventDate)
            FUZZ_CHECK(entry.eventDate->hasOccurrence());
    }

    const ImportReport again = CsvMemoImporter::parse(writeBack(report.entries));
    FUZZ_CHECK(again.errors.isEmpty());
    FUZZ_CHECK(again.entries.size() == report.entries.size());
    for (qsizetype i = 0; i < report.entries.size(); ++i) {
        FUZZ_CHECK(again.entries[i].title == report.entries[i].title);
        FUZZ_CHECK(again.entries[i].note == report.entries[i].note);
        FUZZ_CHECK(again.entries[i].password == report.entries[i].password);
        FUZZ_CHECK(again.entries[i].eventDate == report.entries[i].eventDate);
    }
    return 0;
}
