#pragma once

#include "core/crypto/secret_key.h"
#include "data/models/password_entry.h"
#include "state/zorrel_listing.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorin {

/// The vault controller's browser-vault operations that the API calls. Each takes the session's
/// key: while the app is unlocked they work on the open vault, while it is locked on the vault file
/// opened with that key; all of them run one at a time on the controller's chain.
class ZorrelVaultOperations
{
public:
    /// From the stored entry to its new version.
    using EntryChange = std::function<PasswordEntry(const PasswordEntry&)>;

    virtual ~ZorrelVaultOperations() = default;

    /// The browser-vault records in vault order: in a browser-vault category, with url, userId and
    /// password all non-blank.
    virtual QCoro::Task<QList<PasswordEntry>> zorrelList(SecretKey key) = 0;
    /// Files the entry under the browser-vault category (made when missing) and saves.
    virtual QCoro::Task<void> zorrelCreate(SecretKey key, PasswordEntry entry) = 0;
    /// The new version, or none for an unknown id (nothing saved). Any entry of the vault.
    virtual QCoro::Task<std::optional<PasswordEntry>> zorrelUpdate(SecretKey key, QString id,
                                                                   EntryChange change) = 0;
    /// False for an unknown id (nothing saved). Any entry of the vault.
    virtual QCoro::Task<bool> zorrelDelete(SecretKey key, QString id) = 0;
    /// The entry's password, or none for an unknown id. Any entry of the vault.
    virtual QCoro::Task<std::optional<QString>> zorrelReadPassword(SecretKey key, QString id) = 0;

    /// True while the app is unlocked under another data key than this one: the session was opened
    /// before the vault was reset and set up anew, so it must not reach the new vault.
    [[nodiscard]] virtual bool isForeignSessionKey(const SecretKey& key) const = 0;

    /// zorrelList for a caller that keeps its answer between requests (VaultController::
    /// zorrelListKept). Here: the records of zorrelList, never to be kept.
    virtual QCoro::Task<void> zorrelListKept(SecretKey key, ZorrelListKeeper& keeper)
    {
        const QList<PasswordEntry> records = co_await zorrelList(std::move(key));
        keeper.listed(records, std::nullopt);
    }
};

} // namespace quorin
