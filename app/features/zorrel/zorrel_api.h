#pragma once

#include "features/zorrel/zorrel_kept_list.h"
#include "features/zorrel/zorrel_vault_operations.h"

#include "core/crypto/secret_key.h"
#include "data/models/json_fields.h"
#include "data/models/password_entry.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace quorin {

/// An answer of the API: the HTTP status and the JSON value the body carries.
struct ZorrelReply
{
    int status = 200;
    Json body;
};

/// A field of a request body: its text when it is a JSON string, else (also without a body) the
/// empty text.
[[nodiscard]] QString zorrelTextField(const std::optional<Json>& body, const char* key);

/// The fields of an entry as the page sends them.
struct ZorrelEntryFields
{
    QString title;
    QString url;
    QString userId;
    /// None when the body carries no password text: an update then keeps the stored one.
    std::optional<QString> password;
    QString note;

    [[nodiscard]] static ZorrelEntryFields fromBody(const Json& body);
};

/// Where one session keeps its list answer between requests. Both are called in the list's turn on
/// the vault controller's chain; either may be empty (nothing is kept).
struct ZorrelListSlot
{
    /// The answer kept now, or null.
    std::function<const ZorrelKeptList*()> kept;
    /// Keeps a new answer in place of the one before.
    std::function<void(ZorrelKeptList)> keep;
};

/// Turns browser-vault API calls into the vault controller's browser-vault operations, each with
/// the session's key. Takes the request's parsed body (none when it was missing or not a JSON
/// object) and answers with a status and JSON; the HTTP side (routes, headers, sessions) is the
/// service's.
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
    /// The browser-vault records, latest update first: the body {"entries": [their entry objects]},
    /// written straight out (the page asks for it often, and it can be long). The answer is kept in
    /// the slot and given again for as long as the vault stays at the version it was built from.
    QCoro::Task<QByteArray> listEntries(SecretKey key, ZorrelListSlot slot = {});
    /// 200 {"entry": the entry object}; 400 {"error":"invalid"} without a body, when the title is
    /// blank or the url is not a safe site address.
    QCoro::Task<ZorrelReply> createEntry(SecretKey key, std::optional<Json> body);
    /// 200 {"entry": the new version's entry object}; 400 {"error":"invalid"} for invalid input or
    /// an unknown id. The password is changed only when the body gives one.
    QCoro::Task<ZorrelReply> updateEntry(SecretKey key, QString id, std::optional<Json> body);
    /// 200 {"ok":true}; 404 {"error":"notFound"} for an unknown id.
    QCoro::Task<ZorrelReply> deleteEntry(SecretKey key, QString id);
    /// 200 {"password": its text}; 404 {"error":"notFound"} for an unknown id.
    QCoro::Task<ZorrelReply> readPassword(SecretKey key, QString id);

    /// The entry object: every field but the password, which only "hasPassword" reveals.
    [[nodiscard]] static Json toListJson(const PasswordEntry& entry);
    /// Appends the compact JSON text of toListJson(entry) to out.
    static void appendListJson(QByteArray& out, const PasswordEntry& entry);

    /// The body of the list answer for these records.
    [[nodiscard]] static QByteArray listBody(const QList<PasswordEntry>& entries);

private:
    ZorrelVaultOperations& vault_;
    Unlocker unlocker_;
};

} // namespace quorin
