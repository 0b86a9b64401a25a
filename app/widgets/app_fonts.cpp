#include "widgets/app_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace quorin {

QStringList AppFonts::searchFolders()
{
    QStringList folders;
    const QString configured = qEnvironmentVariable("QUORIN_FONT_DIR");
    if (!configured.isEmpty())
        folders << configured;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
#ifdef QUORIN_FONT_DIR
    folders << QStringLiteral(QUORIN_FONT_DIR);
#endif
    return folders;
}

bool AppFonts::load()
{
    if (QFontDatabase::families().contains(QStringLiteral("Pretendard")))
        return true;
    for (const QString& folder : searchFolders()) {
        if (loadFrom(folder))
            return true;
    }
    return false;
}

bool AppFonts::loadFrom(const QString& folder)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files);
    bool found = false;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Pretendard")))
            found = true;
    }
    return found;
}

} // namespace quorin
