#include "core/platform/local_zone_pin.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <cstdlib>
#include <ctime>
#include <mutex>

#include <unistd.h>

namespace quorin {

namespace {

// What TZ says when the system's setting names no zone any more: glibc reads that file once.
constexpr char unnamedZone[] = ":/etc/localtime";

struct PinState
{
    std::mutex mutex;
    LocalZonePin::ZoneSource source;
    QByteArray value; // what TZ was last set to; empty while not pinned
};

PinState& state()
{
    static PinState pin;
    return pin;
}

void setZone(const QByteArray& value)
{
    ::setenv("TZ", value.constData(), 1);
    ::tzset();
}

bool plainZoneName(const QByteArray& name)
{
    if (name.isEmpty() || name.startsWith('/') || name.contains(".."))
        return false;
    for (const char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/'
                             || c == '_' || c == '-' || c == '+';
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace

void LocalZonePin::pinAtStartup(ZoneSource source)
{
    PinState& pin = state();
    const std::lock_guard lock(pin.mutex);
    pin.value.clear();
    pin.source = source ? std::move(source) : ZoneSource([] { return systemZone(); });
    if (std::getenv("TZ"))
        return;
    const std::optional<QByteArray> zone = pin.source();
    if (!zone)
        return;
    pin.value = *zone;
    setZone(pin.value);
}

void LocalZonePin::follow()
{
    PinState& pin = state();
    const std::lock_guard lock(pin.mutex);
    if (pin.value.isEmpty())
        return;
    const QByteArray zone = pin.source().value_or(QByteArray(unnamedZone));
    if (zone == pin.value)
        return;
    pin.value = zone;
    setZone(pin.value);
}

bool LocalZonePin::pinned()
{
    PinState& pin = state();
    const std::lock_guard lock(pin.mutex);
    return !pin.value.isEmpty();
}

std::unique_ptr<QObject> LocalZonePin::watchSystemSetting(const QString& link)
{
    auto watcher = std::make_unique<QFileSystemWatcher>();
    // A new setting replaces the link (a rename in its folder); a zone file updated in place
    // changes the file it points to. Cheap either way: follow() reads one link.
    watcher->addPath(QFileInfo(link).absolutePath());
    watcher->addPath(link);
    QFileSystemWatcher* raw = watcher.get();
    const auto changed = [raw, link] {
        follow();
        // A replaced file is no longer watched under its name.
        if (!raw->files().contains(link))
            raw->addPath(link);
    };
    QObject::connect(raw, &QFileSystemWatcher::directoryChanged, raw, changed);
    QObject::connect(raw, &QFileSystemWatcher::fileChanged, raw, changed);
    return watcher;
}

QProcessEnvironment LocalZonePin::userEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (pinned())
        environment.remove(QStringLiteral("TZ"));
    return environment;
}

std::optional<QByteArray> LocalZonePin::systemZone(const QString& setting)
{
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(setting).constData(), target, sizeof target - 1);
    if (length <= 0)
        return std::nullopt;
    const QByteArray link(target, static_cast<qsizetype>(length));
    const qsizetype at = link.lastIndexOf("zoneinfo/");
    if (at < 0)
        return std::nullopt;
    const QByteArray name = link.mid(at + 9);
    if (!plainZoneName(name))
        return std::nullopt;
    // glibc looks the name up in its zone folder: the link's file must be the one found there.
    const QByteArray folder = std::getenv("TZDIR") ? QByteArray(std::getenv("TZDIR")) : QByteArray("/usr/share/zoneinfo");
    const QFileInfo file(QString::fromLocal8Bit(folder + '/' + name));
    if (!file.isFile() || !file.isReadable())
        return std::nullopt;
    return name;
}

} // namespace quorin
