#pragma once

// One python3-dbusmock service (a template or a mock of its own) on the test session bus, up
// when constructed and stopped when the object goes; its method calls are logged for calls().

#include "support/test_support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

namespace quorin::test {

/// Waits up to 20 s until name is (or is no longer) owned on the session bus.
inline bool waitForBusName(const QString& name, bool registered)
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value() == registered)
            return true;
        QThread::msleep(20);
    }
    return false;
}

class DbusMockService
{
public:
    /// arguments follow "python3 -m dbusmock --session", e.g. {"--template", "logind"}.
    DbusMockService(const QString& name, const QStringList& arguments) : name_(name)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(systemPython(), QStringList{"-m", "dbusmock", "--session", "-l", log_.filePath("calls")} + arguments);
        if (!waitForBusName(name, true))
            throw std::runtime_error("fake " + name.toStdString() + " did not start");
    }
    ~DbusMockService()
    {
        process_.terminate();
        process_.waitForFinished(10000);
        waitForBusName(name_, false);
    }
    DbusMockService(const DbusMockService&) = delete;
    DbusMockService& operator=(const DbusMockService&) = delete;

    /// The method calls logged so far.
    [[nodiscard]] QByteArray calls() const
    {
        QFile file(log_.filePath("calls"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString name_;
    QTemporaryDir log_;
    QProcess process_;
};

} // namespace quorin::test
