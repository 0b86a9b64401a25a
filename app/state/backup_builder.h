#pragma once

#include <QByteArray>
#include <QString>
#include <QCoroTask>

#include <functional>

namespace quorin {

/// Turns a backup password into the bytes of a complete backup file of the open vault. The vault
/// controller hands one to the backup controllers while the vault is open.
using BackupBuilder = std::function<QCoro::Task<QByteArray>(QString password)>;

} // namespace quorin
