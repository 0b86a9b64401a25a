#pragma once

#include <QString>

#include <stdexcept>

namespace quorin {

/// A file that is not a readable backup. Its messages are fixed Korean texts, whatever the UI
/// language; the text form is "InvalidBackupException: " followed by the message.
class InvalidBackupException : public std::runtime_error
{
public:
    /// The file is not UTF-8 JSON, or its top level is not an object.
    static QString unreadableMessage();
    /// "format" is missing or is not "quorin-backup".
    static QString notBackupMessage();

    explicit InvalidBackupException(const QString& message);

    [[nodiscard]] const QString& message() const { return message_; }
    [[nodiscard]] QString toString() const;

private:
    QString message_;
};

} // namespace quorin
