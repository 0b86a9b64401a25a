#include "core/platform/share_sheet.h"

#include "core/platform/open_in_browser.h"

#include <QFileInfo>
#include <QUrl>

namespace quorin {

namespace {

class FolderShareSheet : public ShareSheet
{
public:
    bool share(const ShareRequest& request) override
    {
        return openInBrowser(QUrl::fromLocalFile(QFileInfo(request.path).absolutePath()));
    }
};

} // namespace

ShareSheet& ShareSheet::platform()
{
    static FolderShareSheet sheet;
    return sheet;
}

} // namespace quorin
