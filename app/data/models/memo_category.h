#pragma once

// A user's category; records refer to it by id.

#include "data/models/json_fields.h"

#include <QString>

namespace quorin {

struct MemoCategory
{
    /// A new category with a new id.
    explicit MemoCategory(QString name);
    MemoCategory(QString id, QString name);

    QString id;
    QString name;

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static MemoCategory fromJson(const Json& json);

    bool operator==(const MemoCategory&) const = default;
};

} // namespace quorin
