#pragma once

#include <QByteArray>
#include <QString>
#include <QCoroTask>

#include <memory>
#include <optional>
#include <stdexcept>

namespace quorin {

/// A keychain operation that failed (no keychain, locked, refused, …).
class SecretStoreException : public std::runtime_error
{
public:
    /// text names the operation and the item; reason is what the keychain said (text when empty).
    explicit SecretStoreException(const std::string& text, QString reason = {})
        : std::runtime_error(text), reason_(reason.isEmpty() ? QString::fromStdString(text) : std::move(reason))
    {
    }

    /// The keychain's own form: Keychain read of "key" failed: reason.
    [[nodiscard]] static SecretStoreException failed(const char* operation, const QString& key, const QString& reason)
    {
        return SecretStoreException(std::string("Keychain ") + operation + " of \"" + key.toStdString()
                                        + "\" failed: " + reason.toStdString(),
                                    reason);
    }

    [[nodiscard]] const QString& reason() const noexcept { return reason_; }

private:
    QString reason_;
};

/// The platform's secure store of named secrets (the desktop keychain). Values are the items' text
/// as UTF-8 bytes, so callers can wipe their copies. Failures throw SecretStoreException.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    /// The item's value, or none when there is no such item.
    virtual QCoro::Task<std::optional<QByteArray>> read(QString key) = 0;
    /// Creates or replaces the item.
    virtual QCoro::Task<> write(QString key, QByteArray value) = 0;
    /// Deletes the item; an absent item is not a failure.
    virtual QCoro::Task<> remove(QString key) = 0;
    /// Whether the item exists.
    virtual QCoro::Task<bool> contains(QString key);
    /// Starts connecting to the store in the background, so that the first request does not wait
    /// for it; nothing happens where there is nothing to connect to.
    virtual void prepare() {}

    /// The desktop keychain under the application's service name, shared by the process.
    [[nodiscard]] static std::shared_ptr<SecretStore> platform();
};

} // namespace quorin
