#pragma once

// Local times are built by the thousand (every time of every record in a vault read). With TZ
// unset, glibc checks /etc/localtime again for each one; with TZ naming a zone it reads the zone
// once. So when the user has not set TZ, start-up sets it to the zone the system's setting names,
// and a watch on that setting follows a change of the system's zone as it happens (each bulk read
// also looks first, in case the watch could not be set up). Programs the app starts get the
// environment the user gave, without the pinned TZ.

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorin {

class LocalZonePin
{
public:
    /// The zone the system's setting names ("Europe/Berlin"), or none when it names none.
    using ZoneSource = std::function<std::optional<QByteArray>()>;

    /// On the main thread, before any other thread starts (it may add to the environment). A TZ
    /// the user set is left alone, and so is a system setting that names no zone.
    /// No source: the system's setting.
    static void pinAtStartup(ZoneSource source = {});

    /// At the start of a bulk read: when the zone was pinned and the system's setting now names
    /// another one, the pin follows it. Only replaces the value of TZ, which glibc does without
    /// freeing the old one, so a reader on another thread never sees it half written.
    static void follow();

    [[nodiscard]] static bool pinned();

    /// Follows every change of the setting at link (the link and its folder are watched, served by
    /// the calling thread's event loop) until the returned object is destroyed.
    [[nodiscard]] static std::unique_ptr<QObject> watchSystemSetting(
        const QString& link = QString::fromLatin1(systemSetting));

    /// This process's environment as the user gave it: without the TZ that the pin set.
    [[nodiscard]] static QProcessEnvironment userEnvironment();

    /// The zone that link (the system's setting) points to, when it points to a readable file of
    /// the zone folder.
    [[nodiscard]] static std::optional<QByteArray> systemZone(const QString& link = QString::fromLatin1(systemSetting));

    static constexpr char systemSetting[] = "/etc/localtime";
};

} // namespace quorin
