/*
 * Checks wantsRasterScene against a table of environments and render-node lists: raster is
 * expected when no render node exists or software OpenGL is asked for, and never once the user has
 * picked a Qt Quick backend or graphics API.
 */
#include "scene_renderer.h"

#include <gtest/gtest.h>

using quorin::host::wantsRasterScene;

namespace {

struct RendererCase
{
    const char* name;
    QList<QPair<QString, QString>> environment;
    QStringList renderNodes;
    bool raster;
};

} // namespace

TEST(SceneRenderer, rasterOnlyWhereOpenGlWouldBeSoftwareAndTheUserChoseNothing)
{
    // A render node path, standing for a machine with a GPU.
    const QStringList gpu{QStringLiteral("/dev/dri/renderD128")};
    const RendererCase cases[] = {
        {"a GPU", {}, gpu, false},
        {"no render node", {}, {}, true},
        {"software forced", {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, gpu, true},
        {"software forced off", {{"LIBGL_ALWAYS_SOFTWARE", "0"}}, gpu, false},
        {"llvmpipe asked for", {{"GALLIUM_DRIVER", "llvmpipe"}}, gpu, true},
        {"another Gallium driver", {{"GALLIUM_DRIVER", "zink"}}, gpu, false},
        {"the user's Qt Quick backend", {{"QT_QUICK_BACKEND", "rhi"}}, {}, false},
        {"the user's graphics API", {{"QSG_RHI_BACKEND", "opengl"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}}, {}, false},
    };
    for (const RendererCase& c : cases) {
        // The inherited environment is cleared at once, so the machine running the test cannot
        // sway the result.
        QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);
        environment.clear();
        for (const auto& [name, value] : c.environment)
            environment.insert(name, value);
        // The case name goes with each failure, so a failing row can be found in the table.
        EXPECT_EQ(wantsRasterScene(environment, c.renderNodes), c.raster) << c.name;
    }
}
