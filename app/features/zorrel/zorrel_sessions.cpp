/*
 * Keeps the browser sessions in a vector, each holding its id, a copy of the key and an expiry
 * taken from the injected clock. create() adds a session with a fresh token and resets the shared
 * throttle. validate() finds a session by id in constant time, drops it if expired, and otherwise
 * moves its expiry on by lifetime. After that, keptList() and keepList() reach the same session by
 * a plain id match. destroy(), destroyAll() and sweepExpired() remove sessions from the vector.
 */
#include "features/zorrel/zorrel_sessions.h"

#include "features/zorrel/zorrel_security.h"

namespace quorin {

ZorrelSessions::ZorrelSessions(const Clock& clock, UnlockThrottle& throttle)
    : clock_(clock), throttle_(throttle)
{
}

const ZorrelSession& ZorrelSessions::create(const SecretKey& key)
{
    // The reset comes before the push, so a successful browser unlock clears the back-off that the
    // app shares.
    throttle_.reset();
    sessions_.push_back(ZorrelSession{ZorrelSecurity::newToken(), key, clock_.now() + lifetime});
    // The reference points into the vector, so a later create() or any removal may move or drop
    // the session it names.
    return sessions_.back();
}

std::optional<ZorrelSession> ZorrelSessions::validate(std::optional<QByteArrayView> sessionId)
{
    if (!sessionId)
        return std::nullopt;
    // Every id is compared in full, so the time taken tells nothing about which one came close.
    std::ptrdiff_t found = -1;
    // The loop never breaks on a match; if two ids matched, the last one would win.
    for (std::size_t i = 0; i < sessions_.size(); ++i) {
        const QByteArray id = sessions_[i].sessionId.toLatin1();
        if (ZorrelSecurity::constantTimeEquals(id, *sessionId))
            found = static_cast<std::ptrdiff_t>(i);
    }
    if (found < 0)
        return std::nullopt;
    const Clock::Instant now = clock_.now();
    ZorrelSession& session = sessions_[static_cast<std::size_t>(found)];
    // Expiry is strict. Created at t=0 with a 300 s lifetime, a request at exactly 300 s is let in
    // and pushes the expiry to 600 s, while a first request at 301 s is refused and erases the
    // session.
    if (now > session.expiresAt) {
        sessions_.erase(sessions_.begin() + found);
        return std::nullopt;
    }
    session.expiresAt = now + lifetime;
    // Only these three fields are copied, so the returned session always has an empty keptList.
    return ZorrelSession{session.sessionId, session.key, session.expiresAt};
}

// Both take the id of a session that validate() has let in: no need to compare in constant time.
const ZorrelKeptList* ZorrelSessions::keptList(const QString& sessionId) const
{
    for (const ZorrelSession& session : sessions_) {
        if (session.sessionId == sessionId)
            return session.keptList ? &*session.keptList : nullptr;
    }
    return nullptr;
}

void ZorrelSessions::keepList(const QString& sessionId, ZorrelKeptList list)
{
    const Clock::Instant now = clock_.now();
    for (ZorrelSession& session : sessions_) {
        if (session.sessionId == sessionId) {
            // This uses the same liveness rule as validate(), but it neither erases the session
            // nor extends its expiry.
            if (now <= session.expiresAt)
                session.keptList = std::move(list);
            return;
        }
    }
}

void ZorrelSessions::dropKeptLists()
{
    for (ZorrelSession& session : sessions_)
        session.keptList.reset();
}

void ZorrelSessions::destroy(const QString& sessionId)
{
    std::erase_if(sessions_, [&](const ZorrelSession& s) { return s.sessionId == sessionId; });
}

void ZorrelSessions::destroyAll()
{
    sessions_.clear();
}

void ZorrelSessions::sweepExpired()
{
    const Clock::Instant now = clock_.now();
    // Uses the same strict comparison as validate(): a session expiring exactly now survives this
    // sweep.
    std::erase_if(sessions_, [&](const ZorrelSession& s) { return now > s.expiresAt; });
}

} // namespace quorin
