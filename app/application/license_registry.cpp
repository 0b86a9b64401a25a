/*
 * Keeps a process-wide list of package names and licence file paths. addAsset and addIndex fill
 * it, and collect reads each file only when it is called, so no text is cached.
 */
#include "application/license_registry.h"

#include <QFile>
#include <QStringList>

#include <utility>
#include <vector>

namespace quorin {

namespace {

std::vector<std::pair<QString, QString>>& assets()
{
    static std::vector<std::pair<QString, QString>> list;
    return list;
}

} // namespace

void LicenseRegistry::addAsset(const QString& package, const QString& path)
{
    // A pair already present is skipped, but the same package may still appear under several
    // paths.
    for (const auto& [existing, existingPath] : assets())
        if (existing == package && existingPath == path)
            return;
    assets().emplace_back(package, path);
}

void LicenseRegistry::addIndex(const QString& indexPath)
{
    QFile index(indexPath);
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QStringList lines = QString::fromUtf8(index.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A line without a tab, or starting with one, is ignored; e.g. "Lib\t:/a.txt " adds Lib
        // with path ":/a.txt".
        if (tab > 0)
            addAsset(line.first(tab), line.sliced(tab + 1).trimmed());
    }
}

QList<LicenseEntry> LicenseRegistry::collect()
{
    QList<LicenseEntry> entries;
    for (const auto& [package, path] : assets()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        entries.append({package, QString::fromUtf8(file.readAll())});
    }
    return entries;
}

} // namespace quorin
