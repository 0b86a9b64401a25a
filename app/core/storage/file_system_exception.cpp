/*
 * Builds the text returned by what() once, at construction, from the message, the path and
 * strerror of the OS error. The three parts are also kept separately for the accessors.
 */
#include "core/storage/file_system_exception.h"

#include <cstring>

namespace quorin {

namespace {

QString describe(const QString& message, const QString& path, int osError)
{
    QString text = QStringLiteral("FileSystemException: ") + message;
    // An empty path and a zero osError each drop their section: message "x", path "" and error 0
    // give just "FileSystemException: x".
    if (!path.isEmpty())
        text += QStringLiteral(", path = '%1'").arg(path);
    if (osError != 0)
        text += QStringLiteral(" (OS Error: %1, errno = %2)")
                    .arg(QString::fromLocal8Bit(std::strerror(osError)))
                    .arg(osError);
    return text;
}

} // namespace

FileSystemException::FileSystemException(const QString& message, const QString& path, int osError)
    : std::runtime_error(describe(message, path, osError).toStdString()), message_(message),
      path_(path), osError_(osError)
{
}

QString FileSystemException::toString() const
{
    return QString::fromStdString(what());
}

} // namespace quorin
