#pragma once

// The licences of the packages the application ships, as the about page lists them. An entry's
// text is read only when the licences are collected.

#include <QList>
#include <QString>

namespace quorin {

struct LicenseEntry
{
    QString package;
    QString text;
};

class LicenseRegistry
{
public:
    /// Adds a package whose licence text is the resource file at path (":/assets/…").
    static void addAsset(const QString& package, const QString& path);
    /// Adds every package an index file lists, in its order: one line each, the package's name, a
    /// tab, and the resource path of its licence text. The build writes the libraries' index to
    /// libraryIndex.
    static void addIndex(const QString& indexPath);
    static inline const QString libraryIndex = QStringLiteral(":/assets/licenses/index.txt");
    /// Every entry with its text; an entry whose file cannot be read is left out.
    [[nodiscard]] static QList<LicenseEntry> collect();
};

} // namespace quorin
