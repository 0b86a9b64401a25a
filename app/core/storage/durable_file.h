#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

namespace quorin {

/// Replaces files so that a crash or power loss leaves either the old or the new content, never a
/// mix: the bytes go to a temporary file in the same folder (created exclusively, mode 0600), are
/// written whole, fsynced, renamed over the target, and the folder is fsynced. On any failure the
/// temporary file is removed, the target keeps its old content and FileSystemException is thrown
/// naming the target, never the temporary file (a failure of the final folder sync comes after the
/// rename: the new content is in place but its durability is not confirmed). Writes of one target path run one at a time.
/// All system calls go through FileOps::current(), so tests can fail any of them.
class DurableFile
{
public:
    /// tempPath: the temporary file's path (same folder; a leftover file there is replaced).
    /// Empty: a fresh unique name beside path.
    static void write(const QString& path, const QByteArray& bytes, const QString& tempPath = {});

    /// The same as write, with the content of the regular file from (symbolic links refused).
    static void copy(const QString& from, const QString& to, const QString& tempPath = {});

    /// write() on the thread pool.
    static QCoro::Task<void> writeAsync(QString path, QByteArray bytes, QString tempPath = {});

    /// fsyncs a folder, so that entries created, renamed or removed in it persist.
    static void syncFolder(const QString& path);
};

} // namespace quorin
