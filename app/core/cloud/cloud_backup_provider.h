#pragma once

#include "core/cloud/cloud_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QCoroTask>

#include <optional>

namespace quorin {

/// A store of backup files in the user's cloud. The drive operations fail with
/// CloudNotConnectedError while no account is connected, and with the other CloudExceptions.
class CloudBackupProvider
{
public:
    virtual ~CloudBackupProvider() = default;

    /// Whether the build has what the sign-in needs.
    [[nodiscard]] virtual bool isConfigured() const = 0;
    /// The connected account's label, or none.
    [[nodiscard]] virtual std::optional<QString> accountLabel() const = 0;
    /// A silent sign-in from the stored credentials.
    virtual QCoro::Task<bool> isConnected() = 0;
    /// The interactive sign-in.
    virtual QCoro::Task<bool> connect() = 0;
    /// Signs out and forgets the stored credentials.
    virtual QCoro::Task<> disconnect() = 0;

    /// The backup files, most recently modified first (first page of the drive's list only).
    virtual QCoro::Task<QList<CloudFile>> list() = 0;
    virtual QCoro::Task<> upload(QString name, QByteArray bytes) = 0;
    /// The whole content; a short read is a failure.
    virtual QCoro::Task<QByteArray> download(CloudFile file) = 0;
    /// Deletes every backup file after the keep newest ones.
    virtual QCoro::Task<> pruneKeepingLatest(int keep) = 0;
};

} // namespace quorin
