/*
 * Builds, serialises and reads attachment records. legacyImage fills a whole record for an image
 * known by id alone, and fromJson gives every key except id a default, so records with fewer keys
 * still read.
 */
#include "data/models/attachment.h"

namespace quorin {

Attachment Attachment::legacyImage(const QString& id)
{
    // The size of such an image is unknown here, so it is recorded as 0.
    return Attachment{
        .id = id,
        .fileName = id + QStringLiteral(".jpg"),
        .mime = QStringLiteral("image/jpeg"),
        .ext = QStringLiteral("jpg"),
        .sizeBytes = 0,
        .kind = AttachmentKind::image,
    };
}

Json Attachment::toJson() const
{
    Json json = Json::object();
    json["id"] = json::toUtf8(id);
    json["fileName"] = json::toUtf8(fileName);
    json["mime"] = json::toUtf8(mime);
    json["ext"] = json::toUtf8(ext);
    json["sizeBytes"] = sizeBytes;
    json["kind"] = json::enumJson(kind);
    return json;
}

Attachment Attachment::fromJson(const Json& json)
{
    json::requireObject(json, "attachment");
    // A missing kind reads as file and a missing mime as application/octet-stream, the same
    // defaults as a default Attachment; an unknown kind name throws.
    return Attachment{
        .id = json::requireString(json, "id"),
        .fileName = json::stringOr(json, "fileName", QString()),
        .mime = json::stringOr(json, "mime", QStringLiteral("application/octet-stream")),
        .ext = json::stringOr(json, "ext", QString()),
        .sizeBytes = json::intOr(json, "sizeBytes", 0),
        .kind = json::enumOr(json, "kind", AttachmentKind::file),
    };
}

QStringList attachmentIdsOf(const QList<Attachment>& attachments)
{
    QStringList ids;
    // Reserved to the list size, since each attachment gives one id.
    ids.reserve(attachments.size());
    for (const Attachment& attachment : attachments)
        ids.append(attachment.id);
    return ids;
}

} // namespace quorin
