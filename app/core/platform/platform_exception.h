#pragma once

#include <QString>
#include <QVariant>

#include <stdexcept>

namespace quorin {

/// A method channel's error reply: a code, a message and optional details, as the handler gave them.
class PlatformException : public std::runtime_error
{
public:
    PlatformException(QString code, QString message, QVariant details = {})
        : std::runtime_error(("PlatformException(" + code + ", " + message + ")").toStdString()),
          code_(std::move(code)), message_(std::move(message)), details_(std::move(details))
    {
    }

    [[nodiscard]] const QString& code() const { return code_; }
    [[nodiscard]] const QString& message() const { return message_; }
    [[nodiscard]] const QVariant& details() const { return details_; }

private:
    QString code_;
    QString message_;
    QVariant details_;
};

/// No handler answers the channel, or its handler does not know the method.
class MissingPluginException : public std::runtime_error
{
public:
    MissingPluginException(const QString& method, const QString& channel)
        : std::runtime_error(("MissingPluginException(No implementation found for method " + method
                              + " on channel " + channel + ")")
                                 .toStdString())
    {
    }
};

} // namespace quorin
