/*
 * Reads and parses CSV files of memos. readFile loads at most maxFileBytes on a worker thread.
 * parse checks the size again, and decodeText chooses UTF-8 or code page 949 and makes every line
 * end a line feed. CsvRecordReader then yields records whose cells are, in order, title, content,
 * password, date, year, kind and calendar. Each record becomes a PasswordEntry or a row error:
 * parseEventDate reports bad date cells by throwing std::invalid_argument, which parse records
 * against the row, while a CsvImportException stops the whole parse.
 */
#include "core/importer/csv_memo_importer.h"

#include "core/importer/cp949.h"
#include "core/importer/csv_import_exception.h"
#include "core/importer/csv_record_reader.h"
#include "core/storage/regular_file.h"
#include "core/storage/run_in_background.h"
#include "data/models/json_fields.h"

#include <QStringDecoder>

#include <stdexcept>

namespace quorin {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF", 3);

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // Keeps an initial U+FEFF in the text: the caller drops one itself.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // Stateless makes a character cut off at the end count as an error too, so hasError covers all
    // of the input.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

CsvImportException tooLarge()
{
    return CsvImportException(CsvImportException::Reason::tooLarge, {.limit = CsvMemoImporter::maxFileBytes});
}

/// The 1-based line of the first byte where bytes stop being well-formed UTF-8.
qint64 lineOfFirstBadUtf8(QByteArrayView bytes)
{
    qsizetype good = 0;
    // Decoding ever longer prefixes would be quadratic: halve the bad range instead.
    qsizetype bad = bytes.size();
    // Invariant: the first good bytes decode cleanly and the first bad bytes do not; when the two
    // differ by one, the first bad byte is at index good.
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        // Not stateless: a prefix cut inside a character keeps the cut part pending, not wrong.
        QStringDecoder decoder(QStringConverter::Utf8);
        (void)decoder.decode(bytes.first(middle));
        if (decoder.hasError())
            bad = middle;
        else
            good = middle;
    }
    return bytes.first(good).count('\n') + 1;
}

QString quoted(const QString& cell)
{
    return u'"' + cell + u'"';
}

// parse catches std::invalid_argument and stores its message as the row's error.
[[noreturn]] void fail(const QString& message)
{
    throw std::invalid_argument(message.toStdString());
}

struct KindWord
{
    EventKind kind;
    bool repeatYearly;
};

std::optional<KindWord> kindOf(const QString& word)
{
    // An empty kind cell means an anniversary; the caller passes the word lower-cased.
    if (word.isEmpty() || word == u"anniversary" || word == u"기념일" || word == u"반복")
        return KindWord{EventKind::anniversary, false};
    if (word == u"birthday" || word == u"생일")
        return KindWord{EventKind::birthday, false};
    if (word == u"expiry" || word == u"만료" || word == u"만기")
        return KindWord{EventKind::expiry, false};
    if (word == u"repeat-expiry" || word == u"반복만료" || word == u"반복만기")
        return KindWord{EventKind::expiry, true};
    return std::nullopt;
}

std::optional<CalendarType> calendarOf(const QString& word)
{
    if (word.isEmpty() || word == u"solar" || word == u"양력")
        return CalendarType::solar;
    if (word == u"lunar" || word == u"음력")
        return CalendarType::lunar;
    return std::nullopt;
}

bool isBlank(const QStringList& cells)
{
    for (const QString& cell : cells) {
        if (!cell.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString cellAt(const QStringList& cells, qsizetype index)
{
    // A short record reads its missing cells as empty.
    return index < cells.size() ? cells[index] : QString();
}

bool isHeader(const QStringList& cells)
{
    const QString first = cellAt(cells, 0).trimmed();
    return first == u"제목" || first.toLower() == u"title";
}

} // namespace

QString CsvMemoImporter::decodeText(const QByteArray& bytes)
{
    QString text;
    // With a byte-order mark, the rest must be valid UTF-8 or the file is refused with the bad
    // line; without one, invalid UTF-8 falls back to code page 949, which never fails.
    if (bytes.startsWith(utf8Bom)) {
        std::optional<QString> decoded = strictUtf8(QByteArrayView(bytes).sliced(utf8Bom.size()));
        if (!decoded)
            throw CsvImportException(CsvImportException::Reason::badUtf8,
                                     {.line = lineOfFirstBadUtf8(QByteArrayView(bytes).sliced(utf8Bom.size()))});
        text = std::move(*decoded);
    } else if (std::optional<QString> decoded = strictUtf8(bytes)) {
        text = std::move(*decoded);
    } else {
        text = Cp949::decode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CRLF is replaced first, so "\r\n" becomes one line feed and not two; lone carriage returns
    // follow, since CsvRecordReader only knows line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

std::optional<EventDate> CsvMemoImporter::parseEventDate(QString date, QString year, QString kind,
                                                         QString calendar)
{
    date = date.trimmed();
    year = year.trimmed();
    kind = kind.trimmed();
    calendar = calendar.trimmed();
    if (date.isEmpty())
        return std::nullopt;

    const QStringList parts = date.split(u'/');
    // Exactly one slash is allowed: "3/15" passes, while "2024/3/15" and "315" do not.
    if (parts.size() != 2)
        fail(QStringLiteral("날짜 형식 오류 (MM/DD): ") + quoted(date));
    bool monthOk = false;
    bool dayOk = false;
    const int month = parts[0].trimmed().toInt(&monthOk);
    const int day = parts[1].trimmed().toInt(&dayOk);
    // The day is checked only against 31, so "2/31" passes here.
    if (!monthOk || !dayOk || month < 1 || month > 12 || day < 1 || day > 31)
        fail(QStringLiteral("날짜 값 오류 (MM/DD): ") + quoted(date));

    std::optional<int> eventYear;
    if (!year.isEmpty()) {
        bool yearOk = false;
        const int value = year.toInt(&yearOk);
        // Four characters exactly: "24" fails and "0024" passes.
        if (year.size() != 4 || !yearOk)
            fail(QStringLiteral("연도 형식 오류 (4자리): ") + quoted(year));
        eventYear = value;
    }

    const std::optional<KindWord> kindWord = kindOf(kind.toLower());
    if (!kindWord)
        fail(QStringLiteral("종류 값 오류 (birthday/anniversary/expiry/repeat-expiry): ") + quoted(kind));
    std::optional<CalendarType> calendarType = calendarOf(calendar.toLower());
    if (!calendarType)
        fail(QStringLiteral("양력/음력 값 오류 (solar/lunar): ") + quoted(calendar));
    // A one-time due date falls on a fixed solar day whatever the calendar cell said, so a day
    // that no lunar month has does not make it fail.
    if (kindWord->kind == EventKind::expiry && !kindWord->repeatYearly)
        calendarType = CalendarType::solar;
    // A one-time expiry was made solar above, so "1/31" with "lunar" passes for it but fails for a
    // lunar birthday.
    if (*calendarType == CalendarType::lunar && day > 30)
        fail(QStringLiteral("음력 날짜 오류 (1~30일): ") + quoted(date));

    return EventDate(month, day, eventYear,
                     {.kind = kindWord->kind, .calendar = *calendarType, .repeatYearly = kindWord->repeatYearly});
}

ImportReport CsvMemoImporter::parse(const QByteArray& bytes)
{
    // Checked here too, since parse may be given bytes that did not come through readFile.
    if (bytes.size() > maxFileBytes)
        throw tooLarge();
    const QString text = decodeText(bytes);

    ImportReport report;
    CsvRecordReader reader(text);
    QStringList cells;
    while (reader.next(cells)) {
        // The record number counts blank and header records, so the error names the record in the
        // file; a quoted cell over several lines makes it differ from the line number.
        const int row = static_cast<int>(reader.recordNumber());
        // A header is recognised only in the first record; a "Title" row later on is imported as
        // data.
        if (row == 1 && isHeader(cells))
            continue;
        if (isBlank(cells))
            continue;
        const QString title = cellAt(cells, 0).trimmed();
        if (title.isEmpty()) {
            report.errors.append({row, QStringLiteral("제목이 비어 있습니다 / title empty")});
            continue;
        }
        const QString content = cellAt(cells, 1).trimmed();
        if (content.isEmpty()) {
            report.errors.append({row, QStringLiteral("내용이 비어 있습니다 / content empty")});
            continue;
        }
        std::optional<EventDate> eventDate;
        try {
            eventDate = parseEventDate(cellAt(cells, 3), cellAt(cells, 4), cellAt(cells, 5), cellAt(cells, 6));
        } catch (const std::invalid_argument& failure) {
            report.errors.append({row, QString::fromStdString(failure.what())});
            continue;
        }
        const QString passwordCell = cellAt(cells, 2);
        // A password of only whitespace counts as none; any other is kept untrimmed.
        const QString password = passwordCell.trimmed().isEmpty() ? QString() : passwordCell;
        report.entries.append(PasswordEntry(title, content, password, {.eventDate = eventDate}));
    }
    return report;
}

QCoro::Task<ImportReport> CsvMemoImporter::parseInBackground(QByteArray bytes)
{
    // The bytes are moved into the work so that the worker owns them while the coroutine waits.
    auto work = [bytes = std::move(bytes)] { return parse(bytes); };
    co_return co_await runInBackground(std::move(work));
}

QCoro::Task<QByteArray> CsvMemoImporter::readFile(QString path)
{
    auto work = [path = std::move(path)] {
        RegularFile file = RegularFile::open(path, RegularFile::Links::follow);
        if (file.size() > maxFileBytes)
            throw tooLarge();
        // One byte over the limit tells a file that grew after the size check.
        QByteArray bytes = file.readAtMost(maxFileBytes + 1);
        if (bytes.size() > maxFileBytes)
            throw tooLarge();
        return bytes;
    };
    co_return co_await runInBackground(std::move(work));
}

} // namespace quorin
