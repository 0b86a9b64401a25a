/*
 * Decides whether Qt Quick should use its software renderer. wantsRasterScene judges a given
 * environment and node list, and chooseSceneRenderer feeds it the real process environment and the
 * nodes found under /dev/dri.
 */
#include "scene_renderer.h"

#include <QDir>
#include <QQuickWindow>

#include <unistd.h>

namespace quorin::host {

namespace {

bool isSet(const QProcessEnvironment& environment, const QString& name)
{
    const QString value = environment.value(name).trimmed().toLower();
    // After trimming and lower-casing, only empty, "0" and "false" count as unset, so " FALSE " is
    // unset and "yes" is set.
    return !value.isEmpty() && value != QLatin1String("0") && value != QLatin1String("false");
}

} // namespace

bool wantsRasterScene(const QProcessEnvironment& environment, const QStringList& openableRenderNodes)
{
    // Being present is enough, even when empty, for either variable to keep the user's choice.
    if (environment.contains(QStringLiteral("QT_QUICK_BACKEND")) || environment.contains(QStringLiteral("QSG_RHI_BACKEND")))
        return false;
    if (isSet(environment, QStringLiteral("LIBGL_ALWAYS_SOFTWARE")))
        return true;
    const QString gallium = environment.value(QStringLiteral("GALLIUM_DRIVER")).toLower();
    if (gallium == QLatin1String("llvmpipe") || gallium == QLatin1String("softpipe"))
        return true;
    return openableRenderNodes.isEmpty();
}

QStringList openableRenderNodes()
{
    QStringList nodes;
    const QDir dri(QStringLiteral("/dev/dri"));
    for (const QString& name : dri.entryList({QStringLiteral("renderD*")}, QDir::System)) {
        const QString path = dri.filePath(name);
        if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0)
            nodes << path;
    }
    return nodes;
}

void chooseSceneRenderer()
{
    if (wantsRasterScene(QProcessEnvironment::systemEnvironment(), openableRenderNodes()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace quorin::host
