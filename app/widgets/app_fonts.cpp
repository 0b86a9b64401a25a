#include "widgets/app_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTextLayout>

#include <algorithm>

#include <fontconfig/fontconfig.h>

namespace quorin {

QStringList AppFonts::searchFolders()
{
    QStringList folders;
    const QString configured = qEnvironmentVariable("QUORIN_FONT_DIR");
    if (!configured.isEmpty())
        folders << configured;
    if (!QCoreApplication::instance())
        return folders;
    // Installed: <prefix>/bin/quorin reads <prefix>/share/quorin/fonts. The build tree has the same
    // folder at its top, where its programs sit one or two folders deep.
    const QString programDir = QCoreApplication::applicationDirPath();
    folders << programDir + QStringLiteral("/fonts") << programDir + QStringLiteral("/../share/quorin/fonts")
            << programDir + QStringLiteral("/../../share/quorin/fonts");
    return folders;
}

QStringList AppFonts::fileNames()
{
    return {QStringLiteral("Pretendard-Regular.otf"), QStringLiteral("Pretendard-Medium.otf"),
            QStringLiteral("Pretendard-SemiBold.otf"), QStringLiteral("Pretendard-Bold.otf"),
            QStringLiteral("Pretendard-ExtraBold.otf")};
}

bool AppFonts::load()
{
    // Once per process; asking the font database instead would make it read every system font now.
    static bool loaded = false;
    if (loaded)
        return true;
    for (const QString& folder : searchFolders()) {
        if (loadFrom(folder)) {
            loaded = true;
            return true;
        }
    }
    return false;
}

bool AppFonts::loadFrom(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = fileNames();
    if (std::none_of(names.begin(), names.end(), [&dir](const QString& file) { return dir.exists(file); }))
        return false;
    // fontconfig keeps its scan of the folder in the user's font cache, so a later start reads the
    // faces from there instead of parsing each file again (milliseconds per file); Qt's font
    // database, filled after this, lists them with the system's fonts.
    const QByteArray path = QFile::encodeName(dir.absolutePath());
    if (FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(path.constData()))
        && QFontDatabase::hasFamily(family()))
        return true;
    // Qt's database was filled before (it does not look again) or fontconfig refused the folder:
    // the files one by one.
    bool found = false;
    for (const QString& file : names) {
        if (!dir.exists(file))
            continue;
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family()))
            found = true;
    }
    return found;
}

void AppFonts::warmUp(Face face, const QString& sample)
{
    QFont font(family());
    font.setPixelSize(face.pixelSize);
    font.setWeight(face.weight);
    QTextLayout layout(sample, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace quorin
