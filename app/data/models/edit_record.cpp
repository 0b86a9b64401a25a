/*
 * Writes and reads one history entry. oldPassword is written only when set, and a missing "fields"
 * list reads as empty.
 */
#include "data/models/edit_record.h"

#include "data/models/time_text.h"

namespace quorin {

Json EditRecord::toJson() const
{
    Json json = json::objectWithRoom(3);
    json["at"] = json::timeText(at, atRest.microsFor(at));
    Json names = Json::array();
    for (const QString& name : fields)
        names.push_back(json::toUtf8(name));
    json["fields"] = std::move(names);
    // An absent key, not null, stands for no old password; both read back as none.
    if (oldPassword)
        json["oldPassword"] = json::toUtf8(*oldPassword);
    return json;
}

EditRecord EditRecord::fromJson(const Json& json)
{
    json::requireObject(json, "edit record");
    SubMillisecond atRest;
    // The time is the only required key.
    QDateTime at = json::requireTime(json, "at", &atRest);
    return EditRecord{
        .at = std::move(at),
        .fields = json::optionalStringList(json, "fields").value_or(QStringList()),
        .oldPassword = json::optionalString(json, "oldPassword"),
        .atRest = std::move(atRest),
    };
}

} // namespace quorin
