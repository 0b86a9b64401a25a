#include "core/platform/open_in_browser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace quorin {

bool openInBrowser(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (QDesktopServices::openUrl(url))
        return true;
    // The address is one argument of its own, never read by a shell.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    return QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)});
}

} // namespace quorin
