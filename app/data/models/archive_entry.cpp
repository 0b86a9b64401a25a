/*
 * Builds, copies, compares and serialises archive items. The constructor fills a missing id and
 * missing times from the options, copyWith makes an edited copy with a fresh updatedAt, and
 * diffFields names what changed between two versions. toJson and fromJson round-trip an item and
 * carry each time's sub-millisecond rest along with it.
 */
#include "data/models/archive_entry.h"

#include "data/models/password_entry.h"
#include "data/models/record_id.h"
#include "data/models/time_text.h"

namespace quorin {

ArchiveEntry::ArchiveEntry(QString title, QString description, std::optional<QString> categoryId,
                           QList<Attachment> attachments, ArchiveEntryOptions options)
    : id(options.id ? std::move(*options.id) : newRecordId())
    , title(std::move(title))
    , description(std::move(description))
    , categoryId(std::move(categoryId))
    , attachments(std::move(attachments))
    , history(std::move(options.history))
{
    // The clock is read only when a time is missing, and both missing times get the same instant,
    // so a new item starts with createdAt equal to updatedAt.
    const QDateTime now = (options.createdAt && options.updatedAt) ? QDateTime() : QDateTime::currentDateTime();
    createdAt = options.createdAt.value_or(now);
    updatedAt = options.updatedAt.value_or(now);
}

ArchiveEntry ArchiveEntry::copyWith(QString newTitle, QString newDescription, QList<Attachment> newAttachments,
                                    std::optional<QString> newCategoryId, bool clearCategory) const
{
    ArchiveEntry copy = *this;
    copy.title = std::move(newTitle);
    copy.description = std::move(newDescription);
    copy.attachments = std::move(newAttachments);
    // clearCategory is tested first, so it wins over a given category; when neither is given, the
    // old category stays.
    if (clearCategory)
        copy.categoryId.reset();
    else if (newCategoryId)
        copy.categoryId = std::move(newCategoryId);
    // Set even when nothing changed, so two copies made at different moments compare unequal.
    copy.updatedAt = QDateTime::currentDateTime();
    return copy;
}

QStringList ArchiveEntry::attachmentIds() const
{
    return attachmentIdsOf(attachments);
}

QStringList ArchiveEntry::diffFields(const ArchiveEntry& before, const ArchiveEntry& after)
{
    QStringList names;
    if (before.title != after.title)
        names.append(QStringLiteral("title"));
    // The description is reported under the name "note".
    if (before.description != after.description)
        names.append(QStringLiteral("note"));
    // Attachments are compared with PasswordEntry::sameIds rather than by full equality.
    if (!PasswordEntry::sameIds(before.attachments, after.attachments))
        names.append(QStringLiteral("attachments"));
    if (before.categoryId != after.categoryId)
        names.append(QStringLiteral("category"));
    return names;
}

Json ArchiveEntry::toJson() const
{
    // Keys are written in this order, and the ordered Json keeps it.
    Json json = json::objectWithRoom(8);
    json["id"] = json::toUtf8(id);
    json["title"] = json::toUtf8(title);
    json["description"] = json::toUtf8(description);
    // An item without a category is written as null, which the readers treat like an absent key.
    json["categoryId"] = categoryId ? Json(json::toUtf8(*categoryId)) : Json(nullptr);
    json["attachments"] = json::listJson(attachments);
    json["history"] = json::listJson(history);
    json["createdAt"] = json::timeText(createdAt, createdAtRest.microsFor(createdAt));
    json["updatedAt"] = json::timeText(updatedAt, updatedAtRest.microsFor(updatedAt));
    return json;
}

ArchiveEntry ArchiveEntry::fromJson(const Json& json)
{
    // Throws FormatException before any key is read when the value is not an object.
    json::requireObject(json, "archive item");
    // Read in key order, so the first bad key is the one reported.
    QString id = json::requireString(json, "id");
    QString title = json::requireString(json, "title");
    // Of the texts, only id and title are required; a missing description reads as empty.
    QString description = json::stringOr(json, "description", QString());
    std::optional<QString> categoryId = json::optionalString(json, "categoryId");
    // A bad element fails the whole read and is named by its index, as in "attachments[2]: ...";
    // absent lists read as empty.
    QList<Attachment> attachments = json::readList(json, "attachments", &Attachment::fromJson);
    QList<EditRecord> history = json::readList(json, "history", &EditRecord::fromJson);
    SubMillisecond createdAtRest;
    SubMillisecond updatedAtRest;
    const QDateTime createdAt = json::requireTime(json, "createdAt", &createdAtRest);
    const QDateTime updatedAt = json::requireTime(json, "updatedAt", &updatedAtRest);
    // Both times are given, so the constructor reads no clock and keeps the stored id.
    ArchiveEntry item(std::move(title), std::move(description), std::move(categoryId), std::move(attachments),
                      {.id = std::move(id), .history = std::move(history), .createdAt = createdAt, .updatedAt = updatedAt});
    // Set after construction because the constructor takes no rests.
    item.createdAtRest = std::move(createdAtRest);
    item.updatedAtRest = std::move(updatedAtRest);
    return item;
}

} // namespace quorin
