#pragma once

#include <QString>

#include <stdexcept>

namespace quorin {

/// A failed file or folder operation: what went wrong and on which path. The text form names both,
/// and the operating system's error when there is one:
/// "FileSystemException: Cannot rename file, path = '/x/vault.enc' (OS Error: No space left on device, errno = 28)".
class FileSystemException : public std::runtime_error
{
public:
    FileSystemException(const QString& message, const QString& path, int osError = 0);

    [[nodiscard]] const QString& message() const noexcept { return message_; }
    [[nodiscard]] const QString& path() const noexcept { return path_; }
    /// The errno value behind the failure, or 0.
    [[nodiscard]] int osError() const noexcept { return osError_; }
    [[nodiscard]] QString toString() const;

private:
    QString message_;
    QString path_;
    int osError_;
};

} // namespace quorin
