// Time from process start to the first frame of the unlock screen, beside a bare Qt Quick window in
// the Material style on the same machine. Each iteration starts a fresh process (this program in a
// child mode); the child reports how long after its start it drew that frame. Printed, not asserted.
// Both children draw with the renderer the app chooses on this machine (the raster one where OpenGL
// would be software; QSG_RHI_BACKEND=opengl keeps OpenGL for both).
// Needs a session bus with a keychain: without one, it runs itself again inside scripts/test-env.

#include "app_entry.h"
#include "bench_main.h"
#include "scene_renderer.h"
#include "core/platform/local_zone_pin.h"
#include "state/vault_controller.h"

#include <benchmark/benchmark.h>

#include <QCoroTask>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

/// Prints the milliseconds since the parent started this process, then ends it.
void reportAndQuit()
{
    const long long started = std::atoll(std::getenv("QUORIN_BENCH_T0"));
    std::printf("%.3f\n", static_cast<double>(nowNs() - started) / 1e6);
    std::fflush(stdout);
    std::_Exit(0);
}

bool unlockScreenShown(QQuickWindow* window)
{
    auto* screen = window->findChild<QQuickItem*>(QStringLiteral("unlockScreen"));
    return screen && screen->isVisible();
}

int childApp(int argc, char* argv[])
{
    // As the app's own start does, first and before any other thread.
    quorin::LocalZonePin::pinAtStartup();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    quorin::host::chooseSceneRenderer();
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [](QObject* object) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            return;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
            if (unlockScreenShown(window))
                reportAndQuit();
        });
    });
    QCoro::Task<> started = quorin::runApp(engine);
    return QGuiApplication::exec();
}

int childBare(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    quorin::host::chooseSceneRenderer();
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [](QObject* object) {
        if (auto* window = qobject_cast<QQuickWindow*>(object))
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { reportAndQuit(); });
    });
    engine.loadData("import QtQuick\nimport QtQuick.Controls\nApplicationWindow { width: 1024; height: 720; visible: true; "
                    "Column { anchors.centerIn: parent; Label { text: \"Quorin\" } TextField { placeholderText: \"Master password\" } "
                    "Button { text: \"Unlock\" } } }\n");
    return QGuiApplication::exec();
}

/// Sets up a vault in the data folder, so that the app's children start on the unlock screen.
int childPrepare(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));
    quorin::VaultController controller;
    int code = 1;
    auto run = [&]() -> QCoro::Task<> {
        try {
            co_await controller.bootstrap();
            if (controller.status() == quorin::AppStatus::needsSetup)
                co_await controller.setupMasterPassword(QStringLiteral("Bench#2024"), QStringLiteral("benchmark"));
            code = 0;
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "startup_bench: could not set up a vault: %s\n", failure.what());
        }
        QCoreApplication::exit(code);
    };
    QTimer::singleShot(0, [&] { run(); });
    QGuiApplication::exec();
    return code;
}

QString self;
QTemporaryDir* dataHome = nullptr;

/// How a child starts: with the caches of the starts before it, or as a new user's first start (a
/// HOME, cache and configuration folder of its own, made just for it: no QML disk cache, no
/// fontconfig cache, no shader cache).
enum class Home { warm, fresh };

std::optional<double> runChild(const char* mode, Home home = Home::warm)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome->path());
    QTemporaryDir freshHome;
    if (home == Home::fresh) {
        if (!freshHome.isValid())
            return std::nullopt;
        env.insert(QStringLiteral("HOME"), freshHome.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), freshHome.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), freshHome.filePath(QStringLiteral(".config")));
    }
    env.insert(QStringLiteral("QUORIN_BENCH_T0"), QString::number(nowNs()));
    child.setProcessEnvironment(env);
    child.start(self, {QString::fromLatin1(mode)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        child.kill();
        return std::nullopt;
    }
    bool ok = false;
    const double ms = QString::fromUtf8(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(ms) : std::nullopt;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Figures
{
    std::vector<double> appTimes;
    std::vector<double> bareTimes;
    /// Each app start over the bare window started just before it: the machine's drift over a run
    /// (caches, other load) then weighs on both sides of each ratio alike.
    std::vector<double> pairedRatios;
};
Figures warmFigures;
Figures freshFigures;

Figures& figuresOf(Home home) { return home == Home::fresh ? freshFigures : warmFigures; }

void BM_BareMaterialWindowFirstFrame(benchmark::State& state, Home home)
{
    for (auto _ : state) {
        const std::optional<double> ms = runChild("--bare", home);
        if (!ms) {
            state.SkipWithError("the child did not report its first frame");
            return;
        }
        figuresOf(home).bareTimes.push_back(*ms);
        state.SetIterationTime(*ms / 1000.0);
    }
}
void BM_AppUnlockScreenFirstFrame(benchmark::State& state, Home home)
{
    for (auto _ : state) {
        const std::optional<double> bare = runChild("--bare", home);
        const std::optional<double> ms = runChild("--app", home);
        if (!ms || !bare) {
            state.SkipWithError("the child did not report its first frame");
            return;
        }
        figuresOf(home).appTimes.push_back(*ms);
        figuresOf(home).pairedRatios.push_back(*ms / *bare);
        state.SetIterationTime(*ms / 1000.0);
    }
}
BENCHMARK_CAPTURE(BM_BareMaterialWindowFirstFrame, warm, Home::warm)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(BM_AppUnlockScreenFirstFrame, warm, Home::warm)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
// The first start of every new user.
BENCHMARK_CAPTURE(BM_BareMaterialWindowFirstFrame, freshHome, Home::fresh)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(BM_AppUnlockScreenFirstFrame, freshHome, Home::fresh)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

std::optional<int> childModeOrRestart(int argc, char** argv)
{
    if (argc >= 2) {
        const std::string mode = argv[1];
        if (mode == "--app")
            return childApp(argc, argv);
        if (mode == "--bare")
            return childBare(argc, argv);
        if (mode == "--prepare")
            return childPrepare(argc, argv);
    }
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") || !std::getenv("QUORIN_BENCH_IN_ENV")) {
        // A private session bus with a throw-away keyring, temporary folders and no real user data.
        setenv("QUORIN_BENCH_IN_ENV", "1", 1);
        const std::string testEnv = std::string(QUORIN_SOURCE_DIR) + "/scripts/test-env";
        std::vector<char*> args{const_cast<char*>(testEnv.c_str()), argv[0]};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(testEnv.c_str(), args.data());
        std::perror("startup_bench: scripts/test-env");
        return 1;
    }
    return std::nullopt;
}

bool prepareVault()
{
    self = QCoreApplication::applicationFilePath();
    static QTemporaryDir data;
    dataHome = &data;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        std::fprintf(stderr, "startup_bench: QT_QPA_PLATFORM=%s (run under xvfb-run with xcb for a real display)\n",
                     qgetenv("QT_QPA_PLATFORM").constData());
    QProcess prepare;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    prepare.setProcessEnvironment(env);
    prepare.start(self, {QStringLiteral("--prepare")});
    if (!prepare.waitForFinished(120000) || prepare.exitCode() != 0) {
        std::fprintf(stderr, "startup_bench: preparing the vault failed\n%s\n", prepare.readAllStandardError().constData());
        return false;
    }
    return true;
}

void printRatio()
{
    const bool raster = quorin::host::wantsRasterScene(QProcessEnvironment::systemEnvironment(),
                                                       quorin::host::openableRenderNodes());
    std::printf("renderer of both: %s\n", raster ? "Qt Quick's raster renderer" : "the default (OpenGL)");
    for (const auto& [name, figures] : {std::pair<const char*, const Figures&>{"warm", warmFigures},
                                        std::pair<const char*, const Figures&>{"fresh HOME", freshFigures}}) {
        if (figures.appTimes.empty() || figures.bareTimes.empty())
            continue;
        const double app = medianOf(figures.appTimes);
        const double bare = medianOf(figures.bareTimes);
        std::printf("%s: median first frame: app unlock screen %.1f ms, bare Material window %.1f ms, ratio %.2f; "
                    "median of each app start over the bare start just before it %.2f (target at most 1.30)\n",
                    name, app, bare, app / bare, medianOf(figures.pairedRatios));
    }
}

const quorin::bench::RegisterMainSteps steps({
    .beforeApplication = &childModeOrRestart,
    .setUp = &prepareVault,
    .tearDown = &printRatio,
});

} // namespace
