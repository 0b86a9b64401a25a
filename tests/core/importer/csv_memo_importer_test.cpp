/*
 * Tests the memo CSV import from end to end. It covers the CP949 decoder on its own, how
 * decodeText handles byte order marks, line ends and the encoding fallback, how parse turns
 * records into entries and per-row errors, and the limits that refuse a whole file with a reason,
 * line and limit. As the case tables show, a record has up to seven cells: title, content,
 * password, MM/DD date, four-digit year, kind and calendar. errorOf and onlyDate wrap parse, so
 * each record in a table is checked against exactly one error or one date. The last test runs
 * readFile and parseInBackground through test::await, because both hand back tasks rather than
 * results.
 */
#include "core/importer/cp949.h"
#include "core/importer/csv_import_exception.h"
#include "core/importer/csv_memo_importer.h"
#include "core/importer/sample_csv.h"
#include "data/models/json_fields.h"

#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorin;

namespace {

// Builds from a NUL-terminated literal, so text passed here cannot carry a zero byte. Literals
// whose exact length matters are built with an explicit size instead.
QByteArray utf8(const char* text)
{
    return QByteArray(text);
}

// The path joins the build's test data directory and its csv subfolder. A failed open is only
// recorded, with the file name, and the test carries on.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(QUORIN_TEST_DATA_DIR "/csv/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

/// The error of a one-record file (a header first so the record is row 2).
QString errorOf(const char* record)
{
    // The header row puts the record on row 2, because parse numbers rows from 1 and skips a
    // header only in the first row. The record must then give exactly one error and no entry.
    const ImportReport report = CsvMemoImporter::parse(utf8("title,content\n") + record + '\n');
    EXPECT_TRUE(report.entries.isEmpty()) << record;
    EXPECT_EQ(report.errors.size(), 1) << record;
    // Guards the index below. With no error the helper returns an empty string, so the case's
    // comparison fails with a message instead of reading past the end.
    if (report.errors.isEmpty())
        return {};
    EXPECT_EQ(report.errors[0].row, 2) << record;
    return report.errors[0].message;
}

// No header is added here. The records start with "t", which is not a header word, so the one
// record is read as data.
EventDate onlyDate(const char* record)
{
    const ImportReport report = CsvMemoImporter::parse(QByteArray(record));
    EXPECT_TRUE(report.errors.isEmpty()) << record << " " << report.errors.value(0).message.toStdString();
    EXPECT_EQ(report.entries.size(), 1) << record;
    // value with a default entry, and value_or with a fallback date, stop a missing entry or date
    // from being read out of range. The expectations above already report that case.
    EXPECT_TRUE(report.entries.value(0, PasswordEntry({}, {}, {})).eventDate) << record;
    return report.entries.value(0, PasswordEntry({}, {}, {})).eventDate.value_or(EventDate(1, 1));
}

} // namespace

TEST(Cp949, DecodesHangulAndFollowsTheByteRules)
{
    EXPECT_EQ(Cp949::decode(QByteArray("\xB0\xA1", 2)), QStringLiteral("가"));
    EXPECT_EQ(Cp949::decode(QByteArray("\xC8\xFE", 2)), QStringLiteral("힝"));
    // Unified Hangul Code's extension rows (lead 0x81, trail 0x41) and plain ASCII between.
    EXPECT_EQ(Cp949::decode(QByteArray("a\x81\x41z", 4)), QStringLiteral("a갂z"));

    const QString fffd(QChar::ReplacementCharacter);
    struct Case
    {
        QByteArray bytes;
        QString text;
    };
    // Each case gives one replacement character for every byte that starts no mapped pair, and
    // decoding goes on from the next byte. So a bad byte never swallows a good pair after it, as
    // the stray 0x80 before a valid pair shows. Empty input gives an empty string.
    const Case cases[] = {
        {QByteArray("\x80", 1), fffd},
        {QByteArray("\xFF", 1), fffd},
        {QByteArray("\xB0", 1), fffd},                     // a lead byte as the last byte
        {QByteArray("\xB0\x30", 2), fffd + u'0'},          // no trail byte: the next byte is read afresh
        {QByteArray("\xC9\x41", 2), fffd + u'A'},          // a pair without a mapping
        {QByteArray("\xA2\xE8\x41", 3), fffd + fffd + u'A'},  // A2 E8 and E8 41 have no mapping
        {QByteArray("\x80\xB0\xA1", 3), fffd + QStringLiteral("가")},
        {QByteArray(), QString()},
    };
    // The input is printed in hex on failure, since raw bytes would not show readably.
    for (const Case& c : cases)
        EXPECT_EQ(Cp949::decode(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(CsvMemoImporter, DecodesByteOrderMarksLineEndsAndFallsBackToCp949)
{
    // The literal is split after the mark because "a" is a hex digit and would otherwise become
    // part of the \xBF escape. CR LF and a lone CR each come out as one line feed.
    EXPECT_EQ(CsvMemoImporter::decodeText(utf8("\xEF\xBB\xBF" "a\r\nb\rc\n")), QStringLiteral("a\nb\nc\n"));
    // A second mark after the first is dropped too; only one.
    EXPECT_EQ(CsvMemoImporter::decodeText(utf8("\xEF\xBB\xBF\xEF\xBB\xBFx")), QStringLiteral("x"));
    // A single mark followed by text is the plain case: only the mark goes.
    EXPECT_EQ(CsvMemoImporter::decodeText(utf8("\xEF\xBB\xBFx")), QStringLiteral("x"));
    // Without a mark, bytes that are not valid UTF-8 are read as CP949.
    EXPECT_EQ(CsvMemoImporter::decodeText(QByteArray("\xB0\xA1,\xC8\xFE", 5)), QStringLiteral("가,힝"));
    // Behind a mark the text must be UTF-8, so the same CP949 bytes are refused here instead of
    // being read as CP949.
    EXPECT_THROW((void)CsvMemoImporter::decodeText(QByteArray("\xEF\xBB\xBF\xB0\xA1", 5)), FormatException);
    // parse lets the decoding error through. The size 8 counts the three mark bytes, the four
    // bytes of "a,b\n" and the final 0xFF.
    EXPECT_THROW((void)CsvMemoImporter::parse(QByteArray("\xEF\xBB\xBF" "a,b\n\xFF", 8)), FormatException);
    // Empty input neither throws nor gives entries.
    EXPECT_TRUE(CsvMemoImporter::parse(QByteArray()).entries.isEmpty());
}

TEST(CsvMemoImporter, TheSampleImportsOneLunarBirthday)
{
    const QByteArray sample = SampleCsv::bytes();
    // Checking the sample's first and last bytes makes sure it goes through the mark path and ends
    // with a line feed after the calendar cell.
    EXPECT_TRUE(sample.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(sample.endsWith("lunar\n"));
    const ImportReport report = CsvMemoImporter::parse(sample);
    ASSERT_EQ(report.entries.size(), 1);
    EXPECT_TRUE(report.errors.isEmpty());
    const PasswordEntry& entry = report.entries[0];
    EXPECT_EQ(entry.title, QStringLiteral("title"));
    EXPECT_EQ(entry.note, QStringLiteral("contents"));
    EXPECT_EQ(entry.password, QStringLiteral("kd5831"));
    // The one record has a password, a year, a kind and a calendar, so all seven cells are read.
    EXPECT_EQ(entry.eventDate, EventDate(7, 17, 2002, {.kind = EventKind::birthday, .calendar = CalendarType::lunar}));
}

TEST(CsvMemoImporter, TheHeaderIsSkippedOnlyInTheFirstRow)
{
    // The first cell of the first row matches the header word without regard to case. "TiTLE" is
    // skipped, while "Title" in row 2 becomes an entry.
    const ImportReport report = CsvMemoImporter::parse(utf8("TiTLE,x\nTitle,body\n"));
    ASSERT_EQ(report.entries.size(), 1);
    EXPECT_EQ(report.entries[0].title, QStringLiteral("Title"));
    // The header word in Korean script is matched after trimming, but only as a whole cell: with a
    // digit added it is a title.
    EXPECT_EQ(CsvMemoImporter::parse(utf8(" 제목 ,x\n")).entries.size(), 0);
    EXPECT_EQ(CsvMemoImporter::parse(utf8("제목1,x\n")).entries.size(), 1);
}

// Cells after the date are optional. Numbers and keywords may be padded with spaces and match
// without regard to case. A solar date with no year passes with day 30 in February, so only the
// month and day ranges are checked.
TEST(CsvMemoImporter, EventDateCases)
{
    struct Case
    {
        const char* record;
        EventDate date;
    };
    // The first record's kind word sets expiry and yearly repetition together, and as a yearly
    // date it keeps the lunar calendar. The Korean and English kind and calendar words below give
    // the values shown, and a year is kept only where its cell is filled.
    const Case cases[] = {
        {"t,c,,12/30,,반복만료,음력",
         EventDate(12, 30, std::nullopt, {.kind = EventKind::expiry, .calendar = CalendarType::lunar, .repeatYearly = true})},
        // A one-time due date is solar whatever the calendar cell says, so day 31 is fine.
        {"t,c,,12/31,,만료,음력", EventDate(12, 31, std::nullopt, {.kind = EventKind::expiry})},
        {"t,c,,2/30,,,solar", EventDate(2, 30)},
        {"t,c,, 3 / 4 ,1999,BIRTHDAY,LUNAR",
         EventDate(3, 4, 1999, {.kind = EventKind::birthday, .calendar = CalendarType::lunar})},
        {"t,c,,1/2,,반복,양력", EventDate(1, 2)},
        {"t,c,,1/2,,만기", EventDate(1, 2, std::nullopt, {.kind = EventKind::expiry})},
        {"t,c,,1/2,,repeat-expiry", EventDate(1, 2, std::nullopt, {.kind = EventKind::expiry, .repeatYearly = true})},
        {"t,c,,1/2,,생일,음력", EventDate(1, 2, std::nullopt, {.kind = EventKind::birthday, .calendar = CalendarType::lunar})},
    };
    // Each record is parsed alone through onlyDate, so a failing case names its own record.
    for (const Case& c : cases)
        EXPECT_EQ(onlyDate(c.record), c.date) << c.record;
}

// The checks run in this order: title, content, date, year, kind, calendar. The first failure ends
// them, so ",,pw,13/1" also has a bad date but reports only the empty title.
TEST(CsvMemoImporter, EachRejectedRecordGivesItsFirstError)
{
    struct Case
    {
        const char* record;
        QString message;
    };
    // A title of only spaces counts as empty. A date cell without exactly one slash is a format
    // error. With one slash, a part that is out of range or not a number, as in "a/1", is a value
    // error. A year must be exactly four digits.
    const Case cases[] = {
        {" ,content", QStringLiteral("제목이 비어 있습니다 / title empty")},
        {",,pw,13/1", QStringLiteral("제목이 비어 있습니다 / title empty")},
        {"title, ", QStringLiteral("내용이 비어 있습니다 / content empty")},
        {"t,c,,7-17", QStringLiteral("날짜 형식 오류 (MM/DD): \"7-17\"")},
        {"t,c,,1/2/3", QStringLiteral("날짜 형식 오류 (MM/DD): \"1/2/3\"")},
        {"t,c,,13/1", QStringLiteral("날짜 값 오류 (MM/DD): \"13/1\"")},
        {"t,c,,0/1", QStringLiteral("날짜 값 오류 (MM/DD): \"0/1\"")},
        {"t,c,,1/32", QStringLiteral("날짜 값 오류 (MM/DD): \"1/32\"")},
        {"t,c,,a/1", QStringLiteral("날짜 값 오류 (MM/DD): \"a/1\"")},
        {"t,c,,1/2,02", QStringLiteral("연도 형식 오류 (4자리): \"02\"")},
        {"t,c,,1/2,20x2", QStringLiteral("연도 형식 오류 (4자리): \"20x2\"")},
        {"t,c,,1/2,2002,Holiday", QStringLiteral("종류 값 오류 (birthday/anniversary/expiry/repeat-expiry): \"Holiday\"")},
        {"t,c,,1/2,2002,,Moon", QStringLiteral("양력/음력 값 오류 (solar/lunar): \"Moon\"")},
        {"t,c,,6/31,,,음력", QStringLiteral("음력 날짜 오류 (1~30일): \"6/31\"")},
        // A lunar day 31 never comes round, so a yearly lunar due date on it is refused too.
        {"t,c,,12/31,,반복만료,음력", QStringLiteral("음력 날짜 오류 (1~30일): \"12/31\"")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.record), c.message) << c.record;
}

TEST(CsvMemoImporter, CellsPasswordsQuotesAndRowNumbers)
{
    // Quoted title and content lose their outer spaces, while the quoted password keeps its
    // padding. Cells after the seventh, like "ignored,cells", are dropped.
    const ImportReport report = CsvMemoImporter::parse(utf8(
        "a,\" line one\nline two \",\"  p w  \"\n"     // row 1: quoted line feeds stay one record
        "\n"                                           // row 2: blank, skipped without error
        " , ,  ,,,,\n"                                 // row 3: only blanks
        "b,\"say \"\"hi\"\", ok\",   ,,,,,ignored,cells\n" // row 4
        "c\n"                                          // row 5: content missing
        "d,e"));                                       // row 6: no final line feed
    // Only three of the six rows become entries. The blank row and the row of blank cells are
    // skipped with no error, while the row holding only a title reports the missing content.
    ASSERT_EQ(report.entries.size(), 3);
    EXPECT_EQ(report.entries[0].note, QStringLiteral("line one\nline two"));
    EXPECT_EQ(report.entries[0].password, QStringLiteral("  p w  "));
    EXPECT_FALSE(report.entries[0].eventDate);
    EXPECT_EQ(report.entries[1].note, QStringLiteral("say \"hi\", ok"));
    // A password cell of only spaces gives an empty password.
    EXPECT_EQ(report.entries[1].password, QString());
    EXPECT_EQ(report.entries[2].title, QStringLiteral("d"));
    ASSERT_EQ(report.errors.size(), 1);
    // Rows in errors count records, not file lines. The quoted line feed in the first record puts
    // "c" on row 5, though it sits on the sixth line.
    EXPECT_EQ(report.errors[0], (RowError{5, QStringLiteral("내용이 비어 있습니다 / content empty")}));
    // Each entry gets its own id.
    EXPECT_NE(report.entries[0].id, report.entries[1].id);
}

TEST(CsvMemoImporter, ACp949FileGivesTheMemosOfItsUtf8Form)
{
    const QByteArray cp949 = fixture("memos_cp949.csv");
    const QByteArray utf8File = fixture("memos_utf8.csv");
    // The two fixtures must differ in bytes, or the comparison below would prove nothing about
    // decoding.
    ASSERT_NE(cp949, utf8File);
    const ImportReport fromCp949 = CsvMemoImporter::parse(cp949);
    const ImportReport fromUtf8 = CsvMemoImporter::parse(utf8File);
    ASSERT_EQ(fromUtf8.entries.size(), 3);
    ASSERT_EQ(fromCp949.entries.size(), fromUtf8.entries.size());
    // Ids are left out; the fields read from the file are compared one by one.
    for (qsizetype i = 0; i < fromUtf8.entries.size(); ++i) {
        EXPECT_EQ(fromCp949.entries[i].title, fromUtf8.entries[i].title);
        EXPECT_EQ(fromCp949.entries[i].note, fromUtf8.entries[i].note);
        EXPECT_EQ(fromCp949.entries[i].password, fromUtf8.entries[i].password);
        EXPECT_EQ(fromCp949.entries[i].eventDate, fromUtf8.entries[i].eventDate);
    }
    // Rejected rows must get the same row numbers and messages from either encoding.
    EXPECT_EQ(fromCp949.errors, fromUtf8.errors);
    EXPECT_EQ(fromUtf8.entries[2].note, QStringLiteral("힝 가나다라 똠방각하"));
    // Two of the fixture's rows are rejected, so errors are part of what must match.
    EXPECT_EQ(fromUtf8.errors.size(), 2);
}

TEST(CsvMemoImporter, RefusesFilesAndCellsBeyondItsLimits)
{
    // One byte over maxFileBytes is enough to refuse the file.
    EXPECT_THROW((void)CsvMemoImporter::parse(QByteArray(CsvMemoImporter::maxFileBytes + 1, 'a')),
                 CsvImportException);
    // A cell of over a million characters, and more records than an import holds.
    EXPECT_THROW((void)CsvMemoImporter::parse("t,\"" + QByteArray(1024 * 1024 + 1, 'x') + "\"\n"),
                 CsvImportException);
    // Blank lines count toward the record limit, though they give no entry or error. 100'000 line
    // feeds pass; one more is refused.
    EXPECT_THROW((void)CsvMemoImporter::parse(QByteArray(100'001, '\n')), CsvImportException);
    EXPECT_EQ(CsvMemoImporter::parse(QByteArray(100'000, '\n')).errors.size(), 0);
    // Cells past the seventh are dropped unread, however long.
    const ImportReport wide = CsvMemoImporter::parse("t,c,,,,,," + QByteArray(2 * 1024 * 1024, 'x'));
    EXPECT_EQ(wide.entries.size(), 1);
}

TEST(CsvMemoImporter, AFileRefusedAsAWholeNamesItsReasonAndWhere)
{
    using Reason = CsvImportException::Reason;
    const struct
    {
        const char* name;
        QByteArray csv;
        Reason reason;
        qint64 line;
        qint64 limit;
    } cases[] = {
        {"too large", QByteArray(CsvMemoImporter::maxFileBytes + 1, 'a'), Reason::tooLarge, 0, CsvMemoImporter::maxFileBytes},
        {"too many records", QByteArray(100'001, '\n'), Reason::tooManyRecords, 0, 100'000},
        {"long cell in record 2", "a,b\nt,\"" + QByteArray(1024 * 1024 + 1, 'x') + "\"\n", Reason::cellTooLong, 2,
         1024 * 1024},
        // Counted in lines of the file: a closed quoted cell before it spans two.
        {"quote never closed", "a,\"one\ntwo\"\nb,c\nd,\"open\nrest\n", Reason::unterminatedQuote, 4, 0},
        {"quote as the last character", "a,b\n\"", Reason::unterminatedQuote, 2, 0},
        {"bad UTF-8 after the mark", "\xEF\xBB\xBF" "a,b\nc,d\n\xC3\x28\n", Reason::badUtf8, 3, 0},
        {"a cut character at the end", "\xEF\xBB\xBF" "a,b\n\xE2\x82", Reason::badUtf8, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // try and catch are used instead of EXPECT_THROW so the exception's reason, line and limit
        // can be read. ADD_FAILURE marks a parse that returned normally.
        try {
            (void)CsvMemoImporter::parse(c.csv);
            ADD_FAILURE() << "read";
        } catch (const CsvImportException& refused) {
            EXPECT_EQ(refused.reason(), c.reason);
            EXPECT_EQ(refused.line(), c.line);
            EXPECT_EQ(refused.limit(), c.limit);
        }
    }
    // A quoted cell closed at the very end of the text is no fault.
    EXPECT_EQ(CsvMemoImporter::parse("a,\"b\"").entries.size(), 1);
}

TEST(CsvMemoImporter, ReadsFilesUpToTheLimitOnAWorker)
{
    // The temporary folder and its two files are removed when it goes out of scope.
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("small.csv"));
    const QString large = folder.filePath(QStringLiteral("large.csv"));
    {
        QFile file(small);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SampleCsv::bytes());
        QFile big(large);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(CsvMemoImporter::maxFileBytes + 1));
    }
    const QByteArray bytes = test::await(CsvMemoImporter::readFile(small));
    EXPECT_EQ(bytes, SampleCsv::bytes());
    EXPECT_EQ(test::await(CsvMemoImporter::parseInBackground(bytes)).entries.size(), 1);
    // readFile itself refuses the oversized file, so the limit holds before any parsing.
    EXPECT_THROW((void)test::await(CsvMemoImporter::readFile(large)), CsvImportException);
    // A failure inside the background parse reaches the caller through await as the same exception
    // type.
    EXPECT_THROW((void)test::await(CsvMemoImporter::parseInBackground(QByteArray("\xEF\xBB\xBF\xFF"))),
                 FormatException);
}
