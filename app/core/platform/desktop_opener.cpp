#include "core/platform/desktop_opener.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>

namespace quorin {

namespace {

/// How long the opener has to report that nothing opens the file; one still running then has
/// started an application and is left to it.
constexpr std::chrono::milliseconds openerVerdict{5000};

} // namespace

QCoro::Task<bool> openWithDesktop(QUrl url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        co_return QDesktopServices::openUrl(url);
    // Not started detached: only its exit status tells a file that no application opens. The
    // path is one argument of its own, never read by a shell.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QPointer<QProcess> watched(process);
    process->start();
    const auto ended = co_await qCoro(process, &QProcess::finished, openerVerdict);
    if (!watched)
        co_return false;
    if (!ended) {
        if (watched->state() == QProcess::NotRunning) {
            watched->deleteLater();
            co_return false;
        }
        // Still running: it has started an application; it goes when it ends.
        QObject::connect(watched.data(), &QProcess::finished, watched.data(), &QObject::deleteLater);
        co_return true;
    }
    watched->deleteLater();
    const auto [exitCode, exitStatus] = *ended;
    co_return exitStatus == QProcess::NormalExit && exitCode == 0;
}

} // namespace quorin
