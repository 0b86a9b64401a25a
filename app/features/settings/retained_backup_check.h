#pragma once

// The checks of "Keep data & erase": the erase deletes the data folder and the temporary folder,
// so the backup that is to survive it must lie elsewhere, and must be read back from the disk and
// found to hold the vault before anything is erased.

#include "data/models/vault.h"

#include <QCoroTask>
#include <QString>

#include <stdexcept>

namespace quorin {

/// The backup cannot be kept: what() says why.
class RetainedBackupException : public std::runtime_error
{
public:
    explicit RetainedBackupException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class RetainedBackupCheck
{
public:
    /// Throws RetainedBackupException when path lies inside the data folder or the temporary
    /// folder (links resolved), where the erase would delete it.
    static QCoro::Task<> checkTarget(QString path);
    /// Reads the file at path back and opens it with the password; throws RetainedBackupException
    /// (or the backup's own failure) unless it is the very bytes written and holds the records of
    /// expected.
    static QCoro::Task<> verifyWritten(QString path, QByteArray written, QString password, Vault expected);
    /// Whether path is folder or lies below it (both already canonical or clean).
    [[nodiscard]] static bool isInside(const QString& path, const QString& folder);
};

} // namespace quorin
