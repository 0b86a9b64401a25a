#include "data/models/memo_category.h"

#include "data/models/record_id.h"

namespace quorin {

MemoCategory::MemoCategory(QString name)
    : MemoCategory(newRecordId(), std::move(name))
{
}

MemoCategory::MemoCategory(QString id, QString name)
    : id(std::move(id))
    , name(std::move(name))
{
}

Json MemoCategory::toJson() const
{
    Json json = json::objectWithRoom(2);
    json["id"] = json::toUtf8(id);
    json["name"] = json::toUtf8(name);
    return json;
}

MemoCategory MemoCategory::fromJson(const Json& json)
{
    json::requireObject(json, "category");
    // In key order (argument order is unspecified), so the first bad key is the one reported.
    QString id = json::requireString(json, "id");
    QString name = json::requireString(json, "name");
    return MemoCategory(std::move(id), std::move(name));
}

} // namespace quorin
