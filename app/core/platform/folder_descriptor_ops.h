#pragma once

// Blocking file operations inside a folder given by an open descriptor. Names are single path
// components; nothing follows a symbolic link at the last component. Failures throw
// FileSystemException with the path folderPath/name.

#include "core/platform/user_folder_target.h"

namespace quorin::folder_ops {

QList<UserFolderFile> list(int dirFd, const QString& folderPath);
void write(int dirFd, const QString& folderPath, const QString& name, const QByteArray& bytes,
           FolderWriteMode mode);
void remove(int dirFd, const QString& folderPath, const UserFolderFile& file);

/// Opens a folder for the operations above (O_DIRECTORY, close-on-exec); -1 and errno on failure.
int openFolder(const QString& path, bool followLastLink);

} // namespace quorin::folder_ops
