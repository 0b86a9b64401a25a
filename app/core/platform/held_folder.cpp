/*
 * Keeps a process-wide table from access token to a shared open folder, with every access under
 * one mutex. A descriptor closes when the last shared_ptr to it goes, not when its entry is
 * released.
 */
#include "core/platform/held_folder.h"

#include <unistd.h>

namespace quorin {

HeldFolder::~HeldFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::mutex& HeldFolders::mutex()
{
    // Function-local statics are built on first use, so the table and its mutex exist however
    // early hold or find is called.
    static std::mutex m;
    return m;
}

QHash<QString, std::shared_ptr<const HeldFolder>>& HeldFolders::table()
{
    static QHash<QString, std::shared_ptr<const HeldFolder>> held;
    return held;
}

void HeldFolders::hold(const QString& token, std::shared_ptr<const HeldFolder> folder)
{
    const std::lock_guard lock(mutex());
    table().insert(token, std::move(folder));
}

std::shared_ptr<const HeldFolder> HeldFolders::release(const QString& token)
{
    const std::lock_guard lock(mutex());
    return table().take(token);
}

std::shared_ptr<const HeldFolder> HeldFolders::find(const QString& token)
{
    const std::lock_guard lock(mutex());
    return table().value(token);
}

int HeldFolders::count()
{
    const std::lock_guard lock(mutex());
    return int(table().size());
}

} // namespace quorin
