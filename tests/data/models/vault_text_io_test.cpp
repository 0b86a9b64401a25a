// The direct text reader and writer against the tree path (toJson().dump() and the streaming
// reader over the records' own fromJson), which stay as the reference: same bytes, same records,
// same failure messages.

#include "data/models/vault.h"
#include "data/models/vault_sax_reader.h"
#include "data/models/vault_text_reader.h"
#include "data/models/time_text.h"
#include "data/models/vault_text_writer.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace quorin;

namespace {

// Local noon on the given day; msec varies the written fraction.
QDateTime ioTime(int day, int msec = 0)
{
    return QDateTime(QDate(2026, 1, day), QTime(12, 0, 0, msec), Qt::LocalTime);
}

// Texts that need escaping or care: quotes, backslashes, every control character, NUL, DEL,
// non-BMP characters and a lone surrogate (which QString can hold and UTF-8 cannot).
QString awkwardText(int i)
{
    QString text = QStringLiteral("q\"b\\s/ 한글 ☃ ");
    // i % 32 picks the control character, so i = 31 gives 0x1F and any multiple of 32 gives NUL.
    text += QChar(char16_t(i % 32));
    text += QChar(char16_t(0x7f));
    text += QString::fromUcs4(U"\U0001F600");
    // A lone high surrogate comes for every seventh i and a lone low one for every eleventh, so
    // both writers must produce the same bytes for text that has no UTF-8 form.
    if (i % 7 == 0)
        text += QChar(char16_t(0xD800 + i % 0x400));
    if (i % 11 == 0)
        text += QChar(char16_t(0xDC00));
    // Building a QString from the QChar appends one NUL character, which the writers must keep
    // rather than end the string there.
    text += QString(QChar(u'\0'));
    return text;
}

// Fills the record fields with awkward values and extremes: a size of 2^53 + 1, which a double
// cannot hold exactly, the lowest and highest 32-bit ints for ruleYear and ruleMonth, repeated
// pre-alarms, a lunar birthday without a year, history with and without an old password, times
// both local and UTC, and an update time in year 1, which must be padded to 0001.
Vault everyField()
{
    Vault vault;
    vault.passwords = {
        PasswordEntry("memo", "#a", "", {.id = "p1", .createdAt = ioTime(1), .updatedAt = ioTime(2, 5)}),
        PasswordEntry("event", "", "", {.id = "p2", .eventDate = EventDate(2, 29, 2024, {.kind = EventKind::expiry, .repeatYearly = true}),
                                        .categoryId = "c1", .createdAt = ioTime(3), .updatedAt = ioTime(4)}),
        PasswordEntry(awkwardText(1), awkwardText(2), awkwardText(3),
                      {.id = "p3", .userId = awkwardText(14), .url = awkwardText(22),
                       .attachments = {Attachment{.id = "a1", .fileName = awkwardText(5), .mime = "image/png", .ext = "png",
                                                  .sizeBytes = 9'007'199'254'740'993, .kind = AttachmentKind::image},
                                       Attachment::legacyImage("b2")},
                       .eventDate = EventDate(12, 31, std::nullopt, {.kind = EventKind::birthday, .calendar = CalendarType::lunar,
                                                                     .preAlarms = {PreAlarm::oneMonth, PreAlarm::oneDay, PreAlarm::oneDay}}),
                       .ruleYear = -2147483647 - 1, .ruleMonth = 2147483647, .categoryId = awkwardText(8),
                       .history = {EditRecord{.at = ioTime(5, 999), .fields = {"title", "images", awkwardText(9)}},
                                   EditRecord{.at = ioTime(6).toUTC(), .fields = {}, .oldPassword = awkwardText(10)}},
                       .createdAt = ioTime(7).toUTC(), .updatedAt = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)}),
    };
    vault.archives = {ArchiveEntry("doc", "", "c1", {Attachment{.id = "x", .fileName = "x.zip"}},
                                   {.id = "a1", .createdAt = ioTime(5), .updatedAt = ioTime(6)}),
                      ArchiveEntry(awkwardText(4), awkwardText(6), std::nullopt, {},
                                   {.id = "a2", .history = {EditRecord{.at = ioTime(8), .fields = {"note"}}},
                                    .createdAt = ioTime(9), .updatedAt = ioTime(10)})};
    vault.categories = {MemoCategory("c1", QStringLiteral("조렐")), MemoCategory("c2", awkwardText(12))};
    vault.passwordRule = PasswordRule{.segments = {RuleSegment{SegmentType::site, 3, true},
                                                   RuleSegment{.type = SegmentType::digits, .digitMode = DigitMode::fixed,
                                                               .fixedDigits = "0042", .symbol = awkwardText(13)}},
                                      .base = awkwardText(15), .upperPos = CasePos::middle, .minLength = 0, .enforceMix = false};
    return vault;
}

// The base word must be blanked on writing, so the direct writer has to blank it just as toJson
// does.
Vault withUnstoredBase()
{
    Vault vault;
    vault.passwordRule = PasswordRule{.base = "secret", .storeBase = false};
    return vault;
}

/// Many entries of every shape, with texts drawn from a seeded generator.
Vault generated(int entries)
{
    // A fixed seed makes the generated vault the same on every run, so a failure can be
    // reproduced.
    QRandomGenerator random(20260301);
    const auto text = [&random](int length) {
        static const char16_t pool[] = u"abcXYZ019 #@/\\\"\n\t\u0001\u001f\u007f가나다ßé☃";
        QString out;
        // std::size counts the terminator of the u"" literal, so bounding by size - 1 keeps that
        // zero out of the draws; the pool itself supplies quotes, backslashes, newline, tab and
        // control characters.
        for (int i = 0; i < length; ++i)
            out += QChar(pool[random.bounded(int(std::size(pool)) - 1)]);
        // About one text in fifty gets a character outside the BMP.
        if (random.bounded(50) == 0)
            out += QString::fromUcs4(U"\U0001F512");
        return out;
    };
    Vault vault;
    // Entries refer back to these by index i % 12.
    for (int c = 0; c < 12; ++c)
        vault.categories.append(MemoCategory(text(8)));
    const QDateTime base(QDate(2019, 1, 1), QTime(8, 0), Qt::LocalTime);
    for (int i = 0; i < entries; ++i) {
        PasswordEntryOptions options;
        options.userId = text(random.bounded(20));
        options.url = text(random.bounded(40));
        // Zero to two attachments per entry, with sizes below 2^30 and the kind chosen by a coin
        // toss.
        for (int a = random.bounded(3); a > 0; --a)
            options.attachments.append(Attachment{.id = text(36), .fileName = text(12), .mime = text(10), .ext = text(3),
                                                  .sizeBytes = random.bounded(1 << 30),
                                                  .kind = random.bounded(2) ? AttachmentKind::image : AttachmentKind::file});
        // Every tenth entry gets an event date; i % 3 picks both the kind and whether a year is
        // set, so entries 0, 30, 60 and so on have none.
        if (i % 10 == 0)
            options.eventDate = EventDate(i % 12 + 1, i % 31 + 1, i % 3 ? std::optional<int>(1990 + i % 30) : std::nullopt,
                                          {.kind = EventKind(i % 3), .calendar = CalendarType(i % 2), .repeatYearly = i % 4 == 0,
                                           .preAlarms = {PreAlarm(i % 3)}});
        if (i % 4 == 0) {
            options.ruleYear = 2025;
            options.ruleMonth = i % 12 + 1;
        }
        // Entries whose index is a multiple of five have no category.
        if (i % 5)
            options.categoryId = vault.categories[i % 12].id;
        // Spread over six years, across the changes of the clocks.
        const QDateTime when = base.addSecs(qint64(i) * 18'917).addMSecs(random.bounded(1000));
        // History stamps fall h seconds after the entry's time, and odd h carry an old password.
        for (int h = random.bounded(4); h > 0; --h)
            options.history.append(EditRecord{.at = when.addSecs(h), .fields = {text(5)},
                                              .oldPassword = h % 2 ? std::optional<QString>(text(12)) : std::nullopt});
        options.createdAt = when;
        // Every ninth entry keeps its update time in UTC and the rest a local time one hour after
        // creation, so both forms are written.
        options.updatedAt = i % 9 == 0 ? when.toUTC() : when.addSecs(3600);
        vault.passwords.append(PasswordEntry(text(random.bounded(30)), text(random.bounded(200)), text(16), std::move(options)));
    }
    // One archive per fifty entries, the odd-numbered ones with a category.
    for (int i = 0; i < entries / 50; ++i)
        vault.archives.append(ArchiveEntry(text(10), text(30), i % 2 ? std::optional<QString>(text(5)) : std::nullopt,
                                           {Attachment{.id = text(36), .fileName = text(8)}},
                                           {.createdAt = base.addDays(i), .updatedAt = base.addDays(i + 1)}));
    // Only the base is set, so the rule keeps the default segments.
    vault.passwordRule = PasswordRule{.base = text(6)};
    return vault;
}

/// The reference reader's outcome: the vault, or the failure message.
struct Outcome
{
    // A read that returns fills vault and leaves failure empty; a FormatException leaves vault
    // empty and keeps its message.
    std::optional<Vault> vault;
    std::string failure;
};

template <typename Read>
Outcome outcomeOf(Read read, std::string_view text)
{
    // Only FormatException is caught; any other exception escapes and fails the test.
    try {
        return {read(text), {}};
    } catch (const FormatException& failure) {
        return {std::nullopt, failure.what()};
    }
}

// Compares readVaultText with the SAX reference on one text. When decidedDirectly is set,
// readVaultTextDirect must also settle the text itself, with a vault or a FormatException, rather
// than returning nullopt to hand it on.
void expectSameReading(std::string_view text, bool decidedDirectly)
{
    if (decidedDirectly) {
        // A throw counts as settling the text; only a nullopt result fails here.
        try {
            EXPECT_TRUE(readVaultTextDirect(text)) << "left to the reference reader: " << text.substr(0, 300);
        } catch (const FormatException&) {
        }
    }
    const Outcome reference = outcomeOf(&readVaultTextSax, text);
    const Outcome direct = outcomeOf(&readVaultText, text);
    // The failure messages must match exactly, not just the fact that both reads failed.
    EXPECT_EQ(direct.failure, reference.failure) << text.substr(0, 300);
    EXPECT_EQ(direct.vault.has_value(), reference.vault.has_value()) << text.substr(0, 300);
    if (direct.vault && reference.vault) {
        EXPECT_TRUE(*direct.vault == *reference.vault) << text.substr(0, 300);
    }
}

} // namespace

// Both the standalone writer and Vault::toJsonText must give exactly the tree dump's bytes, for an
// empty vault, the awkward vault, an unstored base and 300 generated entries.
TEST(VaultTextIo, WriterGivesTheTreeWritersBytes)
{
    const Vault vaults[] = {Vault{}, everyField(), withUnstoredBase(), generated(300)};
    for (const Vault& vault : vaults) {
        const std::string tree = vault.toJson().dump();
        EXPECT_EQ(writeVaultText(vault), tree);
        EXPECT_EQ(vault.toJsonText(), tree);
    }
    std::string quoted;
    // appendQuoted on a QString must match quoting its UTF-8 form through Json; awkwardText(31)
    // carries the 0x1F control character and a trailing NUL but no lone surrogate.
    json::appendQuoted(quoted, awkwardText(31));
    EXPECT_EQ(quoted, Json(json::toUtf8(awkwardText(31))).dump());
}

TEST(VaultTextIo, WriterFailsLikeTheTreeWriter)
{
    Vault vault;
    // A default QDateTime is invalid, so createdAt cannot be written and both writers must throw
    // FormatException.
    vault.passwords.append(PasswordEntry("t", "", "", {.createdAt = QDateTime(), .updatedAt = ioTime(1)}));
    EXPECT_THROW((void)vault.toJson(), FormatException);
    EXPECT_THROW((void)writeVaultText(vault), FormatException);
}

TEST(VaultTextIo, TenThousandEntriesRoundTripByteForByte)
{
    // The entries are 18,917 seconds apart, nearly 190 million seconds or about six years in all,
    // so many clock changes fall inside.
    const Vault vault = generated(10'000);
    const std::string text = writeVaultText(vault);
    ASSERT_EQ(text, vault.toJson().dump());
    // readVaultTextDirect returns nullopt when it leaves a text to the reference reader; a text
    // this writer produced must never be left.
    const std::optional<Vault> read = readVaultTextDirect(text);
    ASSERT_TRUE(read) << "left to the reference reader";
    const Vault& direct = *read;
    const Vault reference = readVaultTextSax(text);
    EXPECT_TRUE(direct == reference);
    // Writing the direct reader's vault again must reproduce the input bytes, closing the loop.
    EXPECT_EQ(writeVaultText(direct), text);
    EXPECT_EQ(direct.passwords.size(), 10'000);
}

TEST(VaultTextIo, ReaderMatchesTheReferenceOnEveryInput)
{
    // A minimal password entry with only an id, a title and the two times.
    const std::string good =
        R"({"id":"p1","title":"t","createdAt":"2026-01-01T00:00:00.000","updatedAt":"2026-01-01T00:00:00.000"})";
    // Puts extra fields between the title and the times of a one-entry vault, so each case changes
    // only those fields.
    const auto entry = [](const std::string& fields) {
        return R"({"passwords":[{"id":"p","title":"t",)" + fields +
               R"(,"createdAt":"2026-01-01T00:00:00.000","updatedAt":"2026-01-01T00:00:00.000"}]})";
    };
    // Repeated keys in either order, keys escaped or nested under other objects, huge or negative
    // integers, a byte order mark and deep nesting probe places where the two readers could
    // disagree.
    const std::string documents[] = {
        // JSON, decided by the direct reader itself. Whole documents of every shape.
        writeVaultText(everyField()),
        writeVaultText(withUnstoredBase()),
        R"({})",
        R"({"schemaVersion":99,"passwords":null,"passwordRule":null})",
        R"({"passwords":[)" + good + R"(],"passwords":null})",
        R"({"passwords":null,"passwords":[)" + good + R"(]})",
        R"({"passwords":5,"passwords":[)" + good + R"(]})",
        R"({"passwords":[)" + good + R"(],"passwords":5})",
        R"({"categories":[{"id":"c","name":"n"}],"categories":[]})",
        R"({"nested":{"passwords":"not a list here","archives":[[]]},"passwordRule":null})",
        R"({"passwordRule":{"segments":[{"type":"emoji"}]},"passwordRule":null})",
        R"({"passwordRule":null,"passwordRule":{"segments":[]}})",
        R"({"passwords":[1]})",
        R"({"passwords":[[]]})",
        R"({"passwords":{}})",
        R"({"archives":"x"})",
        R"({"archives":"x","passwords":"y"})",
        R"({"archives":[{"id":"a"}]})",
        R"({"categories":[{"id":"c"}]})",
        R"({"categories":[{}]})",
        R"({"categories":[["c","n"]]})",
        R"({"passwordRule":"none"})",
        R"({"passwordRule":{"segments":[{"type":"emoji"}]}})",
        R"({"passwordRule":{"segments":[{}]}})",
        R"({"passwordRule":{"minLength":2147483648}})",
        R"({"passwordRule":{"storeBase":false,"base":"kept out"}})",
        R"([])",
        R"(42)",
        R"("text")",
        R"(null)",
        R"(  {"passwords":[]}  )",
        "\xef\xbb\xbf{}",
        // Records: required keys, types, legacy keys, repeated keys, escaped keys.
        R"({"passwords":[)" + good + R"(,{"id":"p2","title":"t","createdAt":"bad","updatedAt":"bad"}]})",
        entry(R"("attachments":[{"id":"a","kind":"pdf"}])"),
        entry(R"("attachments":[{"id":"a","sizeBytes":1.5}])"),
        entry(R"("attachments":[{"id":"a","sizeBytes":9223372036854775807}])"),
        entry(R"("attachments":[{"id":"a","sizeBytes":9223372036854775808}])"),
        entry(R"("attachments":[{"id":"a","sizeBytes":-9223372036854775808}])"),
        entry(R"("attachments":[{"id":"a","sizeBytes":"5"}])"),
        entry(R"("attachments":[{"id":"a","mime":null,"kind":null}])"),
        entry(R"("attachments":{})"),
        entry(R"("attachments":[],"imageIds":["a1"])"),
        entry(R"("attachments":null,"imageIds":["a1","b2"])"),
        entry(R"("imageIds":["a1",2])"),
        entry(R"("imageIds":"a1")"),
        entry(R"("eventMonth":3,"eventDay":1)"),
        entry(R"("eventMonth":3)"),
        entry(R"("eventMonth":3,"eventDay":1,"eventYear":"1990")"),
        entry(R"("eventMonth":"3","eventDay":1)"),
        entry(R"("eventDate":{"month":1,"day":2,"preAlarms":[]},"eventMonth":"ignored")"),
        entry(R"("eventDate":{"month":1})"),
        entry(R"("eventDate":{"day":1,"month":"1"})"),
        entry(R"("eventDate":{"month":1,"day":2,"kind":"party"})"),
        entry(R"("eventDate":{"month":1,"day":2,"calendar":"lunar","kind":"birthday","repeatYearly":true})"),
        entry(R"("eventDate":{"month":1,"day":2,"kind":"expiry","repeatYearly":1})"),
        entry(R"("eventDate":{"month":1,"day":2,"preAlarms":["oneDay",3]})"),
        entry(R"("eventDate":{"month":1,"day":2,"preAlarms":["oneYear"]})"),
        entry(R"("eventDate":{"month":1,"day":2,"preAlarms":"oneDay"})"),
        entry(R"("eventDate":{"month":1,"day":2,"year":3000000000})"),
        entry(R"("eventDate":[1,2])"),
        entry(R"("eventDate":{"month":0,"day":5})"),
        entry(R"("eventDate":{"month":13,"day":40,"year":null})"),
        entry(R"("eventMonth":13,"eventDay":1)"),
        entry(R"("eventMonth":0,"eventDay":0,"eventYear":2000)"),
        entry(R"("ruleYear":2025.0)"),
        entry(R"("ruleMonth":true)"),
        entry(R"("categoryId":7)"),
        entry(R"("history":[{"at":"2026-01-01T00:00:00Z","fields":["a",["x"]]}])"),
        entry(R"("history":[{"fields":[]}])"),
        entry(R"("history":[{"at":5}])"),
        entry(R"("history":[{"at":"2026-01-01T00:00:00+09:00","fields":null,"oldPassword":null}])"),
        entry(R"("history":[{"at":"2026-13-01"}])"),
        entry(R"("note":1,"title":2)"),
        entry(R"("title":"second title wins","note":"a","note":null)"),
        entry(R"("\u0075rl":"escaped key","u\u0000rl":"not the key")"),
        entry(R"("unknown":{"deep":[1,2,{"x":null}]},"x":"\ud83d\ude00")"),
        R"({"passwords":[{"title":"t"}]})",
        R"({"passwords":[{"id":"p","title":"t"}]})",
        R"({"passwords":[{"id":"p","title":"t","createdAt":"2026-01-01T00:00:00.000"}]})",
        R"({"passwords":[{"id":null,"title":"t"}]})",
        // Text that is not JSON, or numbers read differently: left to the reference reader.
        "",
        entry(R"("attachments":[{"id":"a","sizeBytes":18446744073709551616}])"),
        entry(R"("attachments":[{"id":"a","sizeBytes":-0}])"),
        entry(R"("attachments":[{"id":"a","sizeBytes":-0.0}])"),
        entry(R"("attachments":[{"id":"a","sizeBytes":1e400}])"),
        " ",
        "{",
        R"({"passwords":[})",
        R"({"passwords":[]} trailing)",
        R"({"passwords":[]}})",
        "{\"a\":\"\xff\"}",
        "{\"a\":\"\xc3\"}",
        "{\"a\":\"\xed\xa0\x80\"}",
        R"({"a":"\ud800"})",
        R"({"a":"\udc00"})",
        R"({"a":"\ud800\u0041"})",
        R"({"a":"\x"})",
        "{\"a\":\"tab\there\"}",
        R"({'a':1})",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({"a":[1,,2]})",
        R"({"a":tru})",
        R"({"a":01})",
        R"({"a":1.})",
        "\xef\xbb\xbf{\"passwords\":[],}",
        "{\"passwords\":[]}\xef\xbb\xbf",
        std::string(2000, '[') + std::string(2000, ']'),
        R"({"passwords":[)" + good + R"(,{"id":"bad","title":5}],"archives":[tru]})",
        "{\"passwords\":[{\"id\":5,\"title\":\"t\"}],\"x\":\"\xff\"}",
    };
    // Texts before the empty string must be settled by the direct reader; from the empty string
    // on, json stays false and only agreement with the reference is checked.
    bool json = true;
    for (const std::string& text : documents) {
        if (text.empty())
            json = false;
        expectSameReading(text, json);
    }
}

// Event dates with month 0 or 13 are read without error, keep their numbers, report no occurrence
// and come back equal after toJsonText and fromJsonText.
TEST(VaultTextIo, OutOfRangeEventDatesOpenAndAreKept)
{
    const auto entry = [](const std::string& fields) {
        return R"({"passwords":[{"id":"p","title":"t",)" + fields +
               R"(,"createdAt":"2026-01-01T00:00:00.000","updatedAt":"2026-01-01T00:00:00.000"}]})";
    };
    const struct
    {
        std::string text;
        int month;
        int day;
    } cases[] = {
        {entry(R"("eventDate":{"month":0,"day":5})"), 0, 5},
        {entry(R"("eventMonth":13,"eventDay":1)"), 13, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Vault vault = Vault::fromJsonText(c.text);
        ASSERT_EQ(vault.passwords.size(), 1);
        const EventDate& date = *vault.passwords[0].eventDate;
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
        EXPECT_FALSE(date.hasOccurrence());
        EXPECT_EQ(Vault::fromJsonText(vault.toJsonText()), vault);
    }
}

// Microseconds read from text must be written back exactly: .123456, .000250Z, .999001 and
// .500500Z keep all six digits, while .000 and .010 keep the three-digit form.
TEST(VaultTextIo, MicrosecondTimesAreWrittenBackByteForByte)
{
    // Every time of every kind of record, local and UTC, with microseconds.
    const std::string text =
        R"({"schemaVersion":5,"passwords":[{"id":"p","title":"t","note":"","userId":"","password":"","url":"",)"
        R"("attachments":[],"eventDate":null,"ruleYear":null,"ruleMonth":null,"categoryId":null,)"
        R"("history":[{"at":"2026-02-01T10:00:00.999001","fields":["title"]},{"at":"2026-02-02T10:00:00.000","fields":[]}],)"
        R"("createdAt":"2026-01-01T09:00:00.123456","updatedAt":"2026-01-02T09:00:00.000250Z"}],)"
        R"("archives":[{"id":"a","title":"doc","description":"","categoryId":null,"attachments":[],)"
        R"("history":[{"at":"2026-03-01T10:00:00.500500Z","fields":["note"]}],)"
        R"("createdAt":"2026-01-03T09:00:00.000001","updatedAt":"2026-01-04T09:00:00.010"}],)"
        R"("categories":[],"passwordRule":null})";
    const auto direct = readVaultTextDirect(text);
    ASSERT_TRUE(direct) << "left to the reference reader";
    const Vault reference = readVaultTextSax(text);
    EXPECT_TRUE(*direct == reference);
    EXPECT_EQ(writeVaultText(*direct), text);
    // The tree writer over the SAX reference's vault gives the same bytes, so the microseconds
    // travel with the record values whichever reader produced them.
    EXPECT_EQ(reference.toJson().dump(), text);
    EXPECT_EQ(Vault::fromJsonText(text).toJsonText(), text);

    // An edit gives the entry a new update time, which has no microseconds of its own; the
    // creation time keeps its own.
    const PasswordEntry edited = direct->passwords[0].copyWith({.title = QString("new")});
    // written comes from timeText without a microsecond count, so it is the plain millisecond form
    // in which the new time must appear.
    const std::string written = json::timeText(edited.updatedAt);
    Vault changed = *direct;
    changed.passwords[0] = edited;
    const std::string out = writeVaultText(changed);
    EXPECT_NE(out.find(R"("createdAt":"2026-01-01T09:00:00.123456")"), std::string::npos);
    EXPECT_NE(out.find(R"("updatedAt":")" + written + R"(")"), std::string::npos);
}
