#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace quorin::host {

/// Without a GPU, OpenGL is Mesa's software rasteriser, which compiles every shader with LLVM at
/// first use: about a hundred megabytes resident and a slow first frame of each new screen, to
/// draw what Qt Quick's own raster renderer draws directly (and only where something changed).
/// True when the window should use that raster renderer: no GPU render node can be opened, or
/// the environment asks Mesa for software rendering. A renderer the user chose (QT_QUICK_BACKEND,
/// QSG_RHI_BACKEND) is always kept.
[[nodiscard]] bool wantsRasterScene(const QProcessEnvironment& environment, const QStringList& openableRenderNodes);

/// The render nodes (/dev/dri/renderD*) this process may open for reading and writing.
[[nodiscard]] QStringList openableRenderNodes();

/// Chooses the raster renderer for every window when wantsRasterScene says so. Before the first
/// window is made.
void chooseSceneRenderer();

} // namespace quorin::host
