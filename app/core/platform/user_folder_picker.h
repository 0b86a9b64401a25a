#pragma once

#include <QCoroTask>
#include <QString>

namespace quorin {

/// Folders the user picks for backups and exports.
class UserFolderPicker
{
public:
    /// The folder an earlier version exported into, in the documents folder.
    static inline const QString legacyExportFolderName = QStringLiteral("QuorinExports");

    /// Deletes the legacy export folder with everything in it when it exists; every failure is
    /// ignored. The factory reset calls it.
    static QCoro::Task<> purgeIosFolder();
};

} // namespace quorin
