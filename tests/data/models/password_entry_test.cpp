/*
 * Tests PasswordEntry: its JSON form and round trip, and the defaults an entry read with few keys
 * takes. It checks how legacy imageIds and eventMonth/eventDay keys become attachments and an
 * EventDate, and which inputs make fromJson raise FormatException. It also covers how copyWith and
 * diffFields treat edits. The fullEntry helper fills every field, including Korean text, escapes
 * and one legacy image attachment, so each written key can be checked.
 */
#include "data/models/password_entry.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace quorin;

namespace {

// History times built with this helper are local, so they are written without a zone suffix.
QDateTime entryTime(int year, int month, int day, int hour = 9, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

Attachment file(const char* id, const char* name = "a.pdf")
{
    return Attachment{.id = id, .fileName = name, .mime = "application/pdf", .ext = "pdf", .sizeBytes = 42};
}

PasswordEntry fullEntry()
{
    return PasswordEntry(
        QStringLiteral("은행 Bank"), QStringLiteral("memo #tag \"quoted\"\n줄"), "pw\\1",
        {
            .id = "11111111-2222-4333-8444-555555555555",
            .userId = "kim",
            .url = "https://bank.example",
            .attachments = {file("f1"), Attachment::legacyImage("img")},
            .eventDate = EventDate(3, 1, 2026, {.kind = EventKind::birthday, .preAlarms = {PreAlarm::oneDay}}),
            .ruleYear = 2026,
            .ruleMonth = 3,
            .categoryId = "cat-1",
            .history = {EditRecord{.at = entryTime(2026, 2, 1), .fields = {"title", "password"}, .oldPassword = "old"},
                        EditRecord{.at = entryTime(2026, 2, 2), .fields = {"images"}}},
            .createdAt = entryTime(2026, 1, 1, 8, 30),
            .updatedAt = QDateTime(QDate(2026, 2, 2), QTime(1, 2, 3, 4), Qt::UTC),
        });
}

} // namespace

TEST(PasswordEntryJson, WritesKeysInOrderAndRoundTrips)
{
    const PasswordEntry entry = fullEntry();
    const std::string text = entry.toJson().dump();
    // Local times carry no suffix, while the UTC updatedAt ends in Z and keeps its milliseconds.
    // Non-ASCII text is written as raw UTF-8, while quotes, line breaks and backslashes are
    // escaped. The legacy image appears as a jpg attachment named after its id, with size zero.
    EXPECT_EQ(text,
              R"({"id":"11111111-2222-4333-8444-555555555555","title":"은행 Bank",)"
              R"("note":"memo #tag \"quoted\"\n줄","userId":"kim","password":"pw\\1","url":"https://bank.example",)"
              R"("attachments":[{"id":"f1","fileName":"a.pdf","mime":"application/pdf","ext":"pdf","sizeBytes":42,"kind":"file"},)"
              R"({"id":"img","fileName":"img.jpg","mime":"image/jpeg","ext":"jpg","sizeBytes":0,"kind":"image"}],)"
              R"("eventDate":{"month":3,"day":1,"year":2026,"kind":"birthday","calendar":"solar","repeatYearly":false,"preAlarms":["oneDay"]},)"
              R"("ruleYear":2026,"ruleMonth":3,"categoryId":"cat-1",)"
              R"("history":[{"at":"2026-02-01T09:00:00.000","fields":["title","password"],"oldPassword":"old"},)"
              R"({"at":"2026-02-02T09:00:00.000","fields":["images"]}],)"
              R"("createdAt":"2026-01-01T08:30:00.000","updatedAt":"2026-02-02T01:02:03.004Z"})");
    EXPECT_EQ(PasswordEntry::fromJson(Json::parse(text)), entry);

    // An entry built from only title, note and password writes eventDate, ruleYear and categoryId
    // as null, and those nulls read back as absent.
    const PasswordEntry bare("t", "", "");
    const Json bareJson = bare.toJson();
    EXPECT_TRUE(bareJson["eventDate"].is_null());
    EXPECT_TRUE(bareJson["ruleYear"].is_null());
    EXPECT_TRUE(bareJson["categoryId"].is_null());
    EXPECT_EQ(PasswordEntry::fromJson(bareJson), bare);
}

TEST(PasswordEntryJson, MinimalEntryTakesDefaults)
{
    // A null note reads as empty, password may be absent, and the unrecognised extra key does not
    // fail the read.
    const PasswordEntry entry = PasswordEntry::fromJson(Json::parse(
        R"({"id":"e1","title":"t","note":null,"createdAt":"2026-01-01T00:00:00","updatedAt":"2026-01-02T00:00:00","extra":[1]})"));
    EXPECT_EQ(entry.id, "e1");
    EXPECT_TRUE(entry.note.isEmpty());
    EXPECT_TRUE(entry.password.isEmpty());
    EXPECT_TRUE(entry.attachments.isEmpty());
    EXPECT_FALSE(entry.eventDate);
    EXPECT_FALSE(entry.categoryId);
    EXPECT_TRUE(entry.history.isEmpty());
    EXPECT_EQ(entry.toJson().dump().find("extra"), std::string::npos); // unknown keys are dropped
}

TEST(PasswordEntryJson, ReadsLegacyImagesAndDates)
{
    const std::string times = R"("createdAt":"2026-01-01T00:00:00.000","updatedAt":"2026-01-01T00:00:00.000")";
    // The keys passed in must end with a comma; they go between the required id and title and the
    // two times.
    const auto read = [&](const std::string& keys) {
        return PasswordEntry::fromJson(Json::parse(R"({"id":"e","title":"t",)" + keys + times + "}"));
    };

    const PasswordEntry images = read(R"("imageIds":["a1","b2"],)");
    EXPECT_EQ(images.attachments, (QList<Attachment>{Attachment::legacyImage("a1"), Attachment::legacyImage("b2")}));
    EXPECT_EQ(images.attachments[1].fileName, "b2.jpg");
    EXPECT_EQ(images.attachments[1].kind, AttachmentKind::image);
    const std::string written = images.toJson().dump();
    EXPECT_EQ(written.find("imageIds"), std::string::npos);
    EXPECT_NE(written.find(R"("attachments":[{"id":"a1","fileName":"a1.jpg","mime":"image/jpeg")"), std::string::npos);

    // A present attachments array wins even when empty. A null one counts as absent and lets
    // imageIds fill the list.
    EXPECT_TRUE(read(R"("attachments":[],"imageIds":["a1"],)").attachments.isEmpty());
    EXPECT_EQ(read(R"("attachments":null,"imageIds":["a1"],)").attachments.size(), 1);

    // Legacy eventMonth and eventDay become an anniversary date, and eventYear is optional. A
    // month without a day gives no date, and an eventDate object takes precedence over the legacy
    // keys. The written form uses only eventDate.
    const PasswordEntry dated = read(R"("eventMonth":3,"eventDay":1,)");
    ASSERT_TRUE(dated.eventDate);
    EXPECT_EQ(*dated.eventDate, EventDate(3, 1));
    EXPECT_EQ(dated.eventDate->kind, EventKind::anniversary);
    EXPECT_EQ(read(R"("eventMonth":12,"eventDay":24,"eventYear":1999,)").eventDate, EventDate(12, 24, 1999));
    EXPECT_FALSE(read(R"("eventMonth":3,)").eventDate);
    EXPECT_EQ(read(R"("eventDate":{"month":5,"day":6},"eventMonth":3,"eventDay":1,)").eventDate, EventDate(5, 6));
    EXPECT_EQ(dated.toJson().dump().find("eventMonth"), std::string::npos);
}

TEST(PasswordEntryJson, BadInputFailsTheRead)
{
    const std::string times = R"("createdAt":"2026-01-01T00:00:00.000","updatedAt":"2026-01-01T00:00:00.000")";
    // Each text breaks one rule: a missing id, title or time, an unparseable time, or a wrongly
    // typed field. Others give an attachment without an id or with an unknown kind, a non-string
    // image id, an incomplete or textual eventDate, a history record without at or with wrongly
    // typed fields, or a top-level array.
    const std::string cases[] = {
        R"({"title":"t",)" + times + "}",
        R"({"id":"e",)" + times + "}",
        R"({"id":"e","title":"t","updatedAt":"2026-01-01T00:00:00.000"})",
        R"({"id":"e","title":"t","createdAt":"2026-01-01T00:00:00.000"})",
        R"({"id":"e","title":"t","createdAt":"01/01/2026","updatedAt":"2026-01-01T00:00:00.000"})",
        R"({"id":7,"title":"t",)" + times + "}",
        R"({"id":"e","title":"t","password":123,)" + times + "}",
        R"({"id":"e","title":"t","attachments":{},)" + times + "}",
        R"({"id":"e","title":"t","attachments":[{"fileName":"x"}],)" + times + "}",
        R"({"id":"e","title":"t","attachments":[{"id":"x","kind":"video"}],)" + times + "}",
        R"({"id":"e","title":"t","attachments":[{"id":"x","sizeBytes":"5"}],)" + times + "}",
        R"({"id":"e","title":"t","attachments":["x"],)" + times + "}",
        R"({"id":"e","title":"t","imageIds":[1],)" + times + "}",
        R"({"id":"e","title":"t","eventDate":{"month":1},)" + times + "}",
        R"({"id":"e","title":"t","eventDate":"2026-01-01",)" + times + "}",
        R"({"id":"e","title":"t","eventMonth":"3","eventDay":1,)" + times + "}",
        R"({"id":"e","title":"t","ruleYear":"2026",)" + times + "}",
        R"({"id":"e","title":"t","categoryId":5,)" + times + "}",
        R"({"id":"e","title":"t","history":[{"fields":["title"]}],)" + times + "}",
        R"({"id":"e","title":"t","history":[{"at":"2026-01-01T00:00:00","fields":[1]}],)" + times + "}",
        R"({"id":"e","title":"t","history":[{"at":"2026-01-01T00:00:00","oldPassword":false}],)" + times + "}",
        R"(["e","t"])",
    };
    for (const std::string& text : cases)
        EXPECT_THROW((void)PasswordEntry::fromJson(Json::parse(text)), FormatException) << text;
}

TEST(PasswordEntry, NewEntryGetsUuidAndTimes)
{
    const QDateTime before = QDateTime::currentDateTime();
    const PasswordEntry a("t", "n", "p");
    const PasswordEntry b("t", "n", "p");
    // Matches a lower-case version 4 UUID: the version digit is 4 and the variant digit is one of
    // 8, 9, a or b.
    static const QRegularExpression v4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    EXPECT_TRUE(v4.match(a.id).hasMatch()) << a.id.toStdString();
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.createdAt, a.updatedAt);
    EXPECT_GE(a.createdAt, before);
    EXPECT_EQ(a.createdAt.timeSpec(), Qt::LocalTime);
}

TEST(PasswordEntry, CopyWith)
{
    const PasswordEntry entry = fullEntry();
    const QDateTime before = QDateTime::currentDateTime();

    // With no changes, copyWith copies every field except updatedAt, which takes the current time.
    const PasswordEntry same = entry.copyWith();
    EXPECT_GE(same.updatedAt, before);
    PasswordEntry expected = entry;
    expected.updatedAt = same.updatedAt;
    EXPECT_EQ(same, expected);

    // The clear flags win over values given in the same change, and id, createdAt and history
    // survive the copy.
    const PasswordEntry cleared = entry.copyWith({.eventDate = EventDate(1, 1), .categoryId = "other",
                                                  .clearEventDate = true, .clearCategory = true});
    EXPECT_FALSE(cleared.eventDate);
    EXPECT_FALSE(cleared.categoryId);
    EXPECT_EQ(cleared.id, entry.id);
    EXPECT_EQ(cleared.createdAt, entry.createdAt);
    EXPECT_EQ(cleared.history, entry.history);

    // An empty password or an empty attachment list given explicitly replaces the old value, so an
    // unset member and an empty one are treated differently. ruleYear can change while ruleMonth
    // stays.
    const PasswordEntry changed =
        entry.copyWith({.title = "new", .password = "", .attachments = QList<Attachment>{}, .ruleYear = 2030});
    EXPECT_EQ(changed.title, "new");
    EXPECT_TRUE(changed.password.isEmpty());
    EXPECT_TRUE(changed.attachments.isEmpty());
    EXPECT_EQ(changed.ruleYear, 2030);
    EXPECT_EQ(changed.ruleMonth, 3);
    EXPECT_EQ(changed.note, entry.note);
    EXPECT_EQ(changed.categoryId, entry.categoryId);
    EXPECT_EQ(changed.eventDate, entry.eventDate);
    EXPECT_EQ(entry.attachments.size(), 2); // the original is untouched
}

TEST(PasswordEntry, DiffFields)
{
    const PasswordEntry entry = fullEntry();
    const EventDate date = *entry.eventDate;
    const auto diff = [&](const PasswordEntryChanges& changes) {
        return PasswordEntry::diffFields(entry, entry.copyWith(changes));
    };
    // Attachment order matters to diffFields but a changed file name does not, so each gets its
    // own case.
    const QList<Attachment> swapped{entry.attachments[1], entry.attachments[0]};
    QList<Attachment> renamed = entry.attachments;
    renamed[0].fileName = "renamed.pdf";
    EventDate moreAlarms = date;
    moreAlarms.preAlarms = {PreAlarm::oneMonth, PreAlarm::oneWeek};
    EventDate noYear = date;
    noYear.year.reset();

    // ruleYear, ruleMonth and pre-alarms are not compared, and url is reported as site. The
    // every-field row fixes the order title, site, userId, password, note, attachments, date,
    // category. Removing the year, or changing the kind or the calendar, each counts as a date
    // change.
    const struct
    {
        const char* what;
        PasswordEntryChanges changes;
        QStringList expected;
    } cases[] = {
        {"nothing", {}, {}},
        {"rule month only", {.ruleYear = 1999, .ruleMonth = 1}, {}},
        {"pre-alarms only", {.eventDate = moreAlarms}, {}},
        {"renamed attachment", {.attachments = renamed}, {}},
        {"reordered attachments", {.attachments = swapped}, {"attachments"}},
        {"title and password", {.title = "x", .password = "y"}, {"title", "password"}},
        {"every field",
         {.title = "x", .note = "n", .userId = "u", .password = "p", .url = "s", .attachments = QList<Attachment>{},
          .clearEventDate = true, .clearCategory = true},
         {"title", "site", "userId", "password", "note", "attachments", "date", "category"}},
        {"year removed", {.eventDate = noYear}, {"date"}},
        {"kind", {.eventDate = EventDate(3, 1, 2026, {.kind = EventKind::anniversary})}, {"date"}},
        {"calendar", {.eventDate = EventDate(3, 1, 2026, {.kind = EventKind::birthday, .calendar = CalendarType::lunar})},
         {"date"}},
        {"category", {.categoryId = "cat-2"}, {"category"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(diff(c.changes), c.expected) << c.what;

    // dateChanged treats none against none as unchanged and none against a date as a change. A
    // repeatYearly difference between two expiry dates also counts as a change.
    EXPECT_TRUE(PasswordEntry::dateChanged(std::nullopt, date));
    EXPECT_FALSE(PasswordEntry::dateChanged(std::nullopt, std::nullopt));
    EXPECT_TRUE(PasswordEntry::dateChanged(EventDate(1, 1, std::nullopt, {.kind = EventKind::expiry}),
                                           EventDate(1, 1, std::nullopt, {.kind = EventKind::expiry, .repeatYearly = true})));
    // attachmentIds keeps list order, legacy images included.
    EXPECT_EQ(entry.attachmentIds(), (QStringList{"f1", "img"}));
}
