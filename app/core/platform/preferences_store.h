#pragma once

// The platform's key-value preferences: display and behaviour settings that are not secrets.

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

namespace quorin {

/// The preferences could not be read or written. what() is the log's English text; the screens
/// word the operation and the file in the interface's language.
class PreferencesException : public std::runtime_error
{
public:
    enum class Operation { read, save };

    PreferencesException(Operation operation, QString path)
        : std::runtime_error(std::string("Preferences could not be ") + (operation == Operation::read ? "read" : "saved")
                             + ": " + path.toStdString()),
          operation_(operation), path_(std::move(path))
    {
    }

    [[nodiscard]] Operation operation() const { return operation_; }
    /// The preferences file, or "memory" for the in-memory store.
    [[nodiscard]] const QString& path() const { return path_; }

private:
    Operation operation_;
    QString path_;
};

class PreferencesStore
{
public:
    virtual ~PreferencesStore() = default;

    /// The stored value, or none when the key is absent. Throws PreferencesException.
    [[nodiscard]] virtual std::optional<QVariant> value(const QString& key) const = 0;
    /// Stores the value and makes it durable before returning. Throws PreferencesException.
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    /// Removes the key; an absent key is not a failure. Throws PreferencesException.
    virtual void remove(const QString& key) = 0;
    /// Removes every key. Throws PreferencesException.
    virtual void clear() = 0;

    // Typed reads. A value stored as something else (a hand-edited file) reads as absent, so that
    // one bad key falls back to its default instead of hiding every other setting.
    [[nodiscard]] std::optional<bool> boolValue(const QString& key) const;
    [[nodiscard]] std::optional<int> intValue(const QString& key) const;
    [[nodiscard]] std::optional<QString> stringValue(const QString& key) const;

    /// The user's preferences file, shared by the process.
    [[nodiscard]] static std::shared_ptr<PreferencesStore> platform();
};

} // namespace quorin
