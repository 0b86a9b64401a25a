#pragma once

#include "features/zorrel/zorrel_vault_operations.h"

#include "core/crypto/secret_key.h"
#include "data/models/json_fields.h"
#include "data/models/password_entry.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace quorin {

/// Turns browser-vault API calls into the vault controller's browser-vault operations, each with
/// the session's key.
class ZorrelApi
{
public:
    /// Unwraps the data key from the key file with a password; fails on a wrong password or an
    /// unreadable key file.
    using Unlocker = std::function<QCoro::Task<SecretKey>(QString password)>;

    /// The vault must outlive the API.
    ZorrelApi(ZorrelVaultOperations& vault, Unlocker unlocker);

    /// The data key, or none on any failure.
    QCoro::Task<std::optional<SecretKey>> unlock(QString password);
    /// The browser-vault records, latest update first, as entry objects.
    QCoro::Task<Json> listEntries(SecretKey key);
    /// The entry object, or none when the title is blank or the url is not a safe site address.
    QCoro::Task<std::optional<Json>> createEntry(SecretKey key, QString title, QString url,
                                                 QString userId, QString password, QString note);
    /// The entry object of the new version, or none for invalid input or an unknown id. The
    /// password is changed only when one is given.
    QCoro::Task<std::optional<Json>> updateEntry(SecretKey key, QString id, QString title,
                                                 QString url, QString userId,
                                                 std::optional<QString> password, QString note);
    QCoro::Task<bool> deleteEntry(SecretKey key, QString id);
    QCoro::Task<std::optional<QString>> readPassword(SecretKey key, QString id);

    /// The entry object: every field but the password, which only "hasPassword" reveals.
    [[nodiscard]] static Json toListJson(const PasswordEntry& entry);

private:
    ZorrelVaultOperations& vault_;
    Unlocker unlocker_;
};

} // namespace quorin
