#pragma once

#include "data/models/attachment.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorin {

class UserFolderTarget;

/// What an export of attachments did.
struct BulkExportResult
{
    /// The names written, in the order written.
    QStringList exported;
    /// The stored file names of the attachments not exported, in order.
    QStringList failed;
};

/// Writes attachments, decrypted, as plain files into a folder: each under a new, safe and unique
/// name (AttachmentExportNamer), created new with mode 0600 (a file already there is never
/// replaced, and a link in the name's place is not followed).
class BulkAttachmentExport
{
public:
    /// An attachment id to its plain bytes; none when its file is missing.
    using Loader = std::function<QCoro::Task<std::optional<QByteArray>>(QString id)>;
    /// After each attachment: how many have been handled, and how many there are.
    using Progress = std::function<void(int done, int total)>;

    /// A single attachment that cannot be loaded or written is counted failed and the export goes
    /// on; a folder that cannot be listed is written with the names known so far. A folder that
    /// refuses new files (no permission, read-only) or no longer opens fails the whole run with
    /// that failure.
    [[nodiscard]] static QCoro::Task<BulkExportResult> run(QList<Attachment> attachments, Loader loader,
                                                           Progress onProgress, const UserFolderTarget& target);
};

} // namespace quorin
