/*
 * Builds, copies, compares and serialises memo records. The constructor fills in a new id and the
 * current time where the options give none. copyWith makes an edited copy stamped with the current
 * time, and diffFields, through sameIds and dateChanged, names the user-visible fields that differ
 * between two versions. fromJson also accepts older layouts through readAttachments and
 * readEventDate. It keeps the sub-millisecond rest of each time, so toJson can write a time back
 * exactly as it was read.
 */
#include "data/models/password_entry.h"

#include "data/models/record_id.h"
#include "data/models/time_text.h"

namespace quorin {

namespace {

// An empty optional becomes JSON null rather than a missing key, so toJson writes every key on
// each call.
Json optionalJson(const std::optional<int>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

Json optionalJson(const std::optional<QString>& value)
{
    return value ? Json(json::toUtf8(*value)) : Json(nullptr);
}

// When the attachments key is present, only it is read. Without it, each legacy imageIds entry
// becomes a legacy image attachment in stored order, and with neither key the list is empty.
QList<Attachment> readAttachments(const Json& json)
{
    if (json::field(json, "attachments"))
        return json::readList(json, "attachments", &Attachment::fromJson);
    // Older vaults kept image ids only.
    QList<Attachment> attachments;
    for (const QString& id : json::optionalStringList(json, "imageIds").value_or(QStringList()))
        attachments.append(Attachment::legacyImage(id));
    return attachments;
}

std::optional<EventDate> readEventDate(const Json& json)
{
    if (const Json* date = json::field(json, "eventDate")) {
        try {
            // A failure inside the eventDate object is rethrown with an "eventDate: " prefix, so
            // the message names the key that failed.
            return EventDate::fromJson(*date);
        } catch (const FormatException& failure) {
            throw FormatException(std::string("eventDate: ") + failure.what());
        }
    }
    // Older vaults kept a bare month and day (and maybe a year) as an anniversary.
    const auto month = json::optionalInt32(json, "eventMonth");
    const auto day = json::optionalInt32(json, "eventDay");
    // The legacy fields need both month and day. A year alone, or a month without a day, gives no
    // date.
    if (!month || !day)
        return std::nullopt;
    return EventDate::stored(*month, *day, json::optionalInt32(json, "eventYear"));
}

} // namespace

PasswordEntry::PasswordEntry(QString title, QString note, QString password, PasswordEntryOptions options)
    : id(options.id ? std::move(*options.id) : newRecordId())
    , title(std::move(title))
    , note(std::move(note))
    , userId(std::move(options.userId))
    , password(std::move(password))
    , url(std::move(options.url))
    , attachments(std::move(options.attachments))
    , eventDate(std::move(options.eventDate))
    , ruleYear(options.ruleYear)
    , ruleMonth(options.ruleMonth)
    , categoryId(std::move(options.categoryId))
    , history(std::move(options.history))
{
    // The clock is read only when at least one time is missing, and every missing time gets the
    // same instant, so a new entry's createdAt equals its updatedAt.
    const QDateTime now = (options.createdAt && options.updatedAt) ? QDateTime() : QDateTime::currentDateTime();
    createdAt = options.createdAt.value_or(now);
    updatedAt = options.updatedAt.value_or(now);
}

PasswordEntry PasswordEntry::copyWith(const PasswordEntryChanges& changes) const
{
    // Starting from *this carries over id, createdAt, history and both sub-millisecond rests.
    PasswordEntry copy = *this;
    copy.title = changes.title.value_or(title);
    copy.note = changes.note.value_or(note);
    copy.userId = changes.userId.value_or(userId);
    copy.password = changes.password.value_or(password);
    copy.url = changes.url.value_or(url);
    if (changes.attachments)
        copy.attachments = *changes.attachments;
    // The clear flag is tested first, so clearEventDate together with an eventDate still leaves
    // the copy with no date.
    if (changes.clearEventDate)
        copy.eventDate.reset();
    else if (changes.eventDate)
        copy.eventDate = changes.eventDate;
    // ruleYear and ruleMonth have no clear flag, so copyWith can replace them but never unset
    // them.
    if (changes.ruleYear)
        copy.ruleYear = changes.ruleYear;
    if (changes.ruleMonth)
        copy.ruleMonth = changes.ruleMonth;
    if (changes.clearCategory)
        copy.categoryId.reset();
    else if (changes.categoryId)
        copy.categoryId = changes.categoryId;
    // updatedAt changes even when no changes are given. Its stored rest then no longer matches, so
    // microsFor yields 0 for it.
    copy.updatedAt = QDateTime::currentDateTime();
    return copy;
}

QStringList PasswordEntry::attachmentIds() const
{
    return attachmentIdsOf(attachments);
}

// Order matters, so lists with ids [a, b] and [b, a] are reported as different.
bool PasswordEntry::sameIds(const QList<Attachment>& a, const QList<Attachment>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id)
            return false;
    }
    return true;
}

bool PasswordEntry::dateChanged(const std::optional<EventDate>& a, const std::optional<EventDate>& b)
{
    // Two absent dates are equal, and one absent with one present differ. Otherwise the six listed
    // fields are compared.
    if (!a && !b)
        return false;
    if (!a || !b)
        return true;
    return a->month != b->month || a->day != b->day || a->year != b->year || a->kind != b->kind
        || a->calendar != b->calendar || a->repeatYearly != b->repeatYearly;
}

QStringList PasswordEntry::diffFields(const PasswordEntry& before, const PasswordEntry& after)
{
    QStringList names;
    if (before.title != after.title)
        names.append(QStringLiteral("title"));
    // The url field is reported under the name "site".
    if (before.url != after.url)
        names.append(QStringLiteral("site"));
    if (before.userId != after.userId)
        names.append(QStringLiteral("userId"));
    if (before.password != after.password)
        names.append(QStringLiteral("password"));
    if (before.note != after.note)
        names.append(QStringLiteral("note"));
    if (!sameIds(before.attachments, after.attachments))
        names.append(QStringLiteral("attachments"));
    if (dateChanged(before.eventDate, after.eventDate))
        names.append(QStringLiteral("date"));
    if (before.categoryId != after.categoryId)
        names.append(QStringLiteral("category"));
    return names;
}

Json PasswordEntry::toJson() const
{
    // Room for the 14 keys written below.
    Json json = json::objectWithRoom(14);
    json["id"] = json::toUtf8(id);
    json["title"] = json::toUtf8(title);
    json["note"] = json::toUtf8(note);
    json["userId"] = json::toUtf8(userId);
    json["password"] = json::toUtf8(password);
    json["url"] = json::toUtf8(url);
    json["attachments"] = json::listJson(attachments);
    json["eventDate"] = eventDate ? eventDate->toJson() : Json(nullptr);
    json["ruleYear"] = optionalJson(ruleYear);
    json["ruleMonth"] = optionalJson(ruleMonth);
    json["categoryId"] = optionalJson(categoryId);
    json["history"] = json::listJson(history);
    // microsFor gives back the stored microseconds only while createdAt still equals the time they
    // were read with. For example, "…00.000250" writes 250 again, but after any change to the
    // field it writes 0.
    json["createdAt"] = json::timeText(createdAt, createdAtRest.microsFor(createdAt));
    json["updatedAt"] = json::timeText(updatedAt, updatedAtRest.microsFor(updatedAt));
    return json;
}

PasswordEntry PasswordEntry::fromJson(const Json& json)
{
    json::requireObject(json, "entry");
    // Read in key order, so the first bad key is the one reported.
    QString id = json::requireString(json, "id");
    QString title = json::requireString(json, "title");
    // Only id, title and both times are required. The text fields default to empty.
    QString note = json::stringOr(json, "note", QString());
    QString userId = json::stringOr(json, "userId", QString());
    QString password = json::stringOr(json, "password", QString());
    QString url = json::stringOr(json, "url", QString());
    QList<Attachment> attachments = readAttachments(json);
    std::optional<EventDate> eventDate = readEventDate(json);
    const auto ruleYear = json::optionalInt32(json, "ruleYear");
    const auto ruleMonth = json::optionalInt32(json, "ruleMonth");
    std::optional<QString> categoryId = json::optionalString(json, "categoryId");
    QList<EditRecord> history = json::readList(json, "history", &EditRecord::fromJson);
    SubMillisecond createdAtRest;
    SubMillisecond updatedAtRest;
    const QDateTime createdAt = json::requireTime(json, "createdAt", &createdAtRest);
    const QDateTime updatedAt = json::requireTime(json, "updatedAt", &updatedAtRest);
    // Both times are always passed here, so the constructor never reads the clock for a record
    // from a file.
    PasswordEntry entry(std::move(title), std::move(note), std::move(password),
                         {
                             .id = std::move(id),
                             .userId = std::move(userId),
                             .url = std::move(url),
                             .attachments = std::move(attachments),
                             .eventDate = std::move(eventDate),
                             .ruleYear = ruleYear,
                             .ruleMonth = ruleMonth,
                             .categoryId = std::move(categoryId),
                             .history = std::move(history),
                             .createdAt = createdAt,
                             .updatedAt = updatedAt,
                         });
    // The rests are set after construction because PasswordEntryOptions has no field for them.
    entry.createdAtRest = std::move(createdAtRest);
    entry.updatedAtRest = std::move(updatedAtRest);
    return entry;
}

} // namespace quorin
