#pragma once

#include "data/models/attachment.h"

#include <QByteArray>
#include <QString>

namespace quorin {

/// An attachment picked in an editor and held in memory until the record is saved.
struct PendingAttachment
{
    /// The file's plain contents.
    QByteArray bytes;
    /// The file name as picked.
    QString name;
    /// FileRules::extOf(name).
    QString ext;
    qint64 size = 0;
    /// image for photos, file for everything chosen through the file picker.
    AttachmentKind kind = AttachmentKind::file;
};

} // namespace quorin
