#pragma once

#include <QDateTime>
#include <QString>

namespace quorin {

/// One backup in the cloud drive.
struct CloudFile
{
    /// The drive's file id.
    QString id;
    QString name;
    /// As the drive reports it, in local time.
    QDateTime modifiedTime;

    friend bool operator==(const CloudFile&, const CloudFile&) = default;
};

} // namespace quorin
