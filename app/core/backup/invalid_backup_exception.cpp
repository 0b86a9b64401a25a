/*
 * Raises exceptions for files that are unreadable or are not backups. The bare message is kept for
 * display, while the std::runtime_error text carries the fixed prefix.
 */
#include "core/backup/invalid_backup_exception.h"

namespace quorin {

namespace {

const QString prefix = QStringLiteral("InvalidBackupException: ");

} // namespace

QString InvalidBackupException::unreadableMessage()
{
    return QStringLiteral("파일을 읽을 수 없습니다");
}

QString InvalidBackupException::notBackupMessage()
{
    return QStringLiteral("Quorin 백업 파일이 아닙니다");
}

// The prefixed text is converted once, here, so that what() returns it.
InvalidBackupException::InvalidBackupException(const QString& message)
    : std::runtime_error((prefix + message).toStdString()), message_(message)
{
}

QString InvalidBackupException::toString() const
{
    return prefix + message_;
}

} // namespace quorin
