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
    Json json = Json::object();
    json["id"] = json::toUtf8(id);
    json["name"] = json::toUtf8(name);
    return json;
}

MemoCategory MemoCategory::fromJson(const Json& json)
{
    json::requireObject(json, "category");
    return MemoCategory(json::requireString(json, "id"), json::requireString(json, "name"));
}

} // namespace quorin
