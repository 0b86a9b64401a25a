#pragma once

#include "core/platform/user_folder.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace quorin {

class FolderDialog;
class UserFolderTarget;

/// Folders the user picks for backups and exports.
class UserFolderPicker
{
public:
    /// The name the folder dialog suggests for an export of attachments.
    static inline const QString legacyExportFolderName = QStringLiteral("QuorinExports");

    /// Shows the folder dialog under the title (the dialog's own for an empty one; the suggested
    /// name is not shown on this desktop), opened in the current folder when there is one, and
    /// bookmarks the chosen folder. None when cancelled or when no bookmark can be made.
    static QCoro::Task<std::optional<UserFolder>> pick(FolderDialog& dialog, QString suggestedName,
                                                       QString title = {}, QString currentFolder = {});

    /// A BookmarkedFolderTarget over the stored bookmark text, after a test open of the folder;
    /// none for an empty text or a folder that can no longer be opened.
    static QCoro::Task<std::unique_ptr<UserFolderTarget>> resolve(QString bookmark);

};

} // namespace quorin
