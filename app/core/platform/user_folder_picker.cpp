#include "core/platform/user_folder_picker.h"

#include "core/storage/app_paths.h"
#include "core/storage/run_in_background.h"

#include <QDir>
#include <QFileInfo>

namespace quorin {

QCoro::Task<> UserFolderPicker::purgeIosFolder()
{
    try {
        // The legacy data folder sits in the documents folder, so its parent is that folder.
        const QString legacy = co_await AppPaths::legacyRoot();
        const QString folder = QFileInfo(legacy).dir().filePath(legacyExportFolderName);
        auto work = [folder] {
            const QFileInfo info(folder);
            // A link is removed itself, never followed into what it points at.
            if (info.isSymLink())
                QFile::remove(folder);
            else if (info.exists())
                QDir(folder).removeRecursively();
        };
        co_await runInBackground(std::move(work));
    } catch (...) {
    }
}

} // namespace quorin
