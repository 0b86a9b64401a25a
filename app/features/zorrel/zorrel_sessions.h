#pragma once

#include "features/zorrel/zorrel_session.h"

#include "core/util/clock.h"
#include "core/util/unlock_throttle.h"

#include <QByteArrayView>

#include <chrono>
#include <optional>
#include <vector>

namespace quorin {

/// The browser sessions and the shared unlock throttle they count failures in. Plain state of the
/// UI thread.
class ZorrelSessions
{
public:
    static constexpr std::chrono::seconds lifetime{300};

    /// The clock and the throttle must outlive the sessions.
    ZorrelSessions(const Clock& clock, UnlockThrottle& throttle);

    /// A new session holding the key; resets the shared throttle (a browser unlock also clears the
    /// app's back-off).
    const ZorrelSession& create(const SecretKey& key);
    /// The live session with that id, its expiry moved on; none for no id, an unknown id or an
    /// expired one (which is destroyed). Ids are compared in constant time. The copy carries no
    /// kept list (keptList() reads it where it is kept).
    [[nodiscard]] std::optional<ZorrelSession> validate(std::optional<QByteArrayView> sessionId);
    /// The list answer kept for that session; null when it keeps none or is gone.
    [[nodiscard]] const ZorrelKeptList* keptList(const QString& sessionId) const;
    /// Keeps a list answer for a live session, in place of the one before; nothing for a session
    /// that is gone or past its expiry.
    void keepList(const QString& sessionId, ZorrelKeptList list);
    /// Every session drops its kept list (the app locked).
    void dropKeptLists();
    void destroy(const QString& sessionId);
    /// Every key wiped, no session left.
    void destroyAll();
    /// Drops the sessions past their expiry, so unused keys do not linger.
    void sweepExpired();

    void recordFailure() { throttle_.recordFailure(); }
    [[nodiscard]] std::optional<int> retryAfterSeconds() const
    {
        return throttle_.retryAfterSeconds();
    }

    [[nodiscard]] qsizetype count() const { return static_cast<qsizetype>(sessions_.size()); }

private:
    const Clock& clock_;
    UnlockThrottle& throttle_;
    std::vector<ZorrelSession> sessions_;
};

} // namespace quorin
