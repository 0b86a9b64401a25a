#include "desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace quorin::host {

void applyDesktopIdentity()
{
    const QString appId = QStringLiteral("org.quorin.Quorin");
    QGuiApplication::setDesktopFileName(appId);
    // The icons installed with the program (<prefix>/share/icons), also when the prefix is not among
    // the desktop's data folders; the build tree renders them to the same place.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths()
                               << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(appId));
}

} // namespace quorin::host
