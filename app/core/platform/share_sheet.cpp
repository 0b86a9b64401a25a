/*
 * Supplies the desktop ShareSheet, which ignores the text, subject and MIME type, opens the folder
 * holding request.path with the default file manager, and returns whatever openWithDesktop
 * reports.
 */
#include "core/platform/share_sheet.h"

#include "core/platform/desktop_opener.h"

#include <QFileInfo>
#include <QUrl>

namespace quorin {

namespace {

class FolderShareSheet : public ShareSheet
{
public:
    QCoro::Task<bool> share(ShareRequest request) override
    {
        co_return co_await openWithDesktop(QUrl::fromLocalFile(QFileInfo(request.path).absolutePath()));
    }
};

} // namespace

ShareSheet& ShareSheet::platform()
{
    static FolderShareSheet sheet;
    return sheet;
}

} // namespace quorin
