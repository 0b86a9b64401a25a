#pragma once

#include "data/models/password_entry.h"

#include <QList>
#include <QString>

namespace quorin {

/// A CSV record that gave no memo, and why.
struct RowError
{
    /// 1-based number of the CSV record; the header is row 1.
    int row = 0;
    QString message;

    bool operator==(const RowError&) const = default;
};

/// What a CSV file gives: the new memos and the rejected records, each in row order.
struct ImportReport
{
    QList<PasswordEntry> entries;
    QList<RowError> errors;
};

} // namespace quorin
