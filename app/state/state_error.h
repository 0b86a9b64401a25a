#pragma once

#include <QString>

#include <stdexcept>

namespace quorin {

/// An operation asked of an object in a state that does not allow it (the vault is locked, the
/// drive is not connected). what() is "Bad state: <message>".
class StateError : public std::runtime_error
{
public:
    explicit StateError(const QString& message)
        : std::runtime_error("Bad state: " + message.toStdString())
        , message_(message)
    {
    }

    /// The message without the prefix.
    [[nodiscard]] const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

} // namespace quorin
