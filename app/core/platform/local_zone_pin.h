#pragma once

// Local times are built by the thousand (every time of every record in a vault read). With TZ
// unset, glibc checks /etc/localtime again for each one; with TZ naming a zone it reads the zone
// once. So when the user has not set TZ, start-up sets it to the zone the system's setting names,
// and each bulk read first looks whether that setting has changed meanwhile, so that a change of
// the system's zone is still followed.

#include <QByteArray>

#include <functional>
#include <optional>

namespace quorin {

class LocalZonePin
{
public:
    /// The zone the system's setting names ("Europe/Berlin"), or none when it names none.
    using ZoneSource = std::function<std::optional<QByteArray>()>;

    /// On the main thread, before any other thread starts (it may add to the environment). A TZ
    /// the user set is left alone, and so is a system setting that names no zone.
    static void pinAtStartup(ZoneSource source = &systemZone);

    /// At the start of a bulk read: when the zone was pinned and the system's setting now names
    /// another one, the pin follows it. Only replaces the value of TZ, which glibc does without
    /// freeing the old one, so a reader on another thread never sees it half written.
    static void follow();

    [[nodiscard]] static bool pinned();

    /// The zone that /etc/localtime links to, when it links to a readable file of the zone folder.
    [[nodiscard]] static std::optional<QByteArray> systemZone();
};

} // namespace quorin
