/*
 * Keeps, for each path, the bytes it held (or the fact that it did not exist) the first time
 * remember saw it, so that undo can rewrite or delete every one. The reads and the restore run
 * through runInBackground; undo hands a copy of the list to the background work and empties saved_
 * first, so that the next remember starts a new record.
 */
#include "state/file_rollback.h"

#include "core/storage/durable_file.h"
#include "core/storage/run_in_background.h"

#include <QFile>
#include <QSet>

namespace quorin {

QCoro::Task<> FileRollback::remember(QStringList paths)
{
    // Paths already saved, and repeats within paths, are skipped: with a saved and paths [a, b,
    // b], only b is read, so a keeps its earliest content.
    QSet<QString> known;
    for (const auto& [path, bytes] : saved_)
        known.insert(path);
    QStringList fresh;
    for (const QString& path : paths) {
        if (!known.contains(path)) {
            known.insert(path);
            fresh.append(path);
        }
    }
    // A file that exists but cannot be opened throws; saved_ is appended only after all reads
    // succeed, so a failed call adds nothing.
    auto work = [fresh] {
        QList<std::pair<QString, std::optional<QByteArray>>> read;
        for (const QString& path : fresh) {
            QFile file(path);
            if (!file.exists()) {
                read.append({path, std::nullopt});
                continue;
            }
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("Cannot read " + path.toStdString());
            read.append({path, file.readAll()});
        }
        return read;
    };
    saved_.append(co_await runInBackground(std::move(work)));
}

QCoro::Task<> FileRollback::undo()
{
    auto work = [saved = saved_] {
        for (auto it = saved.crbegin(); it != saved.crend(); ++it) {
            try {
                if (it->second)
                    DurableFile::write(it->first, *it->second);
                else
                    QFile::remove(it->first);
            } catch (...) {
            }
        }
    };
    saved_.clear();
    co_await runInBackground(std::move(work));
}

} // namespace quorin
