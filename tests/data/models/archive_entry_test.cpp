/*
 * Tests how ArchiveEntry and its Attachment list convert to JSON and back, which keys may be
 * missing on read, and which inputs raise FormatException. It also tests how copyWith and
 * diffFields treat an edit. The item helper builds one fixed entry, with two attachments and one
 * history record, that the tests start from.
 */
#include "data/models/archive_entry.h"

#include <gtest/gtest.h>

using namespace quorin;

namespace {

ArchiveEntry item()
{
    // The second attachment leaves kind unset, and the expected JSON writes it as file, so file is
    // the default kind.
    return ArchiveEntry(
        "Lease", "scan of the lease", "cat-1",
        {Attachment{.id = "a", .fileName = "p1.png", .mime = "image/png", .ext = "png", .sizeBytes = 9, .kind = AttachmentKind::image},
         Attachment{.id = "b", .fileName = "c.pdf", .mime = "application/pdf", .ext = "pdf", .sizeBytes = 10}},
        {.id = "arch-1",
         .history = {EditRecord{.at = QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::LocalTime), .fields = {"note"}}},
         .createdAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::LocalTime),
         .updatedAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::LocalTime)});
}

} // namespace

TEST(ArchiveEntryJson, WritesKeysInOrderAndRoundTrips)
{
    const ArchiveEntry entry = item();
    const std::string text = entry.toJson().dump();
    // Keys come out in a fixed order, and local times are written as ISO text with milliseconds
    // and no zone suffix. The same string is then fed back through fromJson for the round trip.
    EXPECT_EQ(text, R"({"id":"arch-1","title":"Lease","description":"scan of the lease","categoryId":"cat-1",)"
                    R"("attachments":[{"id":"a","fileName":"p1.png","mime":"image/png","ext":"png","sizeBytes":9,"kind":"image"},)"
                    R"({"id":"b","fileName":"c.pdf","mime":"application/pdf","ext":"pdf","sizeBytes":10,"kind":"file"}],)"
                    R"("history":[{"at":"2026-01-02T03:04:00.000","fields":["note"]}],)"
                    R"("createdAt":"2026-01-01T00:00:00.000","updatedAt":"2026-01-02T03:04:00.000"})");
    EXPECT_EQ(ArchiveEntry::fromJson(Json::parse(text)), entry);
}

TEST(ArchiveEntryJson, DefaultsAndFailures)
{
    // Only id, title, createdAt and updatedAt are required here, and a date without a time of day
    // is accepted. The imageIds list is not turned into attachments.
    const ArchiveEntry minimal = ArchiveEntry::fromJson(
        Json::parse(R"({"id":"x","title":"t","imageIds":["a"],"createdAt":"2026-01-01","updatedAt":"2026-01-01"})"));
    EXPECT_TRUE(minimal.description.isEmpty());
    EXPECT_FALSE(minimal.categoryId);
    EXPECT_TRUE(minimal.attachments.isEmpty()); // no legacy key for archive items
    const Attachment bare = Attachment::fromJson(Json::parse(R"({"id":"z"})"));
    // An attachment needs only its id. The rest fall back to an empty name and extension, size
    // zero, kind file and the generic octet-stream type.
    EXPECT_EQ(bare, (Attachment{.id = "z", .fileName = "", .mime = "application/octet-stream", .ext = "", .sizeBytes = 0,
                                .kind = AttachmentKind::file}));

    // Each text breaks one rule: a missing id, title or createdAt, an unparseable time, a wrongly
    // typed description or history, an attachment kind in the wrong case, or a document that is
    // not an object.
    for (const char* text : {
             R"({"title":"t","createdAt":"2026-01-01","updatedAt":"2026-01-01"})",
             R"({"id":"x","createdAt":"2026-01-01","updatedAt":"2026-01-01"})",
             R"({"id":"x","title":"t","updatedAt":"2026-01-01"})",
             R"({"id":"x","title":"t","createdAt":"2026-01-01","updatedAt":"soon"})",
             R"({"id":"x","title":"t","description":[],"createdAt":"2026-01-01","updatedAt":"2026-01-01"})",
             R"({"id":"x","title":"t","attachments":[{"id":"a","kind":"IMAGE"}],"createdAt":"2026-01-01","updatedAt":"2026-01-01"})",
             R"({"id":"x","title":"t","history":{},"createdAt":"2026-01-01","updatedAt":"2026-01-01"})",
             R"(null)",
         }) {
        EXPECT_THROW((void)ArchiveEntry::fromJson(Json::parse(text)), FormatException) << text;
    }
}

TEST(ArchiveEntry, CopyWithAndDiffFields)
{
    const ArchiveEntry entry = item();
    const QDateTime before = QDateTime::currentDateTime();
    // copyWith keeps id, createdAt, category and history and stamps updatedAt with the current
    // time. Passing back the same values therefore yields no changed fields.
    const ArchiveEntry same = entry.copyWith(entry.title, entry.description, entry.attachments);
    EXPECT_EQ(same.categoryId, entry.categoryId);
    EXPECT_EQ(same.id, entry.id);
    EXPECT_EQ(same.createdAt, entry.createdAt);
    EXPECT_EQ(same.history, entry.history);
    EXPECT_GE(same.updatedAt, before);
    EXPECT_TRUE(ArchiveEntry::diffFields(entry, same).isEmpty());

    // With the clear flag set, the category passed alongside it is ignored and the result has
    // none.
    const ArchiveEntry cleared = entry.copyWith(entry.title, entry.description, entry.attachments, "cat-2", true);
    EXPECT_FALSE(cleared.categoryId);
    EXPECT_EQ(ArchiveEntry::diffFields(entry, cleared), QStringList{"category"});

    const ArchiveEntry changed =
        entry.copyWith("New", "other", {entry.attachments[1], entry.attachments[0]}, "cat-2");
    // diffFields lists names in a fixed order and reports the description as note. Swapping the
    // two attachments is enough to report attachments.
    EXPECT_EQ(ArchiveEntry::diffFields(entry, changed), (QStringList{"title", "note", "attachments", "category"}));
    EXPECT_EQ(changed.attachmentIds(), (QStringList{"b", "a"}));

    const ArchiveEntry fresh("t", "", std::nullopt, {});
    // 36 characters is the length of a hyphenated UUID, and two fresh entries are expected to get
    // different ids.
    EXPECT_EQ(fresh.id.size(), 36);
    EXPECT_NE(fresh.id, ArchiveEntry("t", "", std::nullopt, {}).id);
}
