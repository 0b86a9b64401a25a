#pragma once

// Loads the Pretendard font files for the whole application. They are fetched at install time and
// not shipped in the source tree; when none is found the system font stands in.

#include <QString>
#include <QStringList>

namespace quorin {

class AppFonts
{
public:
    /// The folders searched, in order: $QUORIN_FONT_DIR, "fonts" beside the program, then
    /// "share/quorin/fonts" one and two folders above the program's.
    [[nodiscard]] static QStringList searchFolders();
    /// The weights the screens use (regular, Material's medium, DemiBold, bold, ExtraBold).
    [[nodiscard]] static QStringList fileNames();
    /// Registers the font from the first folder that holds files of fileNames(): the whole folder
    /// through fontconfig, whose cache spares later starts the parsing; the files of fileNames()
    /// one by one when Qt's font database was filled before. True when "Pretendard" is now
    /// available; false otherwise.
    static bool load();
    /// Same, from one folder.
    static bool loadFrom(const QString& folder);
};

} // namespace quorin
