#pragma once

// One entry of a record's edit history.

#include "data/models/json_fields.h"
#include "data/models/sub_millisecond.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorin {

struct EditRecord
{
    QDateTime at = QDateTime::currentDateTime();
    /// Changed field names in diffFields order; read back as stored, whatever they are.
    QStringList fields{};
    /// The password before the change, only when "password" is among the fields.
    std::optional<QString> oldPassword{};
    /// What at held below the millisecond when read from a file.
    SubMillisecond atRest{};

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static EditRecord fromJson(const Json& json);

    bool operator==(const EditRecord&) const = default;
};

} // namespace quorin
