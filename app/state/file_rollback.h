#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QCoroTask>

#include <optional>
#include <utility>

namespace quorin {

/// Remembers what some files held before an operation rewrites them, so that a failed operation
/// can put every one of them back as it was (or remove it when it did not exist).
class FileRollback
{
public:
    /// Reads the present content of each path not remembered yet (off the UI thread).
    QCoro::Task<> remember(QStringList paths);
    /// Puts every remembered file back, newest first; failures are ignored.
    QCoro::Task<> undo();

private:
    QList<std::pair<QString, std::optional<QByteArray>>> saved_;
};

} // namespace quorin
